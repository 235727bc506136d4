// All the objects of one run of the game: those of the active scene, and those kept across scene loads.
#pragma once

#include <functional>
#include <optional>

#include "engine/scene/life_cycle.h"
#include "engine/scene/object.h"
#include "engine/scene/tasks.h"
#include "engine/scene/type_slots.h"

namespace tenon {

using SceneBuilder = std::function<void(World&)>;
// Gives the builder of the scene with that name, or an empty one.
using SceneCatalog = std::function<SceneBuilder(std::string_view name)>;

class World {
 public:
  World(Services services, SceneCatalog scenes);
  World(const World&) = delete;

  const Services& services() const { return services_; }
  const Pointer& pointer() const { return pointer_; }
  Tasks& tasks() { return tasks_; }

  // The static fields of a class, gathered in a struct. They last as long as this run, and the next starts afresh.
  template <class Fields>
  Fields& statics() {
    return slots_.get<Fields>();
  }

  const std::string& sceneName() const { return sceneName_; }
  bool hasScene(std::string_view name) const { return scenes_(name) != nullptr; }
  // Takes effect at the end of the frame. An unknown name is an error line, and the active scene stays.
  void loadScene(std::string name);

  Object& create(std::string name, Object* parent = nullptr);
  // A top-level copy of `original` and all below it. Its steps begin in the next frame.
  Object& instantiate(const Object& original, Vec3 position, Quat rotation);
  // The object and all below it take no more steps, and go at the end of the frame.
  void destroy(Object& object);
  // Lets a top-level object and all below it outlive scene loads.
  void keep(Object& object) { object.kept_ = true; }

  // The oldest shown object with that name, or at that path of names; null if there is none.
  Object* find(std::string_view path) const;
  // The same for an object that must be there.
  Object& require(std::string_view path) const;
  // The shown objects with that tag.
  std::vector<Object*> findTagged(std::string_view tag) const;

  // The oldest component of a class on a shown object; null if there is none.
  template <class T>
  T* findComponent() {
    for (T* component : all<T>()) {
      if (component->object().shown()) return component;
    }
    return nullptr;
  }

  // Every component of a class, shown or not, oldest first. Valid until a component is added or goes.
  template <class T>
  const std::vector<T*>& all() {
    auto& census = slots_.get<Census<T>>();
    if (census.revision == revision_) return census.members;
    census.revision = revision_;
    census.members.clear();
    for (Component* component : components_) {
      if (auto* member = dynamic_cast<T*>(component)) census.members.push_back(member);
    }
    return census.members;
  }

  int objectCount() const { return static_cast<int>(objects_.size()); }

 private:
  friend class Engine;
  friend class Object;

  struct SceneRequest {
    std::string name;
    SceneBuilder build;
  };

  template <class T>
  struct Census {
    std::uint64_t revision = 0;
    std::vector<T*> members;
  };

  void enrol(Component& component);
  Object& copyUnder(const Object& original, Object* parent);
  void removeDoomed();
  // Tells whether a scene was waiting to be loaded.
  bool loadRequestedScene();

  Services services_;
  SceneCatalog scenes_;
  Pointer pointer_;
  Tasks tasks_;
  LifeCycle lifeCycle_;
  TypeSlots slots_;

  std::string sceneName_;
  std::optional<SceneRequest> requestedScene_;

  std::vector<std::unique_ptr<Object>> objects_;  // oldest first
  std::vector<Component*> components_;            // oldest first
  std::uint64_t revision_ = 0;                    // counts the changes to `components_`
  bool anyDoomed_ = false;
};

}  // namespace tenon
