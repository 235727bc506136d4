#include "content/sounds/title_music.h"

#include <array>

namespace tenon {
namespace {

constexpr int kBars = 8;
constexpr int kEighthsPerBar = 8;
constexpr float kEighth = kTitleMusicSeconds / (kBars * kEighthsPerBar);

struct Chord {
  Note bass;
  std::array<Note, 3> tones;
};

constexpr std::array<Chord, kBars> kChords{{
    {kC3, {kG3, kD4, kE4}},  // C add 9
    {kE3, {kB3, kD4, kG4}},  // E minor 7
    {kF3, {kC4, kE4, kA4}},  // F major 7
    {kG3, {kC4, kD4, kG4}},  // G sus 4
    {kA3, {kC4, kE4, kG4}},  // A minor 7
    {kF3, {kA3, kC4, kG4}},  // F add 9
    {kD3, {kA3, kC4, kF4}},  // D minor 7
    {kG3, {kB3, kD4, kA4}},  // G add 9
}};

// How every bar breaks its chord.
struct Stroke {
  int eighth;
  std::size_t tone;
  float level;
};

constexpr std::array<Stroke, 5> kBrokenChord{
    {{1, 0, 0.36f}, {2, 1, 0.42f}, {3, 2, 0.46f}, {5, 1, 0.3f}, {6, 2, 0.34f}}};

struct MelodyNote {
  int bar;
  int eighth;
  Note note;
  float level;
};

// A question of four bars, and its answer.
// clang-format off
constexpr std::array<MelodyNote, 19> kMelody{{
    {0, 0, kE5, 0.7f},  {0, 4, kG5, 0.6f},  {0, 7, kE5, 0.45f},
    {1, 0, kD5, 0.7f},  {1, 4, kB4, 0.5f},
    {2, 0, kC5, 0.65f}, {2, 4, kE5, 0.6f},  {2, 7, kC5, 0.45f},
    {3, 0, kD5, 0.65f},
    {4, 0, kE5, 0.7f},  {4, 4, kA5, 0.55f}, {4, 7, kG5, 0.45f},
    {5, 0, kE5, 0.65f}, {5, 4, kC5, 0.55f},
    {6, 0, kD5, 0.6f},  {6, 4, kA4, 0.55f}, {6, 7, kC5, 0.45f},
    {7, 0, kB4, 0.6f},  {7, 4, kD5, 0.4f},
}};
// clang-format on

constexpr float kBassLevel = 0.45f;
// The tune comes just after the bass, as two hands would play it.
constexpr float kMelodyLag = 0.02f;

float timeOf(int bar, int eighth) { return static_cast<float>(bar * kEighthsPerBar + eighth) * kEighth; }

void accompany(Track& track, int bar) {
  const Chord& chord = kChords[bar];
  track.strike(kBassMarimba, chord.bass, timeOf(bar, 0), kBassLevel);
  for (const Stroke& stroke : kBrokenChord) {
    track.strike(kSoftMarimba, chord.tones[stroke.tone], timeOf(bar, stroke.eighth), stroke.level);
  }
}

}  // namespace

Track titleMusic() {
  Track track(kTitleMusicSeconds, Track::Ending::kLoop);
  for (int bar = 0; bar < kBars; ++bar) accompany(track, bar);
  for (const MelodyNote& tune : kMelody) {
    track.strike(kSoftMarimba, tune.note, timeOf(tune.bar, tune.eighth) + kMelodyLag, tune.level);
  }
  track.echo(1.5f * kEighth, 0.2f);
  return track;
}

}  // namespace tenon
