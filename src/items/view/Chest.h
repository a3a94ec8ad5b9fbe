#pragma once

#include "kits/mvvm/KernelComponent.h"
#include "platform/scene/Template.h"

namespace zephyrant {

class CharacterView;

/// Drops gold or one named item each time its usable object fires, which by default is once.
class Chest : public KernelComponent {
public:
    /// The level that its gold is rolled for.
    int ChestLevel = 1;
    /// An item's catalogue name; empty for gold.
    std::string LootName;
    /// What a named item lies on the ground as.
    Template LootTemplate;
    Handle<SceneObject> DropPoint;

    static void Describe(auto& type) {
        KernelComponent::Describe(type);
        type.Field("ChestLevel", &Chest::ChestLevel).Within(NotNegative);
        type.Field("LootName", &Chest::LootName);
        type.Field("LootTemplate", &Chest::LootTemplate);
        type.Field("DropPoint", &Chest::DropPoint);
    }

    void OnEnable() override;

private:
    void GenerateLoot(CharacterView* character);
};

} // namespace zephyrant
