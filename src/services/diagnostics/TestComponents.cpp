// Components for trying things out in a scene of one's own; no shipped scene holds them.

#include "platform/input/Input.h"
#include "platform/scene/TypeBuilder.h"
#include "services/RateManager.h"

namespace zephyrant {

/// Drives its object like a car: "Vertical" moves it along its own x axis and "Horizontal" steers.
class DemoMove final : public Component {
public:
    /// Units in each physics step.
    float Speed = 0.25f;

    static void Describe(auto& type) {
        Component::Describe(type);
        type.Field("Speed", &DemoMove::Speed);
    }

    void OnPhysicsStep() override {
        constexpr float DegreesPerUnit = 20;
        const Input& input = Service<Input>();
        Object().Translate(Rotated({input.GetAxis("Vertical") * Speed, 0}, Object().Rotation()));
        Object().SetRotation(Object().Rotation() - input.GetAxis("Horizontal") * Speed * DegreesPerUnit);
    }
};

/// Shows the rating prompt when it starts and at each ResetRate.
class TestCode final : public Component {
public:
    static void Describe(auto& type) {
        Component::Describe(type);
        type.Operation("ResetRate", &TestCode::ResetRate);
    }

    static void ResetRate() {
        if (RateManager* manager = RateManager::Instance())
            manager->Show();
    }

    void OnStart() override { ResetRate(); }
};

ZEPHYRANT_COMPONENT(DemoMove);
ZEPHYRANT_COMPONENT(TestCode);

} // namespace zephyrant
