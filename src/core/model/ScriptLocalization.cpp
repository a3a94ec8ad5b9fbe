/*
 * Looks up a term's text through the Localization service, passing the remaining arguments on
 * unchanged, the last two as one group.
 */
#include "core/model/ScriptLocalization.h"

#include "kits/localization/Localization.h"
#include "platform/base/Application.h"

namespace zephyrant {

std::string ScriptLocalization::Get(std::string_view term, bool FixForRTL, int maxLineLengthForRTL,
                                    bool ignoreNumbers) {
    return Service<Localization>().Translate(term, FixForRTL, {maxLineLengthForRTL, ignoreNumbers});
}

} // namespace zephyrant
