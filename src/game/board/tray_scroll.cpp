/*
 * Scrolls the tray sideways by the change in the touch point's x, within limits that depend on the
 * number of panels.
 */
#include "game/board/tray_scroll.h"

namespace tenon {

float TrayScroll::lowerLimit(int cubecount) {
  if (cubecount == 7 || cubecount == 8) return underbarlimitmin;
  if (cubecount == 9 || cubecount == 10) return 2.f * underbarlimitmin;
  return 0.f;
}

void TrayScroll::follow(Object& underbar, int cubecount, Vec3 undertouchpos2) {
  const float undermovedistance = undertouchpos2.x - undertouchpos.x;
  undertouchpos = undertouchpos2;
  const float lowest = lowerLimit(cubecount);
  // The first call just records the touch point, since a difference from an old one would make the
  // tray jump.
  if (undertouch == 1 && lowest < underbarlimitmax) slide(underbar, lowest, undermovedistance);
  undertouch = 1;
}

// A move that would reach a limit is dropped whole.
void TrayScroll::slide(Object& underbar, float lowest, float dx) {
  const float x = underbar.position().x;
  if (lowest < x + dx && x + dx < underbarlimitmax) {
    underbar.moveBy({dx, 0.f, 0.f});
  } else if (x < lowest || x > underbarlimitmax) {
    // A tray already beyond a limit is brought back to the nearest one.
    underbar.setPosition({glm::clamp(x, lowest, underbarlimitmax), kTrayHome.y, kTrayHome.z});
  }
}

}  // namespace tenon
