// Follows which colliders each trigger volume touches, and runs the contact steps: enter, stay, exit.
#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/world.h"

namespace tenon {

class Contacts {
 public:
  explicit Contacts(World& world) : world_(world) {}

  void step();

 private:
  struct Volume {
    const Collider* collider;
    TurnedBox box;
    float radius;
  };
  struct Contact {
    Ref<const Collider> trigger;
    Ref<const Collider> other;
    std::pair<std::uint64_t, std::uint64_t> serials;

    bool operator<(const Contact& rival) const { return serials < rival.serials; }
  };
  using ContactStep = void (Component::*)(Object&);

  void gatherVolumes();
  void findContacts();
  void tell(const Contact& contact, ContactStep step);

  World& world_;
  std::vector<Volume> volumes_;
  // Both are in order, since colliders are visited oldest first.
  std::vector<Contact> current_;
  std::vector<Contact> previous_;
};

}  // namespace tenon
