#pragma once

#include "platform/scene/Component.h"

namespace zephyrant {

class Text;

/// Tells the player, in whatever scene, that the preferences were found damaged, could not be read or could not be
/// written.
class StorageNotice : public Component {
public:
    Handle<Text> Message;

    static void Describe(auto& type) {
        Component::Describe(type);
        type.Field("Message", &StorageNotice::Message);
    }

    void OnStart() override;

private:
    enum class Until { PlayerActs, AWhileHasPassed };
    void Tell(std::string text, Until until);
    Routine ClearLater(Until until);
};

} // namespace zephyrant
