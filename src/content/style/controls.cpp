/*
 * Puts together the shared controls from chained widget calls, each adding children to the widget
 * it is handed. The buttons come back without a handler, so a caller can chain its own `onTap`, as
 * the header does for its back button. Positions are relative to the parent's centre, and pieces
 * that overlap are made from back to front.
 */
#include "content/style/controls.h"

#include "engine/scene/world.h"

namespace tenon {
namespace {

constexpr Vec2 kMainButtonSize{212.f, 52.f};
constexpr float kCardRadius = 24.f;

Widget disc(Widget parent, std::string name, Vec2 position, float diameter, Shape icon) {
  const Widget button = parent.child(std::move(name), position, Vec2{diameter}).pill(theme::kControl);
  button.child("Icon", {}, Vec2{diameter / 2.f}).icon(icon, theme::kText);
  return button;
}

}  // namespace

Widget menuCanvas(World& world) { return Widget::canvas(world.create("Canvas"), theme::kMenuFrame, theme::kMenu); }

Widget mainButton(Widget parent, std::string name, Vec2 position, Shape icon, const std::string& label) {
  const Widget button = parent.child(std::move(name), position, kMainButtonSize);
  // As large as the face but 4 units lower, so that only a dark rim shows beneath it. It has to be
  // made before the face, which would otherwise be covered.
  button.child("Edge", {0, -4}, kMainButtonSize).pill(theme::kAccent.darkened(0.72f));
  button.child("Face", {}, kMainButtonSize).pill(theme::kAccent);
  button.child("Icon", {-76, 0}, {22, 22}).icon(icon, theme::kInk);
  button.child("Label", {4, 0}).text(label, 21, theme::kInk);
  return button;
}

Widget roundButton(Widget parent, std::string name, Vec2 position, Shape icon, const std::string& caption) {
  const Widget button = disc(parent, std::move(name), position, 48, icon);
  button.child("Caption", {0, -36}).text(caption, 12, theme::kMuted);
  return button;
}

Widget cornerButton(Widget parent, std::string name, Vec2 position, Shape icon) {
  return disc(parent, std::move(name), position, 36, icon);
}

Widget menuHeader(Widget canvas, const std::string& title, std::string line, std::string back, Handler goBack) {
  const Widget header = canvas.child("header", {0, theme::kHeaderY}, {500, theme::kHeaderHeight});
  header.pinned(kTopEdge).stretched(kAcross).plate(theme::kBar).shield();
  // Centred on the bar's lower edge, 30 units below its middle.
  header.child(std::move(line), {0, -theme::kHeaderHeight / 2}, {800, 2}).plate(theme::kControl);
  header.child("Text").text(title, 22, theme::kText);
  // The disc's radius is 18, so its left side lies 144 units from the centre, 16 short of the edge
  // of a frame 320 wide.
  cornerButton(header, std::move(back), {-126, 0}, Shape::kChevronLeft).onTap(std::move(goBack));
  return header;
}

Widget dialog(Widget canvas, Vec2 position, Vec2 size) {
  // The shield belongs to the scrim and stops taps on buttons behind it; only the panel is solid,
  // which leaves the board beside it playable.
  canvas.child("Scrim", {}, theme::kMenuFrame + 2.f).stretched(kAllOver).plate(theme::kScrim).shield();
  canvas.child("Shadow", position + Vec2{0, -6}, size).plate(theme::kShadow, kCardRadius).softened(28);
  return canvas.child("Panel", position, size).plate(theme::kCard, kCardRadius).solid();
}

void hintCounter(Widget parent, Vec2 position) {
  parent.child("lightimage", position + Vec2{-15, 0}, {21, 21}).icon(Shape::kBulb, theme::kText);
  parent.child("HintNum", position + Vec2{12, 0}).child("HintNumText").text("0", 17, theme::kAccent);
}

}  // namespace tenon
