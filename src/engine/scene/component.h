// The base of everything that is attached to an object. The engine calls its steps at set points of the frame.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/ref.h"
#include "engine/input/pointer.h"
#include "engine/services/services.h"

namespace tenon {

class Object;
class World;

class Component : public Tracked {
 public:
  Component() = default;
  // A copy belongs to no object yet and has had no step.
  Component(const Component& other) : Tracked(other) {}
  virtual ~Component() = default;

  Object& object() const { return *object_; }

  // Its place in the order in which the components of this run were made.
  std::uint64_t serial() const { return serial_; }

  // The creation step: once, when its scene has been built, shown or not.
  virtual void onCreate() {}
  // Once, in the first frame in which its object is shown. If it fails, no every-frame step follows.
  virtual void firstFrame() {}
  virtual void everyFrame() {}

  // The contact steps of an object that has a trigger volume.
  virtual void contactEnter(Object& /*other*/) {}
  virtual void contactStay(Object& /*other*/) {}
  virtual void contactExit(Object& /*other*/) {}

  // Lower numbers take their steps first; among equals, the older component does.
  virtual int stepOrder() const { return 0; }

  // For `World::instantiate`. Only components that override it can be copied.
  virtual std::unique_ptr<Component> copy() const;

 protected:
  World& world() const;
  const Pointer& pointer() const;
  Store& store() const;
  Log& log() const;
  Device& device() const;

  // Goes on with `resume` after `seconds`, unless this component is gone by then.
  void wait(float seconds, std::function<void()> resume);

 private:
  friend class Object;
  friend class LifeCycle;
  friend class World;

  enum class Phase { kBeforeFirstFrame, kRunning, kFailed };

  Object* object_ = nullptr;
  std::uint64_t serial_ = 0;
  Phase phase_ = Phase::kBeforeFirstFrame;
};

}  // namespace tenon
