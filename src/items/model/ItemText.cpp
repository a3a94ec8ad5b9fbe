/*
 * Turns an item into the localized text of the details panel. CreaturePropertiesToText passes the
 * stats through a StatLines, which drops bonuses too small to show, counts the lines it keeps and
 * pads the block at the end. Header stands apart and names the hand of a weapon.
 */
#include "items/model/ItemText.h"

#include "core/model/ScriptLocalization.h"
#include "platform/base/Enum.h"
#include "platform/base/Math.h"

#include <fmt/core.h>

namespace zephyrant {

namespace {

// Short blocks are filled up to this many line breaks: 5 lines get 9 more, 12 get 2, and 13 get
// none.
constexpr int PaddedLineCount = 14;
/// A block of more lines than this is left as it is.
constexpr int LongestPaddedBlock = 12;
// Half a percent. A fraction of 0.004 would print as 0% and is left out; 0.006 prints as 1%.
constexpr double SmallestShownFraction = 0.005;

class StatLines {
public:
    // Each call counts as one line, so neither the translation nor the value should hold a line
    // break.
    void Add(std::string_view stat, const std::string& value) {
        text_ += fmt::format("{}:\t{}\n", ScriptLocalization::Get("Items/" + std::string(stat)), value);
        ++count_;
    }

    void AddBonus(std::string_view stat, int value) {
        if (value != 0)
            Add(stat, std::to_string(value));
    }

    // The argument's type picks the overload: an int prints as it is, a float as a percentage.
    // 0.125 becomes 12.5 and prints as 13%. Penalties show too, since the test takes the absolute
    // value.
    void AddBonus(std::string_view stat, float fraction) {
        if (std::abs(static_cast<double>(fraction)) >= SmallestShownFraction)
            Add(stat, fmt::format("{}%", TruncateToInt(std::round(fraction * 100.0))));
    }

    std::string Padded() const {
        // The limit also keeps the subtraction from going below zero, which would turn into an
        // enormous string length.
        return text_ + std::string(count_ <= LongestPaddedBlock ? PaddedLineCount - count_ : 0, '\n');
    }

private:
    std::string text_;
    int count_ = 0;
};

} // namespace

std::string ItemText::Header(const AbstractItemViewModel& item) {
    // A weapon is known by its class, not by its ItemType. Other items leave the second line
    // blank.
    const auto* weapon = dynamic_cast<const WeaponViewModel*>(&item);
    return fmt::format("<color=yellow>{}</color>\n{}\n", item.DisplayName(),
                       weapon ? WeaponTypeToString(weapon->WeaponType()) : "");
}

std::string ItemText::WeaponTypeToString(WeaponType type) {
    return type == WeaponType::None ? "" : ScriptLocalization::Get("Items/" + std::string(EnumName(type)));
}

std::string ItemText::CreaturePropertiesToText(const AbstractItemViewModel& item, int price) {
    if (!item.CreatureProperties())
        return {};
    const CreaturePropertiesViewModel& bonus = *item.CreatureProperties();
    StatLines lines;
    lines.AddBonus("Strength", bonus.Strength());
    lines.AddBonus("Dexterity", bonus.Dexterity());
    lines.AddBonus("Science", bonus.Science());
    lines.AddBonus("AttackRate", bonus.AttackRate());
    lines.AddBonus("BlockChance", bonus.BlockChance());
    lines.AddBonus("CriticalChance", bonus.CriticalChance());
    lines.AddBonus("CriticalDamage", bonus.CriticalDamage());
    lines.AddBonus("LifeSteal", bonus.LifeSteal());
    lines.AddBonus("MovingSpeed", bonus.MovingSpeed());
    lines.AddBonus("ParryChance", bonus.ParryChance());
    lines.AddBonus("Damage", bonus.Damage());
    lines.AddBonus("Defence", bonus.Defence());
    lines.AddBonus("MaxHealth", bonus.MaxHealth());
    lines.AddBonus("MaxEnergy", bonus.MaxEnergy());
    // These two use Add, so they show even at zero. The price is the caller's, because a selling
    // screen shows another one than the item's own.
    lines.Add("MinLevel", std::to_string(item.MinLevel()));
    lines.Add("Price", std::to_string(price));
    return lines.Padded();
}

} // namespace zephyrant
