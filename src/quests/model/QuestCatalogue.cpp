/*
 * Builds quests from a data document, one element after another. QuestReader remembers the current
 * group code, the position within the group and the last quest, and these decide where each
 * following element goes. ReadKind picks the class of a condition by its type, and ReadCounting
 * pairs a list of names with a list of amounts. Elements with other names are ignored.
 */
#include "quests/model/QuestCatalogue.h"

#include "core/model/Catalogue.h"
#include "quests/model/CountingConditions.h"
#include "quests/model/QuestController.h"
#include "quests/model/TriggerConditions.h"

namespace zephyrant {

namespace {

/// How many of a target a quest may ask for: at least one, and fewer than a level holds.
constexpr NumberRange Amount{1, 10000};

/// Unlike `Split`, this keeps the blanks around a piece: they belong to the name.
std::vector<std::string> ReadList(const DataNode& element, std::string_view attribute) {
    // Starts with one empty piece, so that back() is valid from the first letter on.
    std::vector<std::string> pieces(1);
    for (const char letter : element.Get(attribute)) {
        if (letter == ';')
            pieces.emplace_back();
        else
            pieces.back() += letter;
    }
    // Drops empty pieces, such as the one after a closing semicolon: "Rope; Iron Key;" gives
    // "Rope" and " Iron Key". Gaps close up before the lists are paired, so "A;;B" with the
    // amounts "1;2" asks for 2 of B.
    std::erase(pieces, "");
    return pieces;
}

template <class Kind>
std::shared_ptr<Kind> ReadCounting(const DataNode& element) {
    const auto names = ReadList(element, "Target");
    const auto amounts = ReadList(element, "AmountRequired");
    // Guards the indexing of amounts below. Surplus amounts are ignored.
    if (amounts.size() < names.size())
        element.Fail("\"AmountRequired\" has fewer entries than \"Target\"");
    auto condition = std::make_shared<Kind>();
    // Names and amounts are paired by position. Since Require merges names that differ only in
    // letter case, "Rope;rope" with "1;2" becomes a single amount of 2.
    for (std::size_t i = 0; i < names.size(); ++i)
        condition->Require(names[i], element.Where.Blame("AmountRequired", [&] {
            return RequireWithin(ParseValue<int>(amounts[i]), Amount, amounts[i]);
        }));
    return condition;
}

std::shared_ptr<QuestCondition> ReadKind(const DataNode& element) {
    // Collection is both the starting value and the fallback: a type without a branch of its own
    // below is read as a collection.
    auto type = QuestConditionType::Collection;
    Catalogue::Read(element, "Type", type);
    if (type == QuestConditionType::Goto) {
        auto condition = std::make_shared<GotoCondition>();
        Catalogue::Read(element, "NeedUse", condition->NeedUse);
        // The target is read as one whole name here; only the counting conditions split theirs at
        // semicolons.
        Catalogue::Read(element, "Target", condition->Target);
        return condition;
    }
    if (type == QuestConditionType::Meeting) {
        auto condition = std::make_shared<MeetingCondition>();
        Catalogue::Read(element, "ArrivalMessage", condition->ArrivalMessage);
        Catalogue::Read(element, "Target", condition->Target);
        return condition;
    }
    if (type == QuestConditionType::Elimination)
        return ReadCounting<EliminationCondition>(element);
    return ReadCounting<CollectionCondition>(element);
}

/// Nesting plays no part: each element acts on the last group or quest before it.
class QuestReader {
public:
    explicit QuestReader(QuestController& controller) : controller_(controller) {}

    void Read(const DataNode& element) {
        if (element.Name == "QuestGroup") {
            // Each group numbers its quests from 0 again. A group without a name has an empty
            // code.
            groupCode_ = element.Get("Name", "");
            position_ = 0;
        } else if (element.Name == "Quest") {
            ReadQuest(element);
        } else if (element.Name == "Objective") {
            // A repeated text element replaces the earlier text, whereas repeated conditions add
            // up.
            LastQuest(element).Objective = element.Text;
        } else if (element.Name == "Description") {
            LastQuest(element).Description = element.Text;
        } else if (element.Name == "CompletedMessage") {
            LastQuest(element).CompletedMessage = element.Text;
        } else if (element.Name == "QuestCondition") {
            ReadCondition(element, LastQuest(element));
        }
    }

private:
    QuestViewModel& LastQuest(const DataNode& element) const {
        // Fail has to leave the function by throwing, as the line after it dereferences the quest.
        if (!quest_)
            element.Fail("<" + element.Name + "> stands before the first <Quest>");
        return *quest_;
    }

    void ReadQuest(const DataNode& element) {
        // The name joins the group code and the position: the second quest of a group "Forest"
        // becomes "QuestForest1".
        quest_ = controller_.CreateQuest("Quest" + groupCode_ + std::to_string(position_));
        quest_->Code = groupCode_;
        // The position moves on only here, after the name was built from it, so the name and Order
        // carry the same number.
        quest_->Order = position_++;
        quest_->Title = element.Get("Title", "");
        quest_->GiverName = element.Get("GiverName", "");
        quest_->GiverImage = element.Get("GiverImage", "");
        quest_->SpeechAudio = element.Get("SpeechAudio", "");
        quest_->RewardItem = element.Get("RewardItem", "");
        quest_->RewardXP = element.Get("RewardExperience", 0, NotNegative);
    }

    static void ReadCondition(const DataNode& element, QuestViewModel& quest) {
        // Message and SceneName are common to all kinds, so they are read here rather than in each
        // branch of ReadKind. The condition is filled in before it is added, so whoever sees it in
        // the quest's list finds it complete.
        const auto condition = ReadKind(element);
        Catalogue::Read(element, "Message", condition->Message);
        Catalogue::Read(element, "SceneName", condition->SceneName);
        quest.Conditions.Add(condition);
    }

    QuestController& controller_;
    std::string groupCode_;
    int position_ = 0;
    QuestPtr quest_;
};

} // namespace

void ReadQuests(const DataNode& document, QuestController& controller) {
    // One reader serves the whole document, because the group and the quest must carry over from
    // one element to the next.
    QuestReader reader(controller);
    Catalogue::ForEachElement(document, [&](const DataNode& element) { reader.Read(element); });
}

} // namespace zephyrant
