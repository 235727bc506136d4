// Sound through OpenAL, on the desktop and in the browser. Without a device it is silent, and nothing ever plays.
#pragma once

#include <AL/alc.h>

#include <memory>

#include "engine/services/audio.h"

namespace tenon {

class ClipBuffers;

// One at a time, since OpenAL has one current context. It outlives its channels.
class OpenAlAudio : public Audio {
 public:
  // Plays on the system's default device.
  OpenAlAudio();
  // Takes over `device`, which may be null. `attributes` are those of `alcCreateContext`.
  OpenAlAudio(ALCdevice* device, const ALCint* attributes);
  ~OpenAlAudio() override;

  std::unique_ptr<AudioChannel> createChannel() override;

  [[nodiscard]] bool hasDevice() const { return context_ != nullptr; }
  // Holds all output where it is, and lets it go on from there.
  void rest() { callOnDevice("alcDevicePauseSOFT"); }
  void resume() { callOnDevice("alcDeviceResumeSOFT"); }

 private:
  struct Close {
    void operator()(ALCdevice* device) const;
    void operator()(ALCcontext* context) const;
  };

  void callOnDevice(const char* function);

  std::unique_ptr<ALCdevice, Close> device_;
  std::unique_ptr<ALCcontext, Close> context_;
  std::unique_ptr<ClipBuffers> buffers_;
};

}  // namespace tenon
