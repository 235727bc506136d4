// Turns the ticks of any display into sixty game frames a second.
#pragma once

#include <optional>

namespace tenon {

class FramePacer {
 public:
  // A device that needs more than this in one tick plays slower instead of falling ever further behind.
  static constexpr int kMostFrames = 4;

  // How many frames to run at this tick. `seconds` is the time now, on any steady clock.
  int framesDue(double seconds);
  // Forgets the time that has passed: the next tick runs one frame. A long gap between ticks does the same.
  void reset() { *this = {}; }

 private:
  [[nodiscard]] int inRhythm(double elapsedFrames) const;

  std::optional<double> lastTick_;
  double owed_ = 0.;  // frames by which the game is behind the clock
  int lastDue_ = 1;
};

}  // namespace tenon
