/*
 * Drives one OpenAL source that lives as long as the object. Clips get their buffers from the
 * shared store. Mute and volume are kept apart and combined into the source's one gain, so
 * unmuting brings the volume back.
 */
#include "host/audio/source_channel.h"

#include <utility>

namespace tenon {

SourceChannel::SourceChannel(ClipBuffers& buffers) : buffers_(buffers) {
  alGenSources(1, &source_);
  applyGain();
}

SourceChannel::~SourceChannel() { alDeleteSources(1, &source_); }

void SourceChannel::setClip(const AudioClip* clip) {
  stop();  // a source takes no other buffer while it plays
  clip_ = clip;
  alSourcei(source_, AL_BUFFER, clip ? static_cast<ALint>(buffers_.of(*clip)) : AL_NONE);
}

void SourceChannel::play() {
  if (clip_) alSourcePlay(source_);
}

void SourceChannel::stop() { alSourceStop(source_); }

bool SourceChannel::playing() const {
  ALint state = AL_STOPPED;
  alGetSourcei(source_, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

void SourceChannel::setLoop(bool loop) { alSourcei(source_, AL_LOOPING, loop ? AL_TRUE : AL_FALSE); }

void SourceChannel::setMute(bool mute) {
  // The sound manager sets this every frame, so OpenAL is called only when the value changes.
  if (std::exchange(mute_, mute) != mute) applyGain();
}

void SourceChannel::setVolume(float volume) {
  if (std::exchange(volume_, volume) != volume) applyGain();
}

// A volume of 0.3 gives a gain of 0.15, which the listener doubles again.
void SourceChannel::applyGain() { alSourcef(source_, AL_GAIN, mute_ ? 0.f : volume_ / kListenerGain); }

}  // namespace tenon
