// Time passes only in frames, at the same rate on every display.
#pragma once

namespace tenon {

inline constexpr int kFramesPerSecond = 60;

constexpr int framesIn(float seconds) { return static_cast<int>(seconds * kFramesPerSecond); }

}  // namespace tenon
