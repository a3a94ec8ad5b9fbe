#pragma once

#include "quests/model/QuestCondition.h"

#include <string_view>

namespace zephyrant {

/// A condition that counts things by name while it is armed, and tells the player of each. Counts are never saved.
class CountingCondition : public QuestCondition {
public:
    struct Amount {
        std::string Name;
        int Required = 0;
        int Count = 0;

        bool IsReached() const { return Count >= Required; }
    };

    /// In the catalogue's order.
    const std::vector<Amount>& Amounts() const { return amounts_; }
    /// Names match in any letter case; one that is given again keeps the later amount.
    void Require(std::string_view name, int amount);
    bool Asks(std::string_view name) const;

    std::string ToString() const override;
    void Clear() override;

protected:
    struct Wording {
        const char* StatusVerb;
        /// The group of the terms that name the things.
        const char* NameGroup;
        const char* NoticeTerm;
    };

    CountingCondition(QuestConditionType type, Wording wording) : QuestCondition(type), wording_(wording) {}

    Amount* Find(std::string_view name);
    /// Counts one, if it is still wanted, and completes the condition with the last.
    void CountOne(QuestViewModel& quest, const std::string& name);

private:
    Wording wording_;
    std::vector<Amount> amounts_;
};

/// Counts the items that the hero carries when it is armed, in any scene, and those picked up afterwards.
class CollectionCondition : public CountingCondition {
public:
    CollectionCondition() : CountingCondition(QuestConditionType::Collection, {"Find", "Items/", "Other/collected"}) {}

    void BindCondition(QuestViewModel& quest) override;
};

class EliminationCondition : public CountingCondition {
public:
    EliminationCondition() : CountingCondition(QuestConditionType::Elimination, {"Kill", "Enemies/", "Other/killed"}) {}

    void BindCondition(QuestViewModel& quest) override;
};

} // namespace zephyrant
