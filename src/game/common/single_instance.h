// The rule for components of which a run has one: the first stays across scene loads, and a later copy destroys itself.
#pragma once

#include "engine/scene/world.h"

namespace tenon {

template <class T>
void keepSingleInstance(T& candidate, Ref<T>& instance) {
  Object& object = candidate.object();
  if (instance) {
    object.world().destroy(object);
  } else {
    instance = candidate;
  }
  object.world().keep(object);
}

}  // namespace tenon
