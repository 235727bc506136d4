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
// clang-format off
constexpr std::array<ALCint, 9> kFormat{
    ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT,
    ALC_FORMAT_TYPE_SOFT,     ALC_FLOAT_SOFT,
    ALC_FREQUENCY,            kSampleRate,
    ALC_OUTPUT_LIMITER_SOFT,  ALC_FALSE,
    0};
// clang-format on

}  // namespace

float peakOf(const Recording& recording) {
  float peak = 0.f;
  for (const float sample : recording) peak = std::max(peak, std::abs(sample));
  return peak;
}

Recorder::Recorder() : device_(alcLoopbackOpenDeviceSOFT(nullptr)), audio_(device_, kFormat.data()) {
  if (!audio_.hasDevice()) throw std::runtime_error("OpenAL has no loopback device");
}

Recording Recorder::record(float seconds) {
  Recording recording(std::lround(seconds * kSampleRate));
  alcRenderSamplesSOFT(device_, recording.data(), static_cast<ALCsizei>(recording.size()));
  return recording;
}

}  // namespace tenon
