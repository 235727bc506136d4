#include "content/sounds/sounds.h"

#include <array>

#include "content/sounds/effects.h"
#include "content/sounds/title_music.h"

namespace tenon {
namespace {

// As loud as they can be: at volume 1.2, the effects that overlap in play just leave room for the music at 0.3.
constexpr float kEffectPeak = 0.335f;
constexpr float kTapPeak = 0.298f;
constexpr float kMusicPeak = 0.78f;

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
