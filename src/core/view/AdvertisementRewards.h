#pragma once

/// What follows a rewarded video. Both wait in game time, and a scene change does not cancel them.
namespace zephyrant::AdvertisementRewards {

/// For one that was watched to its end: sets the wheel's prizes by the hero's level and shows it.
void ShowPrizeWheel();
/// For one that was closed early.
void AdviceAd();

} // namespace zephyrant::AdvertisementRewards
