/*
 * Keeps one entry for each scene, fed by a callback that runs after each frame. NoteFrame compares
 * the hero's present health, gold and death state with the values stored a frame earlier and books
 * the differences on the entry that Here finds or creates. A change of hero body resets those
 * stored values first, so that differences between two bodies are not counted. Kills come
 * separately, through a subscription to the enemy list that is renewed at each arrival.
 */
#include "play/player/Diary.h"

#include "core/model/ZEFGameViewModel.h"
#include "creatures/view/EnemyView.h"
#include "play/player/Sight.h"

namespace zephyrant::player {
namespace {

constexpr double ShortestVisit = 5;

// The order of values must match the header in Table. 125.4 seconds print as 2:05, and the divisor
// of at least 1 avoids dividing by zero where nothing was killed.
std::string Row(const Diary::Entry& entry) {
    const long seconds = std::lround(entry.Seconds);
    return fmt::format("| {:<20} | {:>2}:{:02} | {:>6} | {:>5} | {:>5} | {:>6} | {:>5} | {:>4.1f} | {:>9.1f} | "
                       "{:>5.0f}% | {:>4.0f} | {} |\n",
                       entry.Location, seconds / 60, seconds % 60, entry.Deaths, entry.Level, entry.Gold,
                       entry.GoldEarned, entry.Kills, entry.Hits / static_cast<float>(std::max(entry.Kills, 1)),
                       entry.HealthLost, 100 * entry.LowestHealth, entry.BossSeconds, entry.Weapon);
}

} // namespace

Diary::Diary(Hands& hands) : hands_(hands), frames_(hands.FramePassed.Subscribe([this] { NoteFrame(); })) {}

// For an unknown location the index equals the size, so at() throws std::out_of_range.
const Diary::Entry& Diary::Of(std::string_view location) const {
    return entries_.at(std::ranges::find(entries_, location, &Entry::Location) - entries_.begin());
}

// A new entry may reallocate the vector, so the reference must not be kept beyond the next call.
Diary::Entry& Diary::Here() {
    const std::string location = CurrentScene();
    if (const auto entry = std::ranges::find(entries_, location, &Entry::Location); entry != entries_.end())
        return *entry;
    const MyCharacterViewModel& hero = HeroState();
    return entries_.emplace_back(Entry{.Location = location, .Level = hero.Level(), .Gold = hero.Gold()});
}

void Diary::NoteFrame() {
    // Taken before the early return, so that time without a hero is dropped instead of being
    // charged to the next location.
    const double elapsed = hands_.Seconds() - std::exchange(seconds_, hands_.Seconds());
    if (!HeroBody() || CurrentScene().empty())
        return;
    if (hero_ != HeroBody())
        NoteArrival();
    const MyCharacterViewModel& hero = HeroState();
    const auto fullHealth = static_cast<float>(hero.Stats().MaxHealth());
    // Last frame's health minus the present one: from 80 to 50 of 100 is 30, or 0.3 bars. Healing
    // makes it negative and counts as 0 below.
    const int lost = std::exchange(health_, hero.Health()) - hero.Health();
    Entry& entry = Here();
    entry.Seconds += elapsed;
    // True only on the frame when the hero turns from alive to dead, so lying dead counts once.
    entry.Deaths += !std::exchange(isDead_, IsHeroDead()) && isDead_;
    entry.HealthLost += static_cast<float>(std::max(lost, 0)) / fullHealth;
    entry.LowestHealth = std::min(entry.LowestHealth, static_cast<float>(hero.Health()) / fullHealth);
    entry.GoldEarned += std::max(hero.Gold() - std::exchange(gold_, hero.Gold()), 0);
    if (IsBossWounded())
        bossSeconds_ += elapsed;
}

void Diary::NoteArrival() {
    hero_ = HeroBody();
    health_ = HeroState().Health();
    gold_ = HeroState().Gold();
    // Each new body starts a new attempt at the boss, so only the last one reaches BossSeconds.
    bossSeconds_ = 0;
    // Stepping in only to have it unlocked is no arrival yet.
    std::erase_if(entries_, [](const Entry& entry) { return entry.Seconds < ShortestVisit; });
    kills_ = ZEFGameViewModel::Instance().Enemies.Subscribe([this](const ListChange<CreaturePtr>& change) {
        for (const CreaturePtr& enemy : change.Removed)
            if (enemy->Health() == 0)
                NoteKill(dynamic_cast<const EnemyViewModel&>(*enemy));
    });
}

void Diary::NoteKill(const EnemyViewModel& enemy) {
    Entry& entry = Here();
    if (const WeaponPtr& weapon = HeroState().CreatureEquipment()->WeaponLeft())
        entry.Weapon = fmt::format("{} ({})", weapon->Name(), weapon->MinLevel());
    if (enemy.IsBoss()) {
        bosses_.push_back(enemy.Name());
        entry.BossSeconds = bossSeconds_;
        return;
    }
    // Integer arithmetic: damage 30 against defence 50 gives 30 * 150 / 200 = 22, so 100 health
    // takes 5 hits. The minimum of 1 keeps the division below valid against high defence.
    const int hit = std::max(HeroState().Stats().Damage() * (200 - enemy.Stats().Defence()) / 200, 1);
    ++entry.Kills;
    entry.Hits += std::ceil(static_cast<float>(enemy.Stats().MaxHealth()) / static_cast<float>(hit));
}

// Sums the entries, except that the lowest health is their minimum. Weapon stays empty.
Diary::Entry Diary::Total() const {
    Entry total{.Location = "in all", .Level = HeroState().Level(), .Gold = HeroState().Gold()};
    for (const Entry& entry : entries_) {
        total.Seconds += entry.Seconds;
        total.Deaths += entry.Deaths;
        total.GoldEarned += entry.GoldEarned;
        total.Kills += entry.Kills;
        total.Hits += entry.Hits;
        total.HealthLost += entry.HealthLost;
        total.LowestHealth = std::min(total.LowestHealth, entry.LowestHealth);
        total.BossSeconds += entry.BossSeconds;
    }
    return total;
}

std::string Diary::Table() const {
    std::string table = "| location             |  time | deaths | level |  gold | earned | kills | hits | bars lost | "
                        "lowest | boss | weapon |\n"
                        "|---|---|---|---|---|---|---|---|---|---|---|---|\n";
    for (const Entry& entry : entries_)
        table += Row(entry);
    return table + Row(Total());
}

} // namespace zephyrant::player
