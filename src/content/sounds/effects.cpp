#include "content/sounds/effects.h"

namespace tenon {

// Two light notes, upwards.
Track pickUpSound() {
  Track track(kPickUpSeconds, Track::Ending::kFade);
  track.strike(kDampedMarimba, kD5, 0.f, 0.7f);
  track.strike(kDampedMarimba, kG5, 0.05f);
  return track;
}

// A joint going home: it touches, then seats with a lower knock.
Track dropSound() {
  Track track(kDropSeconds, Track::Ending::kFade);
  track.strike(kWoodBlock, kC5, 0.f, 0.6f);
  track.strike(kWoodBlock, kG4, 0.04f);
  track.strike(kDampedMarimba, kC4, 0.04f, 0.8f);
  return track;
}

Track tapSound() {
  Track track(kTapSeconds, Track::Ending::kFade);
  track.strike(kWoodBlock, kA5, 0.f);
  return track;
}

// A run up the bars that lands on a chord.
Track clearSound() {
  constexpr float kStep = 0.085f;
  Track track(kClearSeconds, Track::Ending::kFade);
  float at = 0.f;
  for (const Note note : {kG4, kC5, kE5, kG5, kA5}) {
    track.strike(kMarimba, note, at);
    at += kStep;
  }
  for (const Note note : {kC4, kE5, kG5, kE6}) track.strike(kMarimba, note, at + kStep, 0.45f);
  track.strike(kMarimba, kC6, at + kStep);
  track.echo(3 * kStep, 0.2f);
  return track;
}

}  // namespace tenon
