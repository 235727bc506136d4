// Slides the tray sideways under the pointer when it holds more panels than the screen shows.
#pragma once

#include "engine/scene/object.h"

namespace tenon {

inline constexpr Vec3 kTrayHome{0.f, -2.5f, -1.82f};

class TrayScroll {
 public:
  static constexpr float underbarlimitmin = -1.8f;
  static constexpr float underbarlimitmax = 0.f;

  // The world x at which the tray of that many panels stops on its way left; 0 if it does not scroll.
  static float lowerLimit(int cubecount);

  void follow(Object& underbar, int cubecount, Vec3 undertouchpos2);
  void release() { undertouch = 0; }

 private:
  static void slide(Object& underbar, float lowest, float dx);

  int undertouch = 0;  // 1 once this press has a point to measure from
  Vec3 undertouchpos{0.f};
};

}  // namespace tenon
