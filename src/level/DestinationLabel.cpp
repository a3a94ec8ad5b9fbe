/*
 * Writes the translated name of a destination into a text on enabling, and again at each change of
 * language while enabled.
 */
#include "level/DestinationLabel.h"

#include "core/view/SceneChanger.h"
#include "kits/localization/Localization.h"
#include "platform/render/WorldText.h"
#include "platform/scene/TypeBuilder.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(DestinationLabel);

void DestinationLabel::OnEnable() {
    KeepWhileEnabled(Service<Localization>().LanguageChanged.Subscribe([this] { Refresh(); }));
    Refresh();
}

void DestinationLabel::Refresh() const {
    // Without a SceneChanger the text stays as it was. A SceneNameToLoad of "Cave" looks up
    // "Locations/Cave".
    if (const auto* changer = Object().GetComponentInParent<SceneChanger>())
        RequireComponent<WorldText>().Text = Service<Localization>().Translate("Locations/" + changer->SceneNameToLoad);
}

} // namespace zephyrant
