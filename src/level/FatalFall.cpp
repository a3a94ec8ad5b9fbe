#include "level/FatalFall.h"

#include "creatures/model/MyCharacterViewModel.h"
#include "kits/platformer/LevelManager.h"
#include "platform/scene/TypeBuilder.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(FatalFall);

void FatalFall::OnEnable() {
    // Comes again at every step, so a block or a parry only delays the end.
    KeepWhileEnabled(Service<LevelManager>().FellOut.Subscribe([](PlatformerCharacter&) {
        auto& hero = MyCharacterViewModel::Instance();
        if (hero.Health() > 0)
            hero.AddDamage.Execute(
                {.Value = hero.Health(), .WeaponAttackType = WeaponAttackType::Melee, .IgnoreDefence = 1});
    }));
}

} // namespace zephyrant
