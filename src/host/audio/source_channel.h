// An audio channel that is an OpenAL source.
#pragma once

#include <AL/al.h>

#include "engine/services/audio.h"
#include "host/audio/clip_buffers.h"

namespace tenon {

class SourceChannel : public AudioChannel {
 public:
  // OpenAL caps a source's gain at 1, but not the listener's. So the listener amplifies by this much, every source
  // plays that much quieter, and volumes up to it are true.
  static constexpr float kListenerGain = 2.f;

  explicit SourceChannel(ClipBuffers& buffers);
  SourceChannel(const SourceChannel&) = delete;
  SourceChannel& operator=(const SourceChannel&) = delete;
  ~SourceChannel() override;

  [[nodiscard]] const AudioClip* clip() const override { return clip_; }
  void setClip(const AudioClip* clip) override;
  void play() override;
  void stop() override;
  [[nodiscard]] bool playing() const override;
  void setLoop(bool loop) override;
  void setMute(bool mute) override;
  void setVolume(float volume) override;

 private:
  void applyGain();

  ClipBuffers& buffers_;
  ALuint source_ = AL_NONE;
  const AudioClip* clip_ = nullptr;
  float volume_ = 1.f;
  bool mute_ = false;
};

}  // namespace tenon
