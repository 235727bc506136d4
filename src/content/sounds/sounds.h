// The game's sounds. There are no recordings: each clip is synthesised when a loudspeaker first needs it.
#pragma once

#include <vector>

#include "engine/services/audio.h"

namespace tenon {

// By effect number: pick-up, drop, button tap, stage cleared.
std::vector<const AudioClip*> effectClips();
// By music number: the title music, which loops.
std::vector<const AudioClip*> musicClips();

}  // namespace tenon
