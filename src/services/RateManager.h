#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace zephyrant {

class Button;
class Text;

enum class DelayTimer { _30Minute, _1Day, _3Days };
enum class RateOption { RemindLater, SendFeedback, RateNow };

/// Asks the player, on a schedule, to rate the game. Few stars lead to a feedback mail and many to the store page.
class RateManager final : public Component {
public:
    /// The prompt shows by itself when it is due.
    bool ShowOnCondition = false;
    DelayTimer DelayToShowPopup = DelayTimer::_30Minute;
    /// Keeps the prompt from showing by itself; set once the player has rated or declined for good.
    bool AppRated = false;
    /// By default as the build was configured.
    std::string AndroidPackageName, Email;
    std::string Subject = "Feedback about Zephyrant";
    Handle<SceneObject> RatePanel;
    /// The label of the action button.
    Handle<Text> BtnText;
    /// From left to right.
    std::vector<Handle<Button>> Stars;
    /// The unlit star and the lit one.
    std::vector<Sprite> StarSp;

    static void Describe(auto& type) {
        Component::Describe(type);
        type.Field("ShowOnCondition", &RateManager::ShowOnCondition);
        type.Field("DelayToShowPopup", &RateManager::DelayToShowPopup);
        type.Field("AppRated", &RateManager::AppRated);
        type.Field("AndroidPackageName", &RateManager::AndroidPackageName);
        type.Field("Email", &RateManager::Email);
        type.Field("Subject", &RateManager::Subject);
        type.Field("RatePanel", &RateManager::RatePanel);
        type.Field("BtnText", &RateManager::BtnText);
        type.Field("Stars", &RateManager::Stars);
        type.Field("StarSp", &RateManager::StarSp);
        type.Operation("Show", &RateManager::Show);
        type.Operation("OnClickRateStars", &RateManager::OnClickRateStars);
        type.Operation("SendFeedbackRate", &RateManager::SendFeedbackRate);
        type.Operation("OnClickRate", &RateManager::OnClickRate);
        type.Operation("OnClickLater", &RateManager::OnClickLater);
        type.Operation("OnClickFeedback", &RateManager::OnClickFeedback);
        type.Operation("OnClickNever", &RateManager::OnClickNever);
    }

    RateManager();
    /// Null when the open scenes hold none.
    static RateManager* Instance();
    static std::string MyEscapeURL(std::string_view url);

    void Show();
    void CheckForCondition();
    /// The star with this index, from 0, was touched.
    void OnClickRateStars(int star);
    /// The action button: does what the stars have selected.
    void SendFeedbackRate();
    void OnClickRate();
    void OnClickLater() { SetRatePanel(false, false); }
    void OnClickFeedback();
    void OnClickNever() { SetRatePanel(false, true); }

    RateOption SelectedOption() const { return status_; }
    void SetSelectedOption(RateOption option);
    void SetRatePanel(bool shown, bool rateDone);
    void ResetRateDialog();

    void OnCreate() override;
    void OnUpdate() override;
    void OnPause(bool paused) override;

private:
    void LightStars(int count);

    /// When the prompt was last shown.
    std::chrono::sys_seconds oldTimeExec_;
    RateOption status_ = RateOption::RemindLater;
};

} // namespace zephyrant
