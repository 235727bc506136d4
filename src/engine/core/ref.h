// A handle that knows when its object or component is gone.
#pragma once

#include <memory>

#include "engine/core/step_error.h"

namespace tenon {

// The base of whatever a `Ref` can refer to. A copy has a life of its own.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked& /*other*/) {}
  Tracked& operator=(const Tracked&) = delete;

  std::weak_ptr<void> life() const { return life_; }

 private:
  std::shared_ptr<void> life_ = std::make_shared<char>();
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T& target) : target_(&target), life_(target.life()) {}
  Ref(T* target) : target_(target), life_(target ? target->life() : std::weak_ptr<void>{}) {}

  // Null when unset or gone.
  T* get() const { return life_.expired() ? nullptr : target_; }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& other) const { return get() == other.get(); }

  // These end the running step when there is no target.
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (life_.expired()) throw StepError("Missing " + typeName<T>() + ": a reference is unset or its target is gone");
    return *target_;
  }

 private:
  T* target_ = nullptr;
  std::weak_ptr<void> life_;
};

}  // namespace tenon
