/*
 * Checks the life of a Singleton component, in play and in the editor, and when the logger prints.
 * Lighthouse is an empty example type: asking for Instance creates it, and a loaded scene can
 * bring rivals of it.
 */
#include "engine/host/Singleton.h"
#include "engine/host/Debugger.h"
#include "platform/scene/TypeBuilder.h"
#include "support/SceneTest.h"

namespace zephyrant {
namespace {

using testing::ElementsAre;

class Lighthouse : public Singleton<Lighthouse> {};

ZEPHYRANT_COMPONENT(Lighthouse);

using SingleInstance = SceneTest;

TEST_F(SingleInstance, IsMadeOnceOutlivesScenesAndRemovesRivals) {
    EXPECT_TRUE(Lighthouse::IsMissingInScene());
    // A handle turns empty when its object is destroyed, which the later checks rely on.
    const Handle<Lighthouse> first = Lighthouse::Instance();
    EXPECT_EQ(first->Object().Name(), "QuillonEngine.Lighthouse (Singleton)");

    Load("<Object name='Rival'><Lighthouse/></Object>");
    Service<World>().LoadSceneNow("Test");
    EXPECT_THAT(Service<World>().Roots(), ElementsAre(&first->Object()));

    Lighthouse::DestroySingleton();
    RunFrames();
    EXPECT_FALSE(first);
    EXPECT_TRUE(Lighthouse::Instance().IsActiveAndEnabled());
}

TEST_F(SingleInstance, GoesWithItsSceneInTheEditorsEditMode) {
    Options.IsEditor = true;
    Restart();
    // In edit mode the instance belongs to the scene and is gone after the load, unlike in play.
    const Handle<Lighthouse> first = Lighthouse::Instance();
    Load("<Object name='Other'/>");
    Service<World>().LoadSceneNow("Test");
    RunFrames();
    EXPECT_FALSE(first);
}

TEST_F(SingleInstance, TheLoggerPrintsOnlyInTheEditorAndOnlyWhileEnabled) {
    Debugger::Log("hidden");
    Options.IsEditor = true;
    Restart();
    Debugger::Log("{1} and {0}", 1, "two");
    Load("<Object name='A'><Lighthouse/></Object><Object name='B'><Lighthouse/></Object>");
    // Logging is switched off after the load, so the warning about the two Lighthouses is still
    // printed.
    LogSettings::SetEnableLog(false);
    Debugger::LogError("hidden too");
    EXPECT_THAT(Messages(), ElementsAre("two and 1", "[Singleton]- There should never be more than 1 singleton! "));
    EXPECT_EQ(&Lighthouse::Instance().Object(), Service<World>().Roots().at(0));
}

} // namespace
} // namespace zephyrant
