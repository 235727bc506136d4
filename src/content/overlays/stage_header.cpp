/*
 * Builds the strip over a stage on a canvas that starts out hidden. The strip is pinned to the
 * top, and its two buttons to the left and right edges, so they follow the screen's width. Taps go
 * to `headerbutton`; the label starts empty.
 */
#include "content/overlays/stage_header.h"

#include "content/style/controls.h"
#include "game/board/header_button.h"
#include "game/screens/main_canvas.h"

namespace tenon {

void buildStageHeader(Object& root) {
  const Widget canvas = Widget::canvas(root.addChild("MainCanvas"), theme::kMenuFrame, theme::kStageHeader).hidden();
  canvas.object().add<MainCanvas>();

  const Widget header = canvas.child("header", {0, theme::kHeaderY}).pinned(kTopEdge);
  auto& buttons = header.object().add<headerbutton>();
  header.child("LevelText").text("", 20, theme::kText);
  cornerButton(header, "PauseButton", {-128, 0}, Shape::kPause)
      .pinned(kLeftEdge)
      .solid()
      .onTap(bound("headerbutton.onpause", buttons, &headerbutton::onpause));

  const Widget hint = header.child("HintButton", {112, 0}, {68, 36}).pinned(kRightEdge).pill(theme::kControl);
  hint.solid().onTap(bound("headerbutton.hinttouch", buttons, &headerbutton::hinttouch));
  hintCounter(hint, {});
}

}  // namespace tenon
