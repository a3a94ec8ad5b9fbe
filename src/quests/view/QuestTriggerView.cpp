/*
 * Lets a scene object serve its quest's current condition. Binding, enabling or the opening of the
 * quest offers this trigger to the condition, which on acceptance subscribes to the signals raised
 * here. Contacts and character actions raise them, the condition executes `CompleteCondition`, and
 * the new progress returns through `ProgressChanged`, which ends the subscriptions and switches
 * the trigger off. `servedCondition_` is never cleared, so one instance serves at most one
 * condition.
 */
#include "quests/view/QuestTriggerView.h"

#include "core/model/ScriptLocalization.h"
#include "creatures/view/CharacterView.h"
#include "engine/extensions/SceneObjectExtensions.h"
#include "engine/resources/VelkResource.h"
#include "kits/localization/Localization.h"
#include "level/ActiveObject.h"
#include "platform/audio/Audio.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "quests/view/SpeechInstance.h"

namespace zephyrant {
namespace {

void Show(const Handle<SceneObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

Button* FindCloseButton(SceneObject& object) {
    for (Button* button : object.GetComponentsInChildren<Button>(true)) {
        if (button->Object().Name() == "Close")
            return button;
    }
    return nullptr;
}

} // namespace

ZEPHYRANT_COMPONENT(QuestTriggerView);

void QuestTriggerView::OnCreate() {
    View::OnCreate();
    background_ = Object().Find("Background");
    auto& usable = RequireComponent<ActiveObject>();
    usable.SetEnabled(false);
    Keep(usable.CharacterAction.Subscribe([this](CharacterView* character) {
        // Stored before the signal is raised, because its handler may call `ShowSpeech`, which
        // takes the listener from `user_`.
        user_ = character ? &character->Object() : nullptr;
        HeroUsed.Raise();
    }));
    if (Button* close = FindCloseButton(Object()))
        Keep(close->OnClick.Subscribe([this] { ReloadSymbols(); }));
}

void QuestTriggerView::OnEnable() {
    View::OnEnable();
    SetUsable(false);
    if (IsBound())
        SubscribeToCurrentCondition();
}

void QuestTriggerView::Bind() {
    // Set before the properties are bound, since their callbacks reach the quest through
    // `Quest()`, which dereferences this pointer.
    quest_ = &Model();
    BindProperty("Progress", Model().Progress, &QuestTriggerView::ProgressChanged);
    BindProperty("IsAvailable", Model().IsAvailable, &QuestTriggerView::IsAvailableChanged);
}

void QuestTriggerView::ProgressChanged() {
    // A condition that is met as soon as it is armed makes the progress before it known late: this view may already
    // serve the condition after both, and must not take the stale news for its own completion.
    if (IsWaiting() && !isMet_)
        return;

    DisableSymbols();
    // Nothing has been served so far, so progress made elsewhere may have brought up a condition
    // that accepts this trigger.
    if (!servedCondition_)
        return SubscribeToCurrentCondition();

    // The exchange lets the sound play only for this trigger's own condition, not for later
    // progress. After the quest's last condition there is no current one, and no sound is played
    // here.
    if (!std::exchange(isMet_, true) && Quest().CurrentCondition())
        PlayOneShot(*servedCondition_ == 0 ? "Sounds/QuestAccepted" : "Sounds/QuestProgress");
    OnCompleted.Raise();
    conditionSubscriptions_.Dispose();
    SetUsable(false);
}

void QuestTriggerView::IsAvailableChanged(bool isAvailable) {
    if (isAvailable)
        SubscribeToCurrentCondition();
}

void QuestTriggerView::SubscribeToCurrentCondition() {
    if (servedCondition_)
        return;
    QuestCondition* condition = Quest().CurrentCondition();
    if (condition && condition->TrySubscribeView(*this, Quest().Progress()))
        servedCondition_ = Quest().Progress();
    SetUsable(servedCondition_.has_value());
}

void QuestTriggerView::SetUsable(bool usable) {
    RequireComponent<ActiveObject>().SetEnabled(usable);
    RequireComponent<BoxCollider>().SetEnabled(usable);
}

void QuestTriggerView::ShowQuestion() {
    if (Quest().IsAvailable())
        Show(Question, true);
}

void QuestTriggerView::ShowAttention() {
    if (Quest().IsAvailable())
        Show(Attention, true);
}

void QuestTriggerView::ReloadSymbols() {
    // This hides the bubble too, which is how the close button and the hero's leaving end a talk.
    DisableSymbols();
    Quest().Progress() != 0 ? ShowQuestion() : ShowAttention();
}

void QuestTriggerView::DisableSymbols() {
    SetSpeechEnabled(false);
    Show(Question, false);
    Show(Attention, false);
}

void QuestTriggerView::SetSpeechEnabled(bool enabled) {
    Show(Speech, enabled);
    Show(background_, enabled);
}

void QuestTriggerView::ShowSpeech(const std::string& templateKey) {
    const Template speech = VelkResource::Find<Template>(Res::Template, templateKey);
    // Tested before the bubble is touched, so a closed quest or a missing template leaves its
    // contents alone.
    if (!Quest().IsAvailable() || !speech)
        return;
    listener_ = user_;
    // The old copy must go before the new one takes the same name, as later despawning finds the
    // copy by that name.
    DespawnSpeechInstance(Speech);

    SceneObject& instance = SceneObjectExtensions::InstantiateInPool(speech, Object().Position());
    instance.SetName(std::string(SpeechInstanceName));
    instance.SetParent(Speech.Get(), false);
    instance.SetLocalPosition(Vec2(0));

    SetSpeechEnabled(true);
    if (Text* text = Speech->GetComponentInChildren<Text>(true))
        text->Value = SpeechLine();
    PlayOneShot("Sounds/Speech");
}

std::string QuestTriggerView::SpeechLine() const {
    const QuestCondition* condition = Quest().CurrentCondition();
    // Without a current condition, or when its message is not a known term, the quest's
    // description is spoken instead.
    const bool hasLine = condition && Service<Localization>().HasTerm(condition->Message);
    const std::string& term = hasLine ? condition->Message : Quest().Description();
    return term.empty() ? "" : ScriptLocalization::Get(term);
}

bool QuestTriggerView::IsUsePressUnseen() const {
    return lastStepFrame_ != GameClock().Frame() && IsWaiting() && Service<Input>().GetButtonDown("Use");
}

void QuestTriggerView::OnPhysicsStep() {
    // A press kept by `OnUpdate` is spent on this one step: made in frame 7 without a step, it
    // counts in the first step of frame 8.
    isUsePressedInStep_ = std::exchange(isUsePending_, false) || IsUsePressUnseen();
    // Several steps may share a frame. If two run in frame 10, the first reads the press and
    // stores 10, and the second then finds the same number and does not count the press again.
    lastStepFrame_ = GameClock().Frame();
}

void QuestTriggerView::OnUpdate() {
    // While the game time stands still a press is not kept, so it cannot take effect when time
    // moves on.
    if (GameClock().Delta() > 0 && IsUsePressUnseen())
        isUsePending_ = true;
    // The distance is that of the hero who opened the bubble. At exactly `MaxDistance` it stays
    // open; once it closes, the listener is forgotten and the check rests until the next speech.
    if (listener_ && glm::distance(listener_->Position(), Object().Position()) > static_cast<float>(MaxDistance)) {
        SetSpeechEnabled(false);
        listener_ = nullptr;
    }
}

void QuestTriggerView::OnTriggerStay(Collider& other) {
    // Only objects with a `CharacterView` count. The flag passed on is the one set by the latest
    // `OnPhysicsStep`, not a fresh reading of the input.
    if (other.GetComponent<CharacterView>())
        HeroStayed.Raise(isUsePressedInStep_);
}

void QuestTriggerView::OnTriggerExit(Collider& other) {
    if (other.GetComponent<CharacterView>())
        HeroLeft.Raise();
}

} // namespace zephyrant
