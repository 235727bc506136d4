/*
 * Finds what a touch meets by walking all placed objects from back to front and letting each match
 * overwrite the one before, so the foremost wins.
 */
#include "engine/ui/hit_test.h"

#include "engine/scene/viewport.h"
#include "engine/ui/placement.h"

namespace tenon {

Hit hitTest(World& world, Vec2 point) {
  // A shield that reaches the edge of the picture also covers the margin beyond it.
  const Area viewport = viewportOf(world.services().device.screenSize());
  const Vec2 inPicture = glm::clamp(point, viewport.min, viewport.max);

  Hit hit;
  forEachPlaced(world, [&](const Object& object, const Placement& placement) {
    auto* button = object.find<Button>();
    auto* scrollView = object.find<ScrollView>();
    const bool shield = object.find<Shield>() != nullptr;
    if (!(button || scrollView || shield) || !placement.touchArea().contains(shield ? inPicture : point)) return;
    // Something inside a scroll view already met keeps that view in the hit, so a drag that begins
    // on a button can still scroll. Anything else in front replaces it.
    if (hit.scrollView && object.isWithin(hit.scrollView->object())) scrollView = hit.scrollView.get();
    hit = {button, scrollView, placement.touchArea(), placement.canvas->takesPointer};
  });
  return hit;
}

std::vector<Hit> reachableButtons(World& world) {
  std::vector<Hit> reachable;
  forEachPlaced(world, [&](const Object& object, const Placement& placement) {
    const auto* button = object.find<Button>();
    if (!button || placement.touchArea().empty()) return;
    Hit hit = hitTest(world, placement.touchArea().centre());
    // A button whose centre is covered by something else yields another hit and is left out.
    if (hit.button.get() == button) reachable.push_back(std::move(hit));
  });
  return reachable;
}

}  // namespace tenon
