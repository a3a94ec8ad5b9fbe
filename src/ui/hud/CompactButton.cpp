#include "kits/widgets/GUIEffects.h"
#include "platform/input/Input.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace zephyrant {

/// An on-screen button is laid out for thumbs. This gets it out of the way of a player who uses anything else, and
/// leaves it there to be read and clicked.
class CompactButton : public Component {
public:
    Vec2 Position{0};
    float Size = 48;
    /// While keys or a gamepad are in use, unless the button is being pointed out.
    float IdleAlpha = 1;

    static void Describe(auto& type) {
        Component::Describe(type);
        type.Field("Position", &CompactButton::Position);
        type.Field("Size", &CompactButton::Size).Within(AboveZero);
        type.Field("IdleAlpha", &CompactButton::IdleAlpha).Within(Fraction);
    }

    void OnCreate() override {
        touchPosition_ = Object().LocalPosition();
        touchSize_ = RequireComponent<UiRect>().Size.x;
        touchPadding_ = RequireComponent<Image>().Padding;
    }

    void OnEnable() override { OnUpdate(); }

    void OnUpdate() override {
        const DeviceKind device = Service<Input>().Devices().LastUsed();
        const bool isTouched = device == DeviceKind::Touch;
        const float size = isTouched ? touchSize_ : Size;
        Object().SetLocalPosition(isTouched ? touchPosition_ : Position);
        RequireComponent<UiRect>().Size = Vec2(size);
        RequireComponent<Image>().Padding = touchPadding_ * size / touchSize_;

        const bool isWanted = isTouched || device == DeviceKind::Mouse || GetComponent<GUIEffects>();
        float& alpha = RequireComponent<CanvasGroup>().Alpha;
        alpha = MoveTowards(alpha, isWanted ? 1 : IdleAlpha, AlphaPerSecond * GameClock().UnscaledDelta());
    }

private:
    static constexpr float AlphaPerSecond = 3;

    Vec2 touchPosition_{0};
    float touchSize_ = 0;
    float touchPadding_ = 0;
};

ZEPHYRANT_COMPONENT(CompactButton);

} // namespace zephyrant
