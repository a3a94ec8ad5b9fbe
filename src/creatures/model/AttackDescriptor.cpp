/*
 * Keeps the plain-attack descriptor inside a service object, so callers share one pointer instead
 * of each building a descriptor.
 */
#include "creatures/model/AttackDescriptor.h"

#include "platform/base/Application.h"

namespace zephyrant {

namespace {

struct PlainAttack {
    AttackDescriptorPtr Descriptor = std::make_shared<AttackDescriptor>();
};

} // namespace

const AttackDescriptorPtr& AttackDescriptor::DefaultInstance() {
    return Service<PlainAttack>().Descriptor;
}

} // namespace zephyrant
