/*
 * Forgets the last selection whenever the scope is enabled, and keeps all but shared scopes with
 * UiSystem meanwhile.
 */
#include "platform/ui/FocusScope.h"

#include "platform/scene/TypeBuilder.h"
#include "platform/ui/UiSystem.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(FocusScope);

void FocusScope::OnEnable() {
    LastSelected = nullptr;
    if (Role != FocusRole::Shared)
        KeepWhileEnabled(Service<UiSystem>().Add(*this));
}

} // namespace zephyrant
