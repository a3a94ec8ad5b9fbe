#pragma once

#include "creatures/model/EnemyViewModel.h"
#include "platform/scene/SceneObject.h"
#include "play/player/Hands.h"

namespace zephyrant::player {

/// How the player fares, location by location.
class Diary {
public:
    struct Entry {
        std::string Location;
        double Seconds = 0;
        int Deaths = 0;
        /// On first arrival.
        int Level = 0;
        int Gold = 0;
        std::string Weapon;
        /// Sales included.
        int GoldEarned = 0;
        int Kills = 0;
        /// Plain hits that the ordinary enemies killed would have taken, together.
        float Hits = 0;
        /// In whole health bars.
        float HealthLost = 0;
        float LowestHealth = 1;
        /// In the attempt that killed it.
        double BossSeconds = 0;
    };

    explicit Diary(Hands& hands);

    const std::vector<Entry>& Entries() const { return entries_; }
    const Entry& Of(std::string_view location) const;
    /// With the level and the gold as they are now.
    Entry Total() const;
    const std::vector<std::string>& BossesKilled() const { return bosses_; }
    /// A Markdown table, with the totals last.
    std::string Table() const;

private:
    Entry& Here();
    void NoteFrame();
    void NoteArrival();
    void NoteKill(const EnemyViewModel& enemy);

    Hands& hands_;
    std::vector<Entry> entries_;
    std::vector<std::string> bosses_;
    // As of the last frame.
    double seconds_ = 0;
    int health_ = 0;
    int gold_ = 0;
    bool isDead_ = false;
    double bossSeconds_ = 0;
    Subscription frames_, kills_;
    Handle<SceneObject> hero_;
};

} // namespace zephyrant::player
