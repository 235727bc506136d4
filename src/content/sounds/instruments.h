// What the sounds are played on. A struck bar rings in a few modes at once, and the high ones die first.
#pragma once

#include <array>

namespace tenon {

struct Mode {
  float ratio;  // of the note's frequency
  float level;
  float decay;  // seconds in which it falls to 1/e
};

struct Instrument {
  float attack;  // seconds; a softer mallet takes longer
  std::array<Mode, 3> modes;
};

// A marimba's bars are carved so that the overtones lie two octaves, and three octaves and a third, above the note.
inline constexpr Instrument kMarimba{0.002f, {{{1.f, 1.f, 0.26f}, {4.f, 0.2f, 0.06f}, {10.f, 0.04f, 0.015f}}}};
inline constexpr Instrument kSoftMarimba{0.006f, {{{1.f, 1.f, 0.42f}, {4.f, 0.1f, 0.09f}, {10.f, 0.01f, 0.02f}}}};
inline constexpr Instrument kDampedMarimba{0.001f, {{{1.f, 1.f, 0.045f}, {4.f, 0.2f, 0.015f}, {10.f, 0.04f, 0.005f}}}};
// Its octave and twelfth let a phone's small loudspeaker suggest a note that it cannot play.
inline constexpr Instrument kBassMarimba{0.012f, {{{1.f, 1.f, 0.9f}, {2.f, 0.35f, 0.6f}, {3.f, 0.12f, 0.3f}}}};
// An uncarved block: overtones out of tune with the note make a knock.
inline constexpr Instrument kWoodBlock{0.0004f, {{{1.f, 1.f, 0.022f}, {2.76f, 0.5f, 0.011f}, {5.4f, 0.2f, 0.005f}}}};

// The notes in use, all of C major, as MIDI numbers them.
// clang-format off
enum Note {
  kC3 = 48, kD3 = 50, kE3 = 52, kF3 = 53, kG3 = 55, kA3 = 57, kB3 = 59,
  kC4 = 60, kD4 = 62, kE4 = 64, kF4 = 65, kG4 = 67, kA4 = 69, kB4 = 71,
  kC5 = 72, kD5 = 74, kE5 = 76, kG5 = 79, kA5 = 81,
  kC6 = 84, kE6 = 88,
};
// clang-format on

}  // namespace tenon
