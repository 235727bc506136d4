/*
 * Rebuilds the list of touching pairs in each step and compares it with the previous one to tell
 * triggers what began, lasts or ended. Boxes are gathered once, then each trigger is tested
 * against them. Only the trigger's side of a contact is told.
 */
#include "engine/physics/contacts.h"

#include <algorithm>

namespace tenon {
namespace {

bool canTouch(const Object& object) { return object.shown() && !object.doomed() && object.layer != kNoContactLayer; }

}  // namespace

void Contacts::step() {
  previous_.swap(current_);
  gatherVolumes();
  findContacts();

  const auto holds = [](const std::vector<Contact>& contacts, const Contact& wanted) {
    // Contacts compare by serial numbers, not pointers, so the search still works when a collider
    // in the older list is gone.
    return std::binary_search(contacts.begin(), contacts.end(), wanted);
  };
  for (const Contact& contact : current_) {
    if (!holds(previous_, contact)) tell(contact, &Component::contactEnter);
  }
  // A new contact gets its stay step in the same frame as its enter step.
  for (const Contact& contact : current_) tell(contact, &Component::contactStay);
  for (const Contact& contact : previous_) {
    // What went with its scene leaves without a word.
    if (contact.trigger && contact.other && !holds(current_, contact)) tell(contact, &Component::contactExit);
  }
}

void Contacts::gatherVolumes() {
  volumes_.clear();
  for (const Collider* collider : world_.all<Collider>()) {
    if (!canTouch(collider->object())) continue;
    const TurnedBox box = collider->box();
    volumes_.push_back({collider, box, glm::length(box.halfSize)});
  }
}

void Contacts::findContacts() {
  current_.clear();
  for (const Trigger* trigger : world_.all<Trigger>()) {
    if (!canTouch(trigger->object())) continue;
    const TurnedBox box = trigger->box();
    const float radius = glm::length(box.halfSize);
    for (const Volume& other : volumes_) {
      // A cheap test by bounding spheres: two unit cubes have radii of about 0.87, so centres 1.8
      // apart need no exact test.
      if (glm::distance(box.centre, other.box.centre) > radius + other.radius) continue;
      if (other.collider->object().isWithin(trigger->object()) || !overlap(box, other.box)) continue;
      current_.push_back({trigger, other.collider, {trigger->serial(), other.collider->serial()}});
    }
  }
}

void Contacts::tell(const Contact& contact, ContactStep step) {
  // The count is taken before the loop, so a component that a step adds is not told of this
  // contact. Each call is attempted on its own, so one fault does not silence the rest.
  const auto& components = contact.trigger->object().components();
  // NOLINTNEXTLINE(modernize-loop-convert): by index, since a step may add a component.
  for (std::size_t i = 0, count = components.size(); i < count; ++i) {
    attempt(world_.services().log, [&] { (*components[i].*step)(contact.other->object()); });
  }
}

}  // namespace tenon
