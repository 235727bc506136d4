/*
 * Opens the device and its context, sets the listener's gain and hands out channels. The context
 * decides their kind: with one, a channel is an OpenAL source fed from the shared clip buffers,
 * and without one it is silent.
 */
#include "host/audio/openal_audio.h"

#include <AL/al.h>

#include <numbers>

#include "host/audio/clip_buffers.h"
#include "host/audio/source_channel.h"

namespace tenon {
namespace {

// A mono source is shared out between two loudspeakers, which costs each 3 dB in a browser and 4.5 dB on the desktop.
constexpr float kPanningMakeUp = std::numbers::sqrt2_v<float>;

// Keeps its clip, so callers can still ask what is set, but never reports that it is playing.
class SilentChannel : public AudioChannel {
 public:
  [[nodiscard]] const AudioClip* clip() const override { return clip_; }
  void setClip(const AudioClip* clip) override { clip_ = clip; }
  void play() override {}
  void stop() override {}
  [[nodiscard]] bool playing() const override { return false; }
  void setLoop(bool /*loop*/) override {}
  void setMute(bool /*mute*/) override {}
  void setVolume(float /*volume*/) override {}

 private:
  const AudioClip* clip_ = nullptr;
};

}  // namespace

OpenAlAudio::OpenAlAudio() : OpenAlAudio(alcOpenDevice(nullptr), nullptr) {}

OpenAlAudio::OpenAlAudio(ALCdevice* device, const ALCint* attributes)
    : device_(device),
      context_(device ? alcCreateContext(device, attributes) : nullptr),
      buffers_(std::make_unique<ClipBuffers>()) {
  if (!hasDevice()) return;
  alcMakeContextCurrent(context_.get());
  // The gain is 2 times 1.414, about 2.83. Each source divides by the 2 again, so only the make-up
  // for panning remains.
  alListenerf(AL_GAIN, SourceChannel::kListenerGain * kPanningMakeUp);
}

OpenAlAudio::~OpenAlAudio() = default;

std::unique_ptr<AudioChannel> OpenAlAudio::createChannel() {
  if (!hasDevice()) return std::make_unique<SilentChannel>();
  return std::make_unique<SourceChannel>(*buffers_);
}

void OpenAlAudio::callOnDevice(const char* function) {
  if (!hasDevice() || !alcIsExtensionPresent(device_.get(), "ALC_SOFT_pause_device")) return;
  reinterpret_cast<void (*)(ALCdevice*)>(alcGetProcAddress(device_.get(), function))(device_.get());
}

void OpenAlAudio::Close::operator()(ALCdevice* device) const { alcCloseDevice(device); }

void OpenAlAudio::Close::operator()(ALCcontext* context) const {
  // A context must not be current when it is destroyed. Members go in reverse order, so the
  // buffers are deleted before this, while the context is still current, and the device is closed
  // after it.
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context);
}

}  // namespace tenon
