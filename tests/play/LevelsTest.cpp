/*
 * Checks in each shipped level that the hero can get where the player has to go. The first test
 * surveys the places within the hero's reach and looks for usable objects beyond them and for
 * spots with no way to an exit. The second kills the enemies and expects the exits to be open.
 * Both relaunch the game for each level and find its root object by the level's name.
 */
#include "core/view/SceneChanger.h"
#include "creatures/view/EnemyView.h"
#include "level/ActiveObject.h"
#include "play/PlayTest.h"
#include "play/player/Sight.h"
#include "play/player/Survey.h"

namespace zephyrant {
namespace {

// The position is copied into the goal, so the goal does not depend on the component later. Feet
// within 1.3 units count as being there.
player::Goal Near(const Component& thing) {
    return [place = thing.Object().Position()](Vec2 feet) { return glm::distance(feet, place) < 1.3f; };
}

class LevelsSlowTest : public PlayTest {};

TEST_F(LevelsSlowTest, EverythingUsableIsInReachAndNoPlaceIsADeadEnd) {
    const std::vector<std::string> names = ListFiles(DataPath("levels"), ".tmx");
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        Relaunch(name);
        Play("wait 0.1");
        SceneObject& level = At(name);
        const Motor& hero = player::HeroMotor();
        const player::Survey survey(level, hero);

        for (const ActiveObject* usable : level.GetComponentsInChildren<ActiveObject>(true))
            EXPECT_TRUE(survey.Reaches(Near(*usable))) << usable->Object().Path();

        // From anywhere, the hero can get to each way onward. The portal by the start only leads back.
        for (const SceneChanger* exit : level.GetComponentsInChildren<SceneChanger>(true)) {
            const Vec2 place = exit->Object().Position();
            if (glm::distance(place, hero.Position) <= 10)
                continue;
            // DeadEnd gives a place from which the exit cannot be reached, or nothing when there
            // is none.
            if (const auto end = survey.DeadEnd(Near(*exit)))
                ADD_FAILURE() << "no way from " << end->x << "," << end->y << " to " << exit->Object().Path();
        }
    }
}

TEST_F(LevelsSlowTest, EveryExitIsOpenOnceTheEnemiesAreDead) {
    for (const std::string& name : ListFiles(DataPath("levels"), ".tmx")) {
        Relaunch(name);
        Play("wait 0.1");
        for (EnemyView* enemy : At(name).GetComponentsInChildren<EnemyView>())
            enemy->ExecuteAddDamage({.Value = 1'000'000});
        // Time for the deaths to run their course and for the exits to open.
        Play("wait 3");
        // The argument includes inactive objects. Without it a closed exit would not be found at
        // all, and the test would pass.
        for (const SceneChanger* exit : At(name).GetComponentsInChildren<SceneChanger>(true))
            EXPECT_TRUE(exit->Object().IsActiveInHierarchy()) << exit->Object().Path();
    }
}

} // namespace
} // namespace zephyrant
