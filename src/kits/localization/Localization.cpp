/*
 * Loads the languages and their terms, then looks texts up by a language's index. The order of
 * languages_ ties everything together: each term holds one translation per language in that order,
 * current_ points into it, and index 0 is the fallback. Gaps in a translation are accepted on
 * loading and filled from the fallback at lookup.
 */
#include "kits/localization/Localization.h"

#include "platform/base/Application.h"
#include "platform/base/DataNode.h"
#include "platform/device/Preferences.h"

namespace zephyrant {

namespace {
constexpr std::string_view LanguageKey = "Language";
}

Localization::Localization() {
    const DataNode list = DataNode::Load("text/Languages.xml");
    // Read only after the loop, since ReadTerms needs the complete languages_ to know the allowed
    // attributes and the number of translations.
    std::vector<std::string> files;
    for (const DataNode& entry : list.Children) {
        if (entry.Name == "Terms") {
            entry.AllowOnly({"file"});
            files.push_back(entry.Get("file"));
            continue;
        }
        entry.RequireName("Language");
        entry.AllowOnly({"name", "code", "rightToLeft"});
        languages_.push_back({entry.Get("name"), entry.Get("code"), entry.Get("rightToLeft", false)});
    }
    if (languages_.empty())
        list.Fail("there must be a language");
    // What the list names must be there; a file that it leaves out is not read.
    for (const std::string& file : files)
        ReadTerms(DataNode::Load("text/" + file + ".xml"));
    // A remembered name that matches no language gives the fallback.
    current_ = IndexOf(Service<Preferences>().GetString(LanguageKey)).value_or(0);
}

void Localization::SetCurrentLanguage(std::string_view name) {
    const auto index = IndexOf(name);
    if (!index)
        return;
    // Stored even if the language is already current, as it may have become so only by falling
    // back.
    Service<Preferences>().SetString(LanguageKey, name);
    // The index changes before the event, so subscribers that translate again get the new
    // language.
    if (std::exchange(current_, *index) != *index)
        LanguageChanged.Raise();
}

std::string Localization::Translate(std::string_view term, bool fixForRtl, RightToLeftOptions options) const {
    const auto found = terms_.find(term);
    if (found == terms_.end()) {
        // The insertion succeeds only the first time, so a term asked for every frame is warned of
        // once.
        if (unknown_.emplace(term).second)
            Log::Warning("There is no term \"{}\"", term);
        // "Menu/Play" gives "Play". Without a slash find returns npos, and adding 1 wraps to 0,
        // which keeps the whole term.
        return std::string(term.substr(term.find('/') + 1));
    }
    // The direction below is that of the language actually used, so a left-to-right fallback text
    // is not reordered for a right-to-left language.
    const std::size_t language = found->second[current_].empty() ? 0 : current_;
    const std::string& text = found->second[language];
    return fixForRtl && languages_[language].IsRightToLeft ? ToVisualOrder(text, options) : text;
}

std::vector<std::string> Localization::Untranslated(std::string_view language) const {
    const std::optional<std::size_t> index = IndexOf(language);
    std::vector<std::string> missing;
    for (const auto& [term, translations] : terms_)
        if (!index || translations[*index].empty())
            missing.push_back(term);
    std::sort(missing.begin(), missing.end());
    return missing;
}

void Localization::ReadTerms(const DataNode& file) {
    file.RequireName("Terms");
    // These views point into languages_, which must not change while the file is read.
    std::vector<std::string_view> attributes{"key"};
    for (const Language& language : languages_)
        attributes.push_back(language.Code);
    for (const DataNode& term : file.Children) {
        term.RequireName("Term");
        term.AllowOnly(attributes);
        std::vector<std::string> translations;
        // An absent translation is stored as empty, so that the indices stay in step with
        // languages_.
        for (const Language& language : languages_)
            translations.push_back(term.Get(language.Code, ""));
        // The map spans all the files, so a key repeated in another file fails too.
        if (!terms_.emplace(term.Get("key"), std::move(translations)).second)
            term.Fail(fmt::format("the term \"{}\" is given twice", term.Get("key")));
    }
}

std::optional<std::size_t> Localization::IndexOf(std::string_view language) const {
    for (std::size_t i = 0; i < languages_.size(); ++i)
        if (languages_[i].Name == language)
            return i;
    return std::nullopt;
}

} // namespace zephyrant
