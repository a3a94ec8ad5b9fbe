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
    void Tell(std::string text);
    Routine ClearLater();
};

} // namespace zephyrant
