// Audio without a loudspeaker. A clip plays for as many frames as it is long, and is an event when it becomes audible:
// when it starts on an open channel, or when its channel is unmuted.
#pragma once

#include <cstdint>

#include "engine/services/audio.h"
#include "host/headless/services/event_log.h"

namespace tenon {

class HeadlessAudio : public Audio {
 public:
  explicit HeadlessAudio(EventLog& events) : events_(events) {}

  std::unique_ptr<AudioChannel> createChannel() override;

  // Lets one frame of time pass.
  void advance() { ++frame_; }

 private:
  friend class HeadlessChannel;

  EventLog& events_;
  std::int64_t frame_ = 0;
};

class HeadlessChannel : public AudioChannel {
 public:
  explicit HeadlessChannel(HeadlessAudio& audio) : audio_(audio) {}

  const AudioClip* clip() const override { return clip_; }
  void setClip(const AudioClip* clip) override;
  void play() override;
  void stop() override { started_ = false; }
  bool playing() const override { return started_ && (loop_ || audio_.frame_ < endFrame_); }
  void setLoop(bool loop) override;
  void setMute(bool mute) override;
  void setVolume(float volume) override { volume_ = volume; }

  bool muted() const { return mute_; }
  float volume() const { return volume_; }

 private:
  void reportIfAudible();

  HeadlessAudio& audio_;
  const AudioClip* clip_ = nullptr;
  std::int64_t endFrame_ = 0;
  float volume_ = 1.f;
  bool started_ = false;
  bool loop_ = false;
  bool mute_ = false;
};

}  // namespace tenon
