#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

#include <optional>

namespace zephyrant {

class ImmediateGui;

/// The full-screen dialog that asks for consent to personalised advertising. It ends by deactivating its own object.
class GDPRConsent final : public Component {
public:
    Sprite LogoImage;
    Sprite CloseImage;

    static void Describe(auto& type) {
        Component::Describe(type);
        type.Field("LogoImage", &GDPRConsent::LogoImage);
        type.Field("CloseImage", &GDPRConsent::CloseImage);
    }

    void OnEnable() override;

private:
    struct Layout;

    void DrawHeader(ImmediateGui& gui, const Layout& layout) const;
    void DrawQuestion(ImmediateGui& gui, const Layout& layout);
    void DrawAnswer(ImmediateGui& gui, const Layout& layout);
    void Answer(bool agreed);

    std::optional<bool> answer_;
};

/// On a toggle of the settings: shows the stored consent, and changes it for the next start.
class GDPRCheckmark final : public Component {
public:
    static void Describe(auto& type) {
        Component::Describe(type);
        type.Operation("SetValue", &GDPRCheckmark::SetValue);
    }

    void SetValue(bool agreed);
    void OnEnable() override;
};

} // namespace zephyrant
