/*
 * Turns the raw pointer into button presses, scrolling and clicks. `follow` tests what a press
 * meets once, at its start, and works with that hit until the release, which may leave a button in
 * `clicked_` for `click` to run later in the frame.
 */
#include "engine/ui/gesture.h"

#include <utility>

#include "engine/ui/placement.h"

namespace tenon {
namespace {

// Within a scroll view, a press that strays by more logical pixels than this is a drag.
constexpr float kTapSlop = 10.f;

}  // namespace

Pointer Gesture::follow(const Pointer& pointer) {
  if (pointer.pressed) begin(pointer.position);
  if (hit_.scrollView) scroll(pointer.position);
  if (hit_.button) hit_.button->held = hit_.area.contains(pointer.position);
  // Read before `end`, which clears the hit.
  const bool taken = hit_.takesPointer;
  if (pointer.released) end(pointer);
  return taken ? Pointer{.position = world_.pointer().position} : pointer;
}

void Gesture::click() {
  const Ref<Button> button = std::exchange(clicked_, {});
  if (button && button->object().shown()) attempt(world_.services().log, button->handler);
}

void Gesture::begin(Vec2 position) {
  hit_ = hitTest(world_, position);
  start_ = last_ = position;
  scrolling_ = false;
  if (!hit_.scrollView) return;
  // The speed must be asked for before `grab` sets it to zero.
  if (hit_.scrollView->rushing()) dropButton();
  hit_.scrollView->grab();
}

void Gesture::scroll(Vec2 position) {
  scrolling_ |= glm::distance(position, start_) > kTapSlop;
  if (!scrolling_) return;
  dropButton();
  // `last_` stands still until the slop is passed, so no travel is lost: from 100 through 106 to
  // 112, the first scroll is 12 pixels, or 6 units at scale 2.
  const float rise = position.y - std::exchange(last_, position).y;
  hit_.scrollView->drag(rise / placementOf(hit_.scrollView->object()).scale.y);
}

void Gesture::end(const Pointer& pointer) {
  const Ref<Button> pressed = hit_.button;
  dropButton();
  // A dialog may have opened over the button since the press.
  if (pressed && !pointer.cancelled && hitTest(world_, pointer.position).button == pressed) clicked_ = pressed;
  if (hit_.scrollView) hit_.scrollView->letGo();
  hit_ = {};
}

void Gesture::dropButton() {
  if (hit_.button) hit_.button->held = false;
  hit_.button = {};
}

}  // namespace tenon
