#include "host/common/frame_pacer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/time.h"

namespace tenon {
namespace {

constexpr double kPauseSeconds = 0.5;
// A tick shorter than this many frames comes from a display faster than the game.
constexpr double kShortTick = 0.65;

}  // namespace

// Dividing time by the length of a frame would turn jitter into stutter: no frame at one tick, two at the next. So the
// display's rhythm decides, and the clock overrules it only when the game would be a whole frame off.
int FramePacer::framesDue(double seconds) {
  if (lastTick_ && seconds - *lastTick_ > kPauseSeconds) reset();
  const std::optional<double> before = std::exchange(lastTick_, seconds);
  if (!before) return 1;

  const double elapsed = std::clamp((seconds - *before) * kFramesPerSecond, 0., double{kMostFrames});
  owed_ += elapsed;
  const int nearClock = std::clamp(inRhythm(elapsed), static_cast<int>(std::floor(owed_)),  //
                                   static_cast<int>(std::ceil(owed_)));
  lastDue_ = std::clamp(nearClock, 0, kMostFrames);
  owed_ -= lastDue_;
  return lastDue_;
}

int FramePacer::inRhythm(double elapsedFrames) const {
  if (elapsedFrames < kShortTick) return lastDue_ == 0 ? 1 : 0;
  return static_cast<int>(std::lround(elapsedFrames));
}

}  // namespace tenon
