/*
 * Translates a term into the object's Text when it is enabled, when the language changes and when
 * the term is set.
 */
#include "kits/widgets/Localize.h"

#include "kits/localization/Localization.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/ui/Text.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(Localize);

void Localize::SetTerm(std::string term) {
    term_ = std::move(term);
    Show();
}

void Localize::OnEnable() {
    KeepWhileEnabled(Service<Localization>().LanguageChanged.Subscribe([this] { Show(); }));
    Show();
}

void Localize::Validate() const {
    // An empty term is allowed; Show then leaves the Text as it is.
    if (!term_.empty() && !Service<Localization>().HasTerm(term_))
        throw std::invalid_argument(fmt::format("the texts have no term \"{}\"", term_));
}

void Localize::Show() const {
    if (!term_.empty())
        RequireComponent<Text>().Value = Service<Localization>().Translate(term_);
}

} // namespace zephyrant
