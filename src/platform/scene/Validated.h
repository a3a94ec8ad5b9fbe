#pragma once

namespace zephyrant {

/// Implemented by a component whose fields can be well-formed and still make no sense together.
class IValidated {
public:
    /// Called when the fields have been read. What it throws refuses the scene or template, with file and line.
    virtual void Validate() const = 0;

protected:
    ~IValidated() = default;
};

} // namespace zephyrant
