#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/placement.h"
#include "engine/ui/rect.h"

namespace tenon {
namespace {

constexpr float kGlide = 0.94f;     // the share of its speed that the content keeps from frame to frame
constexpr float kSmoothing = 0.4f;  // the weight of the latest frame in the finger's speed
constexpr float kRestingSpeed = 0.1f;
constexpr float kRushingSpeed = 4.f;

}  // namespace

void ScrollView::grab() {
  held_ = true;
  speed_ = 0.f;
}

void ScrollView::drag(float rise) {
  speed_ = glm::mix(speed_, rise, kSmoothing);
  scrollBy(rise);
}

bool ScrollView::rushing() const { return std::abs(speed_) > kRushingSpeed; }

void ScrollView::everyFrame() {
  if (held_) return;
  speed_ = std::abs(speed_) > kRestingSpeed ? speed_ * kGlide : 0.f;
  scrollBy(speed_);
}

void ScrollView::scrollBy(float rise) {
  const Placement window = placementOf(object());
  const float overhang = content_->get<Rect>().size.y * content_->localScale().y - window.size.y / window.scale.y;
  const float wanted = offset_ + rise;
  offset_ = std::clamp(wanted, 0.f, std::max(overhang, 0.f));
  if (offset_ != wanted) speed_ = 0.f;
  content_->setLocalPosition({0.f, offset_ - overhang / 2.f, 0.f});
}

}  // namespace tenon
