/*
 * Offers static actions that need no state of their own, and registers them as operations of a
 * component so that a scene's buttons can reach them.
 */
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace zephyrant {

/// One-line actions for a scene's buttons.
class Helper : public Component {
public:
    // A new action needs a line here besides its declaration, or it is not registered as an
    // operation.
    static void Describe(auto& type) {
        Component::Describe(type);
        type.Operation("Quit", &Helper::Quit);
        type.Operation("OpenUrl", &Helper::OpenUrl);
        type.Operation("OpenAndroidMarketUrl", &Helper::OpenAndroidMarketUrl);
        type.Operation("PlaySound", &Helper::PlaySound);
    }

    static void Quit();
    static void OpenUrl(const std::string& address);
    static void OpenAndroidMarketUrl(const std::string& packageName);
    static void PlaySound(const AudioClip& clip);
};

} // namespace zephyrant
