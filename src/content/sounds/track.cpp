/*
 * Mixes dying sine tones into one buffer of floats and turns the result into 16-bit samples. A
 * strike becomes a set of tones, one pair for each mode of the instrument, and each is added
 * straight into the buffer. An echo copies what is there at that moment, so notes struck
 * afterwards get none. The chosen ending decides whether sound that runs past the end is cut off
 * or wraps round to the beginning.
 */
#include "content/sounds/track.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <limits>
#include <utility>

#include "engine/services/audio.h"

namespace tenon {
namespace {

constexpr double kInaudible = 2e-4;
constexpr int kFadeShare = 5;  // the last fifth

std::size_t samplesIn(double seconds) { return static_cast<std::size_t>(std::lround(seconds * kSampleRate)); }

// Twelve notes double the pitch: kA4 gives 440 and kA4 + 12 gives 880.
double hertzOf(Note note) { return 440. * std::exp2((note - kA4) / 12.); }

void fadeOut(std::vector<std::int16_t>& samples) {
  const int length = static_cast<int>(samples.size()) / kFadeShare;
  auto sample = samples.rbegin();
  // Runs backwards from the last sample, which is multiplied by 0, up to a factor just under 1
  // where the untouched part ends.
  for (int left = 0; left < length; ++left, ++sample) *sample = static_cast<std::int16_t>(*sample * left / length);
}

}  // namespace

Track::Track(float seconds, Ending ending) : wave_(samplesIn(seconds)), ending_(ending) {}

void Track::strike(const Instrument& instrument, Note note, float atSeconds, float level) {
  for (const Mode& mode : instrument.modes) {
    const double hertz = hertzOf(note) * mode.ratio;
    ring(samplesIn(atSeconds), hertz, level * mode.level, mode.decay);
    // The same tone upside down, dying quickly, cancels the beginning: the note swells instead of clicking.
    ring(samplesIn(atSeconds), hertz, -level * mode.level, instrument.attack);
  }
}

// A dying sine, each sample made from the two before it: far quicker than a sine and an exponential for each.
void Track::ring(std::size_t start, double hertz, double level, double decay) {
  const double turn = glm::two_pi<double>() * hertz / kSampleRate;
  const double loss = std::exp(-1. / (decay * kSampleRate));
  const double pull = 2. * loss * std::cos(turn);
  const double drag = loss * loss;
  // The time until the tone falls to kInaudible. A level of 0.2 is 1000 times that, and ln 1000
  // makes it 6.9 decays. The 1 keeps the logarithm from going negative, so a tone that starts
  // fainter gets no samples.
  std::size_t length = samplesIn(decay * std::log(std::max(1., std::abs(level) / kInaudible)));
  if (ending_ == Ending::kFade) length = std::min(length, wave_.size() - start);

  double now = 0.;
  // Sample n is level * loss^n * sin(n * turn), so the recurrence starts from samples 0 and 1.
  double next = level * loss * std::sin(turn);
  for (std::size_t at = start; length > 0; --length, ++at) {
    if (at == wave_.size()) at = 0;
    wave_[at] += static_cast<float>(now);
    now = std::exchange(next, pull * next - drag * now);
  }
}

void Track::echo(float delaySeconds, float level) {
  const auto delay = static_cast<std::ptrdiff_t>(samplesIn(delaySeconds));
  std::vector<float> late(wave_.size());
  std::rotate_copy(wave_.begin(), wave_.end() - delay, wave_.end(), late.begin());
  // The rotation brought the end of the track to the front, which only a loop should hear.
  if (ending_ == Ending::kFade) std::fill_n(late.begin(), delay, 0.f);
  for (std::size_t i = 0; i < wave_.size(); ++i) wave_[i] += level * late[i];
}

std::vector<std::int16_t> Track::samples(float peak) const {
  float loudest = 0.f;
  for (const float value : wave_) loudest = std::max(loudest, std::abs(value));
  const float scale = peak * std::numeric_limits<std::int16_t>::max() / loudest;

  std::vector<std::int16_t> result(wave_.size());
  std::transform(wave_.begin(), wave_.end(), result.begin(),
                 [scale](float value) { return static_cast<std::int16_t>(std::rint(value * scale)); });
  if (ending_ == Ending::kFade) fadeOut(result);
  return result;
}

}  // namespace tenon
