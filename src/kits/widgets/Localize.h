#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Validated.h"

namespace zephyrant {

/// Keeps the Text on its object showing a term in the current language. A term that the texts lack refuses the scene.
class Localize : public Component, public IValidated {
public:
    static void Describe(auto& type) {
        Component::Describe(type);
        type.Field("Term", &Localize::term_);
        type.Operation("SetTerm", &Localize::SetTerm);
    }

    const std::string& Term() const { return term_; }
    void SetTerm(std::string term);

    void OnEnable() override;
    void Validate() const override;

private:
    void Show() const;

    std::string term_;
};

} // namespace zephyrant
