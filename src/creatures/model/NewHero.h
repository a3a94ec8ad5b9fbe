#pragma once

namespace zephyrant {

class MyCharacterViewModel;

/// The steps of `MyCharacterController::ResetCharacter`.
namespace NewHero {

/// Takes away everything that play puts on a hero and that the other steps do not overwrite.
void ForgetLastGame(MyCharacterViewModel& hero);
void SetBaseStats(MyCharacterViewModel& hero);
/// An empty purse, the first gear and the first ability. An item that the catalogue lacks leaves its slot empty.
void GiveStartingKit(MyCharacterViewModel& hero);

} // namespace NewHero

} // namespace zephyrant
