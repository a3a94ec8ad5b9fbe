/*
 * Plays waves of enemies one after another for one game. Begin starts RunWaves, which starts one
 * Send routine for each member of a wave and then waits in CountDown until the time is up or
 * IsFieldClear holds. Both sides share onTheirWay_ and sent_, which carry over from wave to wave,
 * so stragglers count too.
 */
#include "kits/waves/WaveSpawner.h"

#include "platform/scene/TypeBuilder.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(WaveSpawner);

Wave Wave::Parse(std::string_view text) {
    constexpr int MostOfAKind = 1000;
    Wave wave;
    for (const std::string_view entry : Split(text, ",")) {
        const std::size_t star = entry.find('*');
        // "Enemies/Bat*2, Enemies/Giant" becomes Bat, Bat, Giant: an entry without a star counts
        // once.
        const int count = star == std::string_view::npos ? 1 : ParseValue<int>(entry.substr(star + 1));
        const Template member = Template::Parse(Trim(entry.substr(0, star)));
        if (!member || count < 1 || count > MostOfAKind)
            ThrowMalformed(entry, "\"Template\" or \"Template*count\"");
        wave.Members.insert(wave.Members.end(), static_cast<std::size_t>(count), member);
    }
    return wave;
}

void WaveSpawner::Begin() {
    if (!std::exchange(hasBegun_, true))
        StartRoutine(RunWaves());
}

Routine WaveSpawner::RunWaves() {
    for (const Wave& wave : Waves) {
        OnWaveStarted.Raise();
        for (std::size_t i = 0; i < wave.Members.size(); ++i)
            StartRoutine(Send(wave.Members[i], Interval * static_cast<float>(i)), "Send");
        co_await CountDown();
    }
    // Judged before the pending arrivals are stopped: an enemy still on its way denies the win.
    const bool hasWon = IsFieldClear();
    StopRoutines("Send");
    for (WaveListener* listener : Object().GetComponents<WaveListener>())
        listener->GameOver(hasWon);
    OnGameOver.Raise();
}

Routine WaveSpawner::CountDown() {
    const double start = GameClock().Time();
    for (int second = 0; second <= WaveSeconds; ++second) {
        // Measured from the start, so late frames don't add up: woken at 1.02, it waits 0.98 for
        // second 2.
        if (second > 0)
            co_await WaitSeconds(start + second - GameClock().Time());
        for (WaveListener* listener : Object().GetComponents<WaveListener>())
            listener->WaveTimeRemainingChanged(WaveSeconds - second);
        if (IsFieldClear())
            break;
    }
}

Routine WaveSpawner::Send(Template enemy, float delay) {
    ++onTheirWay_;
    const Vec2 place = (SpawnPoints.empty() ? Object() : *SpawnPoints[nextPoint_++ % SpawnPoints.size()]).Position();
    auto& spawner = Service<Spawner>();
    co_await WaitSeconds(delay);
    if (Warning) {
        spawner.DespawnAfter(spawner.SpawnInPool(Warning, place), 2 * WarningSeconds);
        co_await WaitSeconds(WarningSeconds);
    }
    // No wait may come between this and the next line, or the field could look clear too early.
    --onTheirWay_;
    sent_.emplace_back(spawner.SpawnInPool(enemy, place));
}

bool WaveSpawner::IsFieldClear() const {
    return onTheirWay_ == 0 && std::ranges::none_of(sent_, &SpawnHandle::Get);
}

} // namespace zephyrant
