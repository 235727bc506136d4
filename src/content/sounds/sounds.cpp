#include "content/sounds/sounds.h"

#include <array>

#include "content/sounds/effects.h"
#include "content/sounds/title_music.h"

namespace tenon {
namespace {

// Even if four effects at volume 1.2 and the music at 0.3 all peak together, the sum stays below full scale.
constexpr float kEffectPeak = 0.18f;
constexpr float kTapPeak = 0.16f;
constexpr float kMusicPeak = 0.42f;

using Kind = AudioClip::Kind;

constexpr std::array kEffects{
    AudioClip{Kind::kEffect, 0, kPickUpSeconds, [] { return pickUpSound().samples(kEffectPeak); }},
    AudioClip{Kind::kEffect, 1, kDropSeconds, [] { return dropSound().samples(kEffectPeak); }},
    AudioClip{Kind::kEffect, 2, kTapSeconds, [] { return tapSound().samples(kTapPeak); }},
    AudioClip{Kind::kEffect, 3, kClearSeconds, [] { return clearSound().samples(kEffectPeak); }},
};

constexpr AudioClip kTitleMusic{Kind::kMusic, 0, kTitleMusicSeconds, [] { return titleMusic().samples(kMusicPeak); }};

}  // namespace

std::vector<const AudioClip*> effectClips() {
  std::vector<const AudioClip*> clips;
  clips.reserve(kEffects.size());
  for (const AudioClip& clip : kEffects) clips.push_back(&clip);
  return clips;
}

std::vector<const AudioClip*> musicClips() { return {&kTitleMusic}; }

}  // namespace tenon
