/*
 * Takes components from a list of newcomers into one sorted by step order, then lets each one's
 * phase decide which steps it gets. While an object is hidden its components skip their frame
 * steps, and a first frame still to come waits until it is shown.
 */
#include "engine/scene/life_cycle.h"

#include <algorithm>
#include <utility>

#include "engine/scene/object.h"

namespace tenon {
namespace {

bool isDoomed(const Component* component) { return component->object().doomed(); }
bool takesSteps(const Component* component) { return component->object().shown() && !isDoomed(component); }
bool stepsEarlier(const Component* a, const Component* b) { return a->stepOrder() < b->stepOrder(); }

}  // namespace

// Both lists hold bare pointers, which would dangle once the objects are freed.
void LifeCycle::forgetDoomed() {
  std::erase_if(newcomers_, isDoomed);
  std::erase_if(created_, isDoomed);
}

void LifeCycle::runCreationSteps() {
  // A creation step may add components of its own.
  while (!newcomers_.empty()) {
    for (Component* component : std::exchange(newcomers_, {})) {
      // Inserts after equals, so older components stay first: a newcomer of order 0 among 0, 0, 5
      // lands just before the 5.
      created_.insert(std::upper_bound(created_.begin(), created_.end(), component, stepsEarlier), component);
      if (!isDoomed(component)) attempt(log_, [&] { component->onCreate(); });
    }
  }
}

void LifeCycle::runFirstFrameSteps() {
  // A step may add components during this loop, since enrol touches only the newcomers.
  for (Component* component : created_) {
    if (component->phase_ != Component::Phase::kBeforeFirstFrame || !takesSteps(component)) continue;
    const bool completed = attempt(log_, [&] { component->firstFrame(); });
    // The phase moves on even after a fault, so a failed first frame is not tried again.
    component->phase_ = completed ? Component::Phase::kRunning : Component::Phase::kFailed;
  }
}

void LifeCycle::runEveryFrameSteps() {
  for (Component* component : created_) {
    if (component->phase_ != Component::Phase::kRunning || !takesSteps(component)) continue;
    attempt(log_, [&] { component->everyFrame(); });
  }
}

}  // namespace tenon
