// The four effects: wood on wood, in the key of the music.
#pragma once

#include "content/sounds/track.h"

namespace tenon {

inline constexpr float kPickUpSeconds = 0.25f;
inline constexpr float kDropSeconds = 0.25f;
inline constexpr float kTapSeconds = 0.12f;
inline constexpr float kClearSeconds = 1.8f;

Track pickUpSound();
Track dropSound();
Track tapSound();
Track clearSound();

}  // namespace tenon
