#include "engine/ui/hit_test.h"

#include "engine/ui/placement.h"

namespace tenon {
namespace {

Area touchArea(const Placement& placement) {
  return Area::around(placement.position, glm::max(placement.size, Vec2{kSmallestTouch})).within(placement.clip);
}

}  // namespace

Hit hitTest(World& world, Vec2 point) {
  Hit hit;
  forEachPlaced(world, [&](const Object& object, const Placement& placement) {
    auto* button = object.find<Button>();
    auto* scrollView = object.find<ScrollView>();
    if (!(button || scrollView || object.find<Shield>()) || !touchArea(placement).contains(point)) return;
    if (hit.scrollView && object.isWithin(hit.scrollView->object())) scrollView = hit.scrollView.get();
    hit = {button, scrollView, touchArea(placement), placement.canvas->takesPointer};
  });
  return hit;
}

std::vector<Hit> reachableButtons(World& world) {
  std::vector<Hit> reachable;
  forEachPlaced(world, [&](const Object& object, const Placement& placement) {
    const auto* button = object.find<Button>();
    if (!button || touchArea(placement).empty()) return;
    Hit hit = hitTest(world, touchArea(placement).centre());
    if (hit.button.get() == button) reachable.push_back(std::move(hit));
  });
  return reachable;
}

}  // namespace tenon
