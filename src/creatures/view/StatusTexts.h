#pragma once

#include "platform/base/Color.h"
#include "platform/base/Handle.h"
#include "platform/base/Subscription.h"
#include "platform/scene/Template.h"

#include <limits>
#include <list>

namespace zephyrant {

/// The colours of lost health, gained health and everything else. The text template's outline keeps them readable.
namespace TextColors {
inline constexpr Color Red{1, 0, 0, 1};
inline constexpr Color Green{0, 1, 0, 1};
inline constexpr Color Yellow{1, 0.92f, 0.016f, 1};
} // namespace TextColors

/// Spawns a text that rises from the position for so many seconds. The template has a RigidBody and a WorldText.
void ShowFloatingText(const Template& textTemplate, Vec2 position, std::string text, Color color, double seconds);

/// Floating texts that take turns, so that each can be read.
class StatusTexts {
public:
    StatusTexts(Template textTemplate, Handle<SceneObject> origin)
        : template_(std::move(textTemplate)), origin_(origin) {}

    void Add(std::string text, Color color);
    void DropWaiting() { waiting_.clear(); }

private:
    void Show(std::string text, Color color) const;

    Template template_;
    Handle<SceneObject> origin_;
    /// The real time at which the last text was shown, or will be.
    double lastStatusDate_ = -std::numeric_limits<double>::infinity();
    std::list<Subscription> waiting_;
};

} // namespace zephyrant
