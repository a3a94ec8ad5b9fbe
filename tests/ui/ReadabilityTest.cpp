/*
 * Starts the main menu and the village at 1024 by 768 in English and in Spanish, and measures the
 * texts on show as it goes through what can be used and clicked. Each measurement feeds one map
 * that keeps the smallest size seen for a text's path, across both scenes and both languages. The
 * limit is checked only at the end, against that map.
 */
#include "kits/localization/Localization.h"
#include "platform/base/DataNode.h"
#include "platform/render/Screen.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTree.h"
#include "play/ClickingThrough.h"

#include <map>

namespace zephyrant {
namespace {

/// The smallest screen that the game is made for: every word on it that a player reads is at least this tall.
constexpr glm::ivec2 SmallestScreen{1024, 768};
constexpr float SmallestReadablePixels = 15;

class ReadabilityTest : public ClickingThrough {
protected:
    // Besides the direct launches, the test hands this on as the Start of its clicking, so that a
    // relaunch from there sets the language and the screen size again.
    void LaunchSmall(const std::string& scene, const char* language) {
        Relaunch(scene);
        Service<Localization>().SetCurrentLanguage(language);
        Service<Screen>().SetSize(SmallestScreen.x, SmallestScreen.y);
        Play("wait 0.5");
    }

    /// Fills the backpack with the items whose names are the longest in that language, and the purse.
    void CarryTheLongestNames(const char* language) {
        const char* column = std::string_view(language) == "Spanish" ? "es" : "en";
        // The length stands first in the pair, so sorting with greater puts the longest name in
        // front. Lengths are in bytes: in UTF-8 an accented letter counts as two.
        std::vector<std::pair<std::size_t, std::string>> names;
        // A key such as "Items/Rope" loses its first six characters and becomes "Rope"; a key
        // shorter than the prefix makes substr throw.
        for (const DataNode& term : DataNode::Load("text/ItemNames.xml").Children)
            names.emplace_back(term.Get(column, "").size(),
                               term.Get("key", "").substr(std::string_view("Items/").size()));
        std::ranges::sort(names, std::greater{});
        for (std::size_t i = 0; i < 8; ++i)
            Play("console CREATEITEM " + names[i].second);
        Play("console CREATEITEM Gold 5000\nwait 1");
    }

    /// Notes the size in pixels of every text on show, the smallest that each has been.
    void Measure() {
        const UiTree tree = Service<UiSystem>().Tree();
        for (const UiNode& node : tree.Nodes()) {
            Text* text = node.Object->GetComponent<Text>();
            if (!text || !text->IsActiveAndEnabled() || node.Alpha <= 0 || text->Value.empty() ||
                node.Clip.Intersection(node.Place.Bounds()).IsEmpty())
                continue;
            // A font of 10 units on a node with 1.5 pixels to the unit is 15 pixels tall, which
            // just passes.
            const float pixels = text->Layout().FontSize() * node.Place.PixelsPerUnit();
            // try_emplace leaves an existing entry alone, so a known path needs the comparison
            // below, which replaces size and wording together.
            auto [place, added] = smallest_.try_emplace(node.Object->Path(), pixels, text->Value);
            if (!added && pixels < place->second.first)
                place->second = {pixels, text->Value};
        }
    }

    std::map<std::string, std::pair<float, std::string>> smallest_;
};

TEST_F(ReadabilityTest, EveryTextOnEveryScreenCanBeReadOnTheSmallestScreenInEitherLanguage) {
    for (const char* language : {"English", "Spanish"}) {
        for (const char* scene : {"MainMenuScene", "Village"}) {
            SCOPED_TRACE(fmt::format("{} in {}", scene, language));
            const auto start = [&] { LaunchSmall(scene, language); };
            start();
            if (std::string_view(scene) == "Village") {
                UseEverything([this] { Measure(); });
                // Begins afresh, so that what UseEverything did does not carry over into the
                // measuring with long names.
                start();
                CarryTheLongestNames(language);
            }
            // Takes in the screen as it is before the first click; AfterClick covers what comes
            // later.
            Measure();
            ClickEverything({.Depth = 2,
                             .Left = {"QuitButton", "ExitButton", "MainMenuButton", "NewGameButton", "ContinueButton",
                                      "English", "Spanish"},
                             .Start = start,
                             .Wait = 0.5,
                             .AfterClick = [this] { Measure(); }});
        }
    }
    for (const auto& [path, size] : smallest_)
        if (std::getenv("DUMP"))
            std::cerr << size.first << " " << path << " = " << size.second << "\n";
    // EXPECT rather than ASSERT, so that one run reports every text that is too small.
    for (const auto& [path, size] : smallest_)
        EXPECT_GE(size.first, SmallestReadablePixels) << path << ": " << size.second;
}

} // namespace
} // namespace zephyrant
