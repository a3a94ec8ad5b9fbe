/*
 * Gives hazard tests their bullets and targets: templates written on the spot, and creatures that
 * survive and note every hit. A test puts a template's name into its level, runs time and reads
 * Bullets() or Hits.
 */
#pragma once

#include "core/RulesTest.h"
#include "creatures/model/EnemyViewModel.h"
#include "kits/mvvm/View.h"
#include "level/UniversalBullet.h"

namespace zephyrant {

class HazardTest : public RulesTest {
protected:
    HazardTest() { StartRules(); }
    // Runs before the members are destroyed; the handlers detached in AddCreature() still write to
    // Hits.
    ~HazardTest() override { Stop(); }

    /// Writes a bullet template with these fields and returns it.
    Template BulletTemplate(const std::string& fields, const std::string& more = "") {
        // The counter gives every call its own file, Bullet1, Bullet2 and so on, so a test can use
        // several kinds at once.
        const std::string name = "Bullet" + std::to_string(++templates_);
        WriteData("templates/" + name + ".xml",
                  R"(<Object tag="Bullet"><RigidBody Kind="Kinematic"/><BoxCollider Size="0.4" IsTrigger="true"/>)"
                  "<UniversalBullet " +
                      fields + "/>" + more + "</Object>");
        return Template::Find(name);
    }

    // Searches anew at each call. Keep no result across running time, since bullets come and go.
    static std::vector<UniversalBullet*> Bullets() { return Service<World>().FindComponents<UniversalBullet>(); }

    /// A creature one unit square, whose hits are added to `Hits` as "name:value".
    EnemyViewModel& AddCreature(const std::string& name, Vec2 position) {
        Load(fmt::format(R"(<Object name="{}" layer="Enemy" position="{},{}"><BoxCollider Size="1"/></Object>)", name,
                         position.x, position.y));
        auto& creature = At(name).AddComponent<ViewOf<EnemyViewModel>>().Model();
        // Lets the creature take any number of hits without dying.
        creature.CreatureState = CreatureState::Immortal;
        // The name is copied because the handler outlives this call.
        const auto note = [this, name](const auto& hit) {
            Hits.push_back(fmt::format("{}:{}", name, hit.Argument.Value));
        };
        creature.AddDamage.Subscribe(note).Detach();
        return creature;
    }

    std::vector<std::string> Hits;

private:
    int templates_ = 0;
};

} // namespace zephyrant
