/*
 * Builds a kernel with two services and a registrar, and checks the order of start-up through
 * notes left in one shared list. Registration comes first, then the set-up of the services, and
 * components are told once the slow service has ended, even though it ends in an exception.
 */
#include "kits/mvvm/Kernel.h"
#include "kits/mvvm/KernelService.h"
#include "kits/mvvm/SystemRegistrar.h"

#include "support/SceneTest.h"

namespace zephyrant {

namespace {

struct Steps : std::vector<std::string> {};

void Note(std::string step) {
    Service<Steps>().push_back(std::move(step));
}

struct Ledger : ViewModel {};

struct LedgerController : ControllerOf<Ledger> {
    void Initialize(ViewModel& record) override { Note("initialise " + record.Identifier); }
};

// The controller is registered before the record it is to initialise. The expected order,
// "register" before "initialise Books", shows that Initialize runs only after Load has made its
// note.
struct LedgerRegistrar : SystemRegistrar {
    void Load() override {
        RegisterControllers<LedgerController>();
        RegisterViewModel<Ledger>("Books");
        Note("register");
    }
};

struct SlowService : KernelService {
    void Setup() override { Note("slow setup"); }
    Routine SetupAsync() override {
        co_await WaitSeconds(1);
        throw std::runtime_error("gave up");
    }
};

struct QuickService : KernelService {
    void Setup() override { Note("quick setup"); }
};

struct Waiter : KernelComponent {
    void KernelLoaded() override { Note("loaded " + Object().Name()); }
};

using KernelTest = SceneTest;

TEST_F(KernelTest, StartsEverythingInOrderAndWaitsForSlowServices) {
    SceneObject& early = SceneObject::Create("early");
    early.AddComponent<Waiter>();
    SceneObject& systems = SceneObject::Create("Systems");
    systems.AddComponent<Kernel>();
    systems.AddComponent<SlowService>();
    auto& quick = systems.AddComponent<QuickService>();
    systems.AddComponent<LedgerRegistrar>();

    // SlowService is still in its wait of one second, so the kernel is not loaded, yet the
    // container already hands out QuickService.
    RunSeconds(0.5);
    EXPECT_FALSE(Kernel::IsLoaded());
    EXPECT_EQ(&Service<Container>().Require<QuickService>(), &quick);
    // An inactive component must be told all the same.
    early.SetActive(false);
    RunSeconds(1);
    // Created after loading, this component must still be told.
    SceneObject::Create("late").AddComponent<Waiter>();
    RunFrames();

    EXPECT_THAT(Service<Steps>(), testing::ElementsAre("register", "initialise Books", "slow setup", "quick setup",
                                                       "loaded early", "loaded late"));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("gave up")));
    systems.DestroyNow();
    RunFrames();
    EXPECT_EQ(Service<Container>().Resolve<QuickService>(), nullptr);
}

} // namespace

} // namespace zephyrant
