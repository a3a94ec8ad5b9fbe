#pragma once

#include "platform/base/Event.h"
#include "platform/base/RightToLeft.h"
#include "platform/base/Strings.h"

#include <set>

namespace zephyrant {

struct DataNode;

struct Language {
    /// "English": what settings and code call it.
    std::string Name;
    /// "en": the attribute of a term that holds its translation.
    std::string Code;
    bool IsRightToLeft = false;
};

/// The game's texts in every language: `Service<Localization>()`. "text/Languages.xml" lists the languages, the
/// fallback first, and then the files of that folder that hold their terms.
class Localization {
public:
    /// Throws DataError.
    Localization();

    const std::vector<Language>& Languages() const { return languages_; }
    const std::string& CurrentLanguage() const { return languages_[current_].Name; }
    /// Remembered for later runs. An unknown name changes nothing.
    void SetCurrentLanguage(std::string_view name);
    Event<> LanguageChanged;

    /// The term in the current language, or else in the fallback. An unknown term is a warning, and gives what
    /// follows its group's slash.
    std::string Translate(std::string_view term, bool fixForRtl = true, RightToLeftOptions options = {}) const;
    bool HasTerm(std::string_view term) const { return terms_.contains(term); }
    /// The terms that a language has no translation of, sorted: all of them for an unknown language.
    std::vector<std::string> Untranslated(std::string_view language) const;
    /// The unknown terms that have been asked for.
    const std::set<std::string, std::less<>>& UnknownTerms() const { return unknown_; }

private:
    void ReadTerms(const DataNode& file);
    std::optional<std::size_t> IndexOf(std::string_view language) const;

    std::vector<Language> languages_;
    /// A translation for each language; empty where there is none.
    StringMap<std::vector<std::string>> terms_;
    std::size_t current_ = 0;
    mutable std::set<std::string, std::less<>> unknown_;
};

} // namespace zephyrant
