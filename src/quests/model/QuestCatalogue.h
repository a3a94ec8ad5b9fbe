#pragma once

namespace zephyrant {

struct DataNode;
class QuestController;

/// Creates the catalogue's quests through the controller, in document order. Throws DataError.
void ReadQuests(const DataNode& document, QuestController& controller);

} // namespace zephyrant
