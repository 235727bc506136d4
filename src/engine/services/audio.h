// Sound output: clips, and the channels that play them.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace tenon {

inline constexpr int kSampleRate = 44100;

// A mono sound. Its samples are made only when a host that has a loudspeaker first needs them.
// A clip lives as long as the program.
struct AudioClip {
  enum class Kind { kEffect, kMusic };

  Kind kind = Kind::kEffect;
  int number = 0;
  float seconds = 0.f;
  std::vector<std::int16_t> (*synthesise)() = nullptr;
};

class AudioChannel {
 public:
  virtual ~AudioChannel() = default;

  virtual const AudioClip* clip() const = 0;
  virtual void setClip(const AudioClip* clip) = 0;
  virtual void play() = 0;
  virtual void stop() = 0;
  // A muted channel plays on, silently.
  virtual bool playing() const = 0;
  virtual void setLoop(bool loop) = 0;
  virtual void setMute(bool mute) = 0;
  // 1 is the clip's own level; more than 1 amplifies.
  virtual void setVolume(float volume) = 0;
};

class Audio {
 public:
  virtual ~Audio() = default;

  virtual std::unique_ptr<AudioChannel> createChannel() = 0;
};

}  // namespace tenon
