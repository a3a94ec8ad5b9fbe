#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/UiRect.h"

#include <functional>
#include <optional>
#include <string>

namespace zephyrant {

class Text;

/// Tells the player, in whatever scene, that the preferences were found damaged, could not be read or could not be
/// written, or that another game's newer progress was kept; and, once this run takes over the profile that it could
/// not save to, that it saves from then on. A notice is cleared once it is no longer so.
class StorageNotice : public Component {
public:
    Handle<Text> Message;
    /// While it is hidden (in the menus and between scenes), the message lies where MenuPlace does, clear of the
    /// menus' titles; its own place is that beside the HUD.
    Handle<SceneObject> Hud;
    Handle<UiRect> MenuPlace;

    static void Describe(auto& type) {
        Component::Describe(type);
        type.Field("Message", &StorageNotice::Message);
        type.Field("Hud", &StorageNotice::Hud);
        type.Field("MenuPlace", &StorageNotice::MenuPlace);
    }

    void OnStart() override;
    void OnUpdate() override;

private:
    enum class Until { PlayerActs, AWhileHasPassed };
    /// Shown until then, or until `holds` (when given) no longer does.
    void Tell(std::string text, Until until, std::function<bool()> holds = nullptr);
    Routine ClearLater(Until until, std::function<bool()> holds);

    struct Place {
        zephyrant::Anchor Anchor;
        Vec2 Size;
        Vec2 Position;
    };
    /// Puts the message beside the HUD while it shows, and in the menus' place otherwise.
    void PlaceMessage();
    std::optional<Place> hudPlace_;
    bool isBesideHud_ = true;

    /// This run did not hold the profile when it was last looked at.
    bool isRefused_ = false;
    std::function<std::string()> tellFailure_;
};

} // namespace zephyrant
