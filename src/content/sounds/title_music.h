// The music: eight slow bars for marimba that lead back into themselves. It plays on through the stages, so it keeps
// to soft mallets and leaves room to think.
#pragma once

#include "content/sounds/track.h"

namespace tenon {

inline constexpr float kTitleMusicSeconds = 30.f;

Track titleMusic();

}  // namespace tenon
