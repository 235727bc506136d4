/*
 * Renders sound into memory through an OpenAL loopback device, so that tests can measure it. The
 * constructor fixes rate, channels and sample type for the device, and `record` has to size its
 * buffer to match them. Successive calls continue the same mix, each from where the last one
 * stopped.
 */
#include "recorder.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace tenon {
namespace {

// Floats and no limiter, so that a sum beyond full scale shows as what it is.
std::array<ALCint, 9> formatFor(int loudspeakers) {
  // clang-format off
  return {ALC_FORMAT_CHANNELS_SOFT, loudspeakers == 1 ? ALC_MONO_SOFT : ALC_STEREO_SOFT,
          ALC_FORMAT_TYPE_SOFT,     ALC_FLOAT_SOFT,
          ALC_FREQUENCY,            kSampleRate,
          ALC_OUTPUT_LIMITER_SOFT,  ALC_FALSE,
          0};
  // clang-format on
}

}  // namespace

float peakOf(const Recording& recording) {
  float peak = 0.f;
  // The sign is dropped, so a trough of -1.2 gives a peak of 1.2.
  for (const float sample : recording) peak = std::max(peak, std::abs(sample));
  return peak;
}

Recorder::Recorder(int loudspeakers)
    : loudspeakers_(loudspeakers),
      device_(alcLoopbackOpenDeviceSOFT(nullptr)),
      audio_(device_, formatFor(loudspeakers).data()) {
  if (!audio_.hasDevice()) throw std::runtime_error("OpenAL has no loopback device");
}

Recording Recorder::record(float seconds) {
  Recording recording(std::lround(seconds * kSampleRate));
  std::vector<float> interleaved(recording.size() * loudspeakers_);
  alcRenderSamplesSOFT(device_, interleaved.data(), static_cast<ALCsizei>(recording.size()));
  // Channels alternate in the buffer: with two loudspeakers, samples 0, 2, 4 belong to the first.
  for (std::size_t i = 0; i < recording.size(); ++i) recording[i] = interleaved[i * loudspeakers_];
  return recording;
}

}  // namespace tenon
