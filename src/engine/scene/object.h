// A named thing in a scene: a transform with children and components. The world owns it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace tenon {

inline constexpr int kDefaultLayer = 0;
inline constexpr int kNoRayLayer = 2;      // rays pass through it
inline constexpr int kNoContactLayer = 8;  // it touches nothing

class Object : public Tracked, public Transform {
 public:
  Object(World& world, std::string name, Object* parent);
  Object(const Object&) = delete;

  World& world() const { return world_; }
  const std::string& name() const { return name_; }

  std::string tag;
  int layer = kDefaultLayer;

  // The object's own switch.
  bool active() const { return active_; }
  void setActive(bool active);
  // Whether it and every object above it are active.
  bool shown() const { return shown_; }
  // Whether it goes at the end of this frame.
  bool doomed() const { return doomed_; }

  Object* parent() const { return parent_; }
  const std::vector<Object*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Object& child(int index) const;
  Object& addChild(std::string name);
  // Keeps the world position, rotation and scale.
  void setParent(Object* parent);
  // Whether this is `other` or lies below it.
  bool isWithin(const Object& other) const;
  // The names from the top down to this object, parted by slashes.
  std::string path() const;

  // The object at a path below this one, shown or not; null if there is none.
  Object* findBelow(std::string_view path) const;
  // The same for an object that must be there.
  Object& below(std::string_view path) const;

  // Calls `visit` for every object below this one, depth first in child order.
  template <class Visit>
  void forEachDescendant(const Visit& visit) const {
    for (Object* child : children_) {
      visit(*child);
      child->forEachDescendant(visit);
    }
  }

  template <class T, class... Arguments>
  T& add(Arguments&&... arguments) {
    return static_cast<T&>(attach(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
  }

  // Null if it has no such component.
  template <class T>
  T* find() const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  // The same for a component that must be there.
  template <class T>
  T& get() const {
    if (T* match = find<T>()) return *match;
    throw StepError("Missing component " + typeName<T>() + " on " + inQuotes(name_));
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class World;

  Component& attach(std::unique_ptr<Component> component);
  void leaveParent();
  void refreshShown();

  World& world_;
  std::string name_;
  Object* parent_;
  std::vector<Object*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool active_ = true;
  bool shown_ = true;
  bool kept_ = false;
  bool doomed_ = false;
};

}  // namespace tenon
