/*
 * Runs the consent gate as a routine inside the application, with a loopback server in place of
 * the geocoding host. Run starts the gate and steps frames, serving the socket between them, until
 * the gate passes or opens the dialog; its result is the game time that took. HasPassed and the
 * dialog's active state are the two signals the tests read. The last test needs no application and
 * checks the parsing of answers alone.
 */
#include "services/advertising/ConsentGate.h"

#include "platform/device/LocationService.h"
#include "platform/device/Preferences.h"
#include "services/LoopbackServer.h"
#include "services/advertising/Consent.h"
#include "support/SceneTest.h"

namespace zephyrant {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// The locality comes first and its short name also looks like a country code, so a reader that
// takes the first short name gets BY. In the country component the types precede the name.
std::string GeocodingAnswer(std::string_view code, std::string_view status = "OK") {
    return fmt::format("<GeocodeResponse><status>{}</status><result>"
                       "<address_component><short_name>BY</short_name><type>locality</type></address_component>"
                       "<address_component><type>country</type><type>political</type><short_name>{}</short_name>"
                       "</address_component></result></GeocodeResponse>",
                       status, code);
}

class ConsentGateTest : public SceneTest {
protected:
    struct Host : Component {};

    ConsentGateTest() {
        // Keeps a proxy set in the environment from taking the request meant for the loopback
        // server.
        setenv("no_proxy", "127.0.0.1", 1);
        Load(R"(<Object name="Dialog" active="false"/>)");
        Service<ConfiguredLocation>().Position = GeoPosition{48.137f, -11.575f};
    }

    // Takes the gate by value so that it lives in the coroutine's frame. Run returns as soon as
    // the dialog opens, while this routine is still waiting for it to close, so a reference would
    // dangle.
    Routine Pass(ConsentGate gate) {
        co_await gate.CheckGdpr(At("Dialog"));
        HasPassed = true;
    }

    /// Runs until the gate is passed or asks; gives the seconds that took.
    double Run(ConsentGate gate) {
        HasPassed = false;
        const double start = GameClock().RealTime();
        SceneObject::Create("Host").AddComponent<Host>().StartRoutine(Pass(std::move(gate)));
        const auto settled = [this] {
            Server.Serve();
            // Frames pass faster than real time, but the socket needs real time. Ten game seconds
            // are 600 frames, which gives the exchange at least 0.12 real seconds.
            usleep(200);
            return HasPassed || At("Dialog").IsActive();
        };
        EXPECT_TRUE(RunUntil(settled, 30));
        return GameClock().RealTime() - start;
    }

    double Run() { return Run(ConsentGate(Server.Address())); }
    static std::string Country() { return Service<Preferences>().GetString("Country"); }

    LoopbackServer Server;
    bool HasPassed = false;
};

TEST_F(ConsentGateTest, LooksUpTheCountryAndWaitsForTheDialog) {
    Server.Answer(GeocodingAnswer("DE"));
    Run();
    EXPECT_THAT(Server.Request(), testing::StartsWith("GET /maps/api/geocode/xml?latlng=48.137,-11.575&sensor=true "));
    EXPECT_THAT(Messages(), Contains("GetGeographicalCoordinatesRoutine|CountryFound|DE"));
    // The position goes into the request but must stay out of the log.
    EXPECT_THAT(Messages(), Not(Contains(HasSubstr("48.1"))));
    EXPECT_THAT(ReadFile(ProfilePath("preferences.json")).value_or(""), HasSubstr("\"DE\""));

    RunSeconds(3);
    EXPECT_FALSE(HasPassed);
    At("Dialog").SetActive(false);
    // Closing the dialog need not be noticed at once; the gate has 1.1 seconds for it.
    RunSeconds(1.1);
    EXPECT_TRUE(HasPassed);
}

TEST_F(ConsentGateTest, StoredValuesDecideWithoutALookup) {
    Service<Preferences>().SetString("Country", "US");
    Run();
    EXPECT_TRUE(HasPassed);

    Service<Preferences>().SetString("Country", "de");
    Run();
    EXPECT_FALSE(HasPassed);

    // A dialog left open would end the next Run before its first frame. The refusal stored below
    // is an answer too, so the gate does not ask again.
    At("Dialog").SetActive(false);
    StoreConsent(false);
    Run();
    EXPECT_FALSE(At("Dialog").IsActive());
    EXPECT_THAT(Messages(), Not(Contains(HasSubstr("|Start"))));
}

TEST_F(ConsentGateTest, GivesUpOnASilentServerAfterTenSeconds) {
    EXPECT_NEAR(Run(), 10, 0.1);
    EXPECT_THAT(Messages(), Contains("GetGeographicalCoordinatesRoutine|ErrorWWW|Request timed out"));
    EXPECT_THAT(Messages(), Not(Contains(HasSubstr("48.1"))));
}

TEST_F(ConsentGateTest, RefusesAnOversizedAnswer) {
    // The answer is valid apart from its trailing blanks, so its size alone must cause the
    // refusal.
    Server.Answer(GeocodingAnswer("DE") + std::string(300'000, ' '));
    Run();
    EXPECT_THAT(Messages(), Contains(HasSubstr("ErrorWWW|Answer too large")));
    EXPECT_EQ(Country(), "");
}

TEST_F(ConsentGateTest, RefusesAnErrorPage) {
    Server.Answer(GeocodingAnswer("DE"), 500);
    Run();
    EXPECT_THAT(Messages(), Contains(HasSubstr("ErrorWWW|HTTP")));
    EXPECT_EQ(Country(), "");
}

TEST_F(ConsentGateTest, MakesNoRequestWithoutAHostOrAPosition) {
    Run(ConsentGate(""));
    struct NeverReady : LocationService {
        void Start() override {}
        void Stop() override {}
        LocationStatus Status() const override { return LocationStatus::Initializing; }
        GeoPosition LastPosition() const override { return {}; }
    };
    App().Provide<LocationService>(std::make_shared<NeverReady>());
    // An open dialog would end this Run at once, so 20 seconds also shows that the run without a
    // host left it closed.
    EXPECT_NEAR(Run(), 20, 0.5);
    EXPECT_THAT(Messages(), Contains(HasSubstr("|LocationServiceStatus.Failed")));
    EXPECT_THAT(Messages(), Not(Contains(HasSubstr("StartWWW"))));
}

TEST(GeocodingAnswerTest, OnlyAWellFormedCountryIsRead) {
    EXPECT_EQ(ReadCountryCode(GeocodingAnswer("FR")), "FR");
    const std::string whole = GeocodingAnswer("DE");
    // In turn: a failed status, an empty code, one that is too long, a cut closing tag, no country
    // component, and no text at all.
    for (const std::string& answer :
         {GeocodingAnswer("DE", "ZERO_RESULTS"), GeocodingAnswer(""), GeocodingAnswer("Germany"),
          whole.substr(0, whole.size() - 5), Replace(whole, "country", "route"), std::string()})
        EXPECT_EQ(ReadCountryCode(answer), std::nullopt) << answer;
}

} // namespace
} // namespace zephyrant
