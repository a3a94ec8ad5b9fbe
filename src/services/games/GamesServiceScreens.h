#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace zephyrant {

class Text;

/// What the local games service shows by itself: the achievements, the leaderboard and a note of each unlock.
class GamesServiceScreens final : public Component {
public:
    Handle<SceneObject> AchievementsPanel;
    /// Gets a copy of `Row` for each achievement, with the children "Title", "Goal", "Locked" and "Unlocked".
    Handle<SceneObject> Rows;
    Template Row;
    Handle<SceneObject> LeaderboardPanel;
    Handle<Text> BestScore;
    Handle<SceneObject> Note;
    Handle<Text> NoteTitle;

    static void Describe(auto& type) {
        Component::Describe(type);
        type.Field("AchievementsPanel", &GamesServiceScreens::AchievementsPanel);
        type.Field("Rows", &GamesServiceScreens::Rows);
        type.Field("Row", &GamesServiceScreens::Row);
        type.Field("LeaderboardPanel", &GamesServiceScreens::LeaderboardPanel);
        type.Field("BestScore", &GamesServiceScreens::BestScore);
        type.Field("Note", &GamesServiceScreens::Note);
        type.Field("NoteTitle", &GamesServiceScreens::NoteTitle);
    }

    void OnStart() override;

private:
    void ShowAchievements();
    void ShowLeaderboard();
    void Announce(const std::string& serviceId);
    Routine ShowNotes();

    /// IDs of the achievements still to be announced; the first is on show.
    std::vector<std::string> announcements_;
};

} // namespace zephyrant
