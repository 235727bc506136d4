/*
 * Holds the objects of a run and puts off the changes that would upset a frame in progress.
 * Destroying an object and asking for a scene only leave marks, which `removeDoomed` and
 * `loadRequestedScene` act on later. `objects_` owns, while `components_` merely points into what
 * the objects hold, so the two must be cleared in step. Both stay oldest first, which the searches
 * rely on.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace tenon {

World::World(Services services, SceneCatalog scenes)
    : services_(services), scenes_(std::move(scenes)), lifeCycle_(services.log) {}

void World::loadScene(std::string name) {
  // The name is looked up at once, so an unknown one leaves an earlier request standing, while a
  // second known one replaces it.
  if (SceneBuilder build = scenes_(name)) {
    requestedScene_ = {std::move(name), std::move(build)};
  } else {
    services_.log.error("Unknown scene " + inQuotes(name));
  }
}

Object& World::create(std::string name, Object* parent) {
  return *objects_.emplace_back(std::make_unique<Object>(*this, std::move(name), parent));
}

Object& World::instantiate(const Object& original, Vec3 position, Quat rotation) {
  Object& copy = copyUnder(original, nullptr);
  copy.setLocalPosition(position);
  copy.setLocalRotation(rotation);
  return copy;
}

void World::destroy(Object& object) {
  object.doomed_ = true;
  object.forEachDescendant([](Object& descendant) { descendant.doomed_ = true; });
  anyDoomed_ = true;
}

Object* World::find(std::string_view path) const {
  // For "A/B/C", `first` is "A" and `findBelow` gets "B/C". Without a slash, `first` is the whole
  // path.
  const std::size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  for (const auto& object : objects_) {
    if (object->name() != first) continue;
    Object* found = slash == std::string_view::npos ? object.get() : object->findBelow(path.substr(slash + 1));
    // A namesake that is hidden, or lacks the rest of the path, does not end the search.
    if (found && found->shown()) return found;
  }
  return nullptr;
}

Object& World::require(std::string_view path) const {
  if (Object* found = find(path)) return *found;
  throw StepError("Missing object " + inQuotes(path));
}

std::vector<Object*> World::findTagged(std::string_view tag) const {
  std::vector<Object*> found;
  for (const auto& object : objects_) {
    if (object->shown() && object->tag == tag) found.push_back(object.get());
  }
  return found;
}

void World::enrol(Component& component) {
  components_.push_back(&component);
  lifeCycle_.enrol(component);
  // One step of the counter both outdates the lists that `all` has cached and gives the component
  // a serial higher than any before it.
  component.serial_ = ++revision_;
}

Object& World::copyUnder(const Object& original, Object* parent) {
  Object& copy = create(original.name(), parent);
  copy.tag = original.tag;
  copy.layer = original.layer;
  copy.setActive(original.active());
  copy.setLocalPosition(original.localPosition());
  copy.setLocalRotation(original.localRotation());
  copy.setLocalScale(original.localScale());
  for (const auto& component : original.components()) copy.attach(component->copy());
  for (const Object* child : original.children()) copyUnder(*child, &copy);
  return copy;
}

void World::removeDoomed() {
  // The flag is cleared first, so a `destroy` called while objects go is kept for the next pass.
  if (!std::exchange(anyDoomed_, false)) return;
  // A doomed object may have been given children since, and those go with it.
  for (const auto& object : objects_) {
    if (object->doomed()) object->forEachDescendant([](Object& descendant) { descendant.doomed_ = true; });
  }
  for (const auto& object : objects_) {
    // Only the top of a doomed branch has a surviving parent to leave; the rest go along with
    // their own parents.
    if (object->doomed() && object->parent() && !object->parent()->doomed()) object->leaveParent();
  }
  lifeCycle_.forgetDoomed();
  std::erase_if(components_, [](const Component* component) { return component->object().doomed(); });
  ++revision_;

  // They go only once the world is in order again, since a component may turn to it as it goes.
  const auto firstDoomed =
      std::stable_partition(objects_.begin(), objects_.end(), [](const auto& object) { return !object->doomed(); });
  // Taken out of `objects_` here, the objects are destroyed when `gone` leaves scope, after the
  // erase below.
  const std::vector<std::unique_ptr<Object>> gone(std::move_iterator{firstDoomed}, std::move_iterator{objects_.end()});
  objects_.erase(firstDoomed, objects_.end());
}

bool World::loadRequestedScene() {
  if (!requestedScene_) return false;
  for (const auto& object : objects_) {
    if (!object->parent() && !object->kept_) destroy(*object);
  }
  removeDoomed();

  // The request is emptied before the builder runs, so a scene that the builder itself asks for is
  // not wiped out.
  const SceneRequest request = std::move(*requestedScene_);
  requestedScene_.reset();
  sceneName_ = request.name;
  attempt(services_.log, [&] { request.build(*this); });
  lifeCycle_.runCreationSteps();
  return true;
}

}  // namespace tenon
