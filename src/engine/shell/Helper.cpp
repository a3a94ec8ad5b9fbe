/*
 * Forwards the button actions to the application, the address service and the sound manager.
 */
#include "engine/shell/Helper.h"

#include "engine/audio/SoundManager.h"
#include "platform/device/Addresses.h"
#include "platform/scene/TypeBuilder.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(Helper);

void Helper::Quit() {
    Application::Current().RequestQuit();
}

void Helper::OpenUrl(const std::string& address) {
    Service<Addresses>().Open(address);
}

void Helper::OpenAndroidMarketUrl(const std::string& packageName) {
    // Escaping keeps a character such as an ampersand inside the id instead of starting another
    // parameter.
    OpenUrl("market://details?id=" + EscapeUrl(packageName));
}

void Helper::PlaySound(const AudioClip& clip) {
    SoundManager::PlayEffect(clip);
}

} // namespace zephyrant
