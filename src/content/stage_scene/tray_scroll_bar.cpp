/*
 * Builds a pill-shaped track with a thumb on a canvas of its own under the tray, and moves the
 * thumb each frame by the tray's position. Thumb width and travel are computed once from the panel
 * count.
 */
#include "content/stage_scene/tray_scroll_bar.h"

#include "content/style/theme.h"
#include "content/style/widget.h"
#include "game/board/tray_scroll.h"

namespace tenon {
namespace {

constexpr Vec2 kTrackSize{96.f, 4.f};
constexpr float kTrayInView = 5.4f;  // three columns, in world units

class Thumb : public Component {
 public:
  Thumb(Object& tray, float lowest, float travel) : tray_(tray), lowest_(lowest), travel_(travel) {}

  void everyFrame() override {
    // 0 at the start, 1 at the lower limit. With a limit of -2.7 and a travel of 32, a tray at
    // -1.35 gives 0.5, so the thumb stands at 0, midway between -16 and 16.
    const float share = tray_->position().x / lowest_;
    object().setLocalPosition({(share - 0.5f) * travel_, 0.f, 0.f});
  }

 private:
  Ref<Object> tray_;
  float lowest_;
  float travel_;
};

}  // namespace

void addTrayScrollBar(Object& tray, int panelCount) {
  const Widget canvas = Widget::canvas(tray.addChild("ScrollBar"), theme::kMenuFrame, theme::kMenu);
  const float lowest = TrayScroll::lowerLimit(panelCount);
  canvas.object().setActive(lowest < 0.f);

  const float thumbWidth = kTrackSize.x * kTrayInView / (kTrayInView - lowest);
  const Widget track = canvas.child("Track", {0, -250}, kTrackSize).pill(theme::kCard);
  const Widget thumb = track.child("Thumb", {}, {thumbWidth, kTrackSize.y}).pill(theme::kAccent);
  thumb.object().add<Thumb>(tray, lowest, kTrackSize.x - thumbWidth);
  canvas.child("Caption", {0, -266}).prose("Swipe for more panels", 12, theme::kMuted);
}

}  // namespace tenon
