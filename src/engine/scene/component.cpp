/*
 * Gives components short ways to their world's services. Each goes through the owning object, so
 * none may be used before the component is attached, for instance in its constructor.
 */
#include "engine/scene/component.h"

#include "engine/scene/world.h"

namespace tenon {

std::unique_ptr<Component> Component::copy() const {
  throw StepError(inQuotes(object_->name()) + " has a component that cannot be copied");
}

World& Component::world() const { return object_->world(); }
const Pointer& Component::pointer() const { return world().pointer(); }
Store& Component::store() const { return world().services().store; }
Log& Component::log() const { return world().services().log; }
Device& Component::device() const { return world().services().device; }

void Component::wait(float seconds, std::function<void()> resume) {
  // The Ref lets the task notice that the component went while it waited.
  world().tasks().after(seconds, [self = Ref{*this}, resume = std::move(resume)] {
    if (self) resume();
  });
}

}  // namespace tenon
