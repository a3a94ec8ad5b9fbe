#pragma once

#include "kits/mvvm/ObservableProperty.h"
#include "kits/mvvm/ViewModel.h"

namespace zephyrant {

/// A location of the world map.
class GameMapViewModel : public ViewModel {
public:
    /// Also its identifier, its scene and its flag in the preferences.
    ObservableProperty<std::string> Name;
    /// Unlocked. Every assignment of true shows the hero a notice.
    ObservableProperty<bool> IsEnabled;

    static void Describe(auto& type) {
        type.Transient("Name", &GameMapViewModel::Name);
        type.Field("IsEnabled", &GameMapViewModel::IsEnabled);
    }

    void Write(SerializerStream& stream) const override;
    void Read(const SerializerStream& stream) override;
};

} // namespace zephyrant
