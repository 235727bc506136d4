/*
 * Keeps the object tree consistent as it changes. A link is held in the parent's child list, in
 * the object and in its transform, so the constructor and setParent update all three before they
 * refresh the cached shown flag. Children are only pointed at, while components are owned.
 */
#include "engine/scene/object.h"

#include "engine/scene/world.h"

namespace tenon {

Object::Object(World& world, std::string name, Object* parent)
    : world_(world), name_(std::move(name)), parent_(parent) {
  if (parent) parent->children_.push_back(this);
  // A new object keeps its default local values, so it starts at its parent's place.
  placeUnder(parent);
  refreshShown();
}

void Object::setActive(bool active) {
  active_ = active;
  refreshShown();
}

Object& Object::child(int index) const {
  if (index < 0 || index >= childCount()) {
    throw StepError("Missing child " + std::to_string(index) + " of " + inQuotes(name_));
  }
  return *children_[index];
}

Object& Object::addChild(std::string name) { return world_.create(std::move(name), this); }

void Object::setParent(Object* parent) {
  // An object counts as within itself, so this refuses both itself and its descendants. Either
  // would close a loop that path() and isWithin() would climb without end.
  if (parent && parent->isWithin(*this)) throw StepError(inQuotes(name_) + " cannot be put below itself");
  // Must come while parent_ still names the old parent, whose list is to be cleared of this
  // object.
  leaveParent();
  parent_ = parent;
  if (parent) parent->children_.push_back(this);
  moveUnder(parent);
  refreshShown();
}

bool Object::isWithin(const Object& other) const { return this == &other || (parent_ && parent_->isWithin(other)); }

std::string Object::path() const { return parent_ ? parent_->path() + '/' + name_ : name_; }

Object* Object::findBelow(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (Object* child : children_) {
    if (child->name_ != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return child;
    // Siblings may share a name, so a miss below one goes on to the next: "a/y" is found even if
    // the first "a" holds only "x".
    if (Object* found = child->findBelow(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

Object& Object::below(std::string_view path) const {
  if (Object* found = findBelow(path)) return *found;
  throw StepError("Missing object " + inQuotes(name_ + '/' + std::string{path}));
}

Component& Object::attach(std::unique_ptr<Component> component) {
  // Set before enrolling, so that the owner is known by the time a step runs.
  component->object_ = this;
  world_.enrol(*component);
  return *components_.emplace_back(std::move(component));
}

void Object::leaveParent() {
  if (parent_) std::erase(parent_->children_, this);
}

void Object::refreshShown() {
  // Relies on the parent's flag being up to date, hence the walk from the top down.
  shown_ = active_ && (!parent_ || parent_->shown_);
  for (Object* child : children_) child->refreshShown();
}

}  // namespace tenon
