/*
 * Hangs a scroll bar on the tray and keeps it in step with the tray's x position. The builder
 * works out the thumb's width and how far it can travel, and the component turns the tray's
 * position into a share of that travel on each frame. It looks up the thumb and the arrows by
 * name, so the names must agree in both places.
 */
#include "content/stage/tray_scroll_bar.h"

#include "content/style/theme.h"
#include "content/style/widget.h"
#include "game/board/tray_scroll.h"

namespace tenon {
namespace {

constexpr Vec2 kTrackSize{120.f, 6.f};
constexpr float kTrayInView = 5.4f;  // three columns, in world units

// The thumb follows the tray, and the arrow on a side lights up while there is more to see there.
class ScrollBar : public Component {
 public:
  ScrollBar(Object& tray, float lowest, float travel) : tray_(tray), lowest_(lowest), travel_(travel) {}

  void everyFrame() override {
    const float share = tray_->position().x / lowest_;
    // Share 0 puts the thumb at the left end of its travel and share 1 at the right.
    object().below("Thumb").setLocalPosition({(share - 0.5f) * travel_, 0.f, 0.f});
    light("Left", share > kNearEnd);
    light("Right", share < 1.f - kNearEnd);
  }

 private:
  static constexpr float kNearEnd = 0.15f;

  void light(std::string_view arrow, bool lit) {
    object().below(arrow).get<Image>().color = lit ? theme::kAccent : theme::kControl;
  }

  Ref<Object> tray_;
  float lowest_;
  float travel_;
};

}  // namespace

void addTrayScrollBar(Object& tray, int panelCount) {
  const Widget canvas = Widget::canvas(tray.addChild("ScrollBar"), theme::kMenuFrame, theme::kMenu);
  const float lowest = TrayScroll::lowerLimit(panelCount);
  canvas.object().setActive(lowest < 0.f);

  // The limit is negative, so subtracting it gives the whole width of the content. At -5.4 half of
  // it is in view, and the thumb is 60 wide with 60 left to travel.
  const float thumbWidth = kTrackSize.x * kTrayInView / (kTrayInView - lowest);
  const Widget track = canvas.child("Track", {0, -258}, kTrackSize).pill(theme::kCard);
  track.child("Thumb", {}, {thumbWidth, kTrackSize.y}).pill(theme::kMuted);
  track.child("Left", {-78, 0}, {18, 18}).icon(Shape::kChevronLeft, theme::kControl);
  track.child("Right", {78, 0}, {18, 18}).icon(Shape::kChevronRight, theme::kControl);
  track.object().add<ScrollBar>(tray, lowest, kTrackSize.x - thumbWidth);
}

}  // namespace tenon
