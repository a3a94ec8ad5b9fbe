#pragma once

#include "platform/scene/Component.h"

namespace zephyrant {

/// Keeps the Text on its object showing a term in the current language.
class Localize : public Component {
public:
    static void Describe(auto& type) {
        Component::Describe(type);
        type.Field("Term", &Localize::term_);
        type.Operation("SetTerm", &Localize::SetTerm);
    }

    const std::string& Term() const { return term_; }
    void SetTerm(std::string term);

    void OnEnable() override;

private:
    void Show() const;

    std::string term_;
};

} // namespace zephyrant
