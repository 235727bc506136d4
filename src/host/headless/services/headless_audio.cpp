/*
 * Times clips by a frame counter shared by the channels, and records each moment at which one
 * becomes audible.
 */
#include "host/headless/services/headless_audio.h"

#include <algorithm>

#include "engine/core/time.h"

namespace tenon {

std::unique_ptr<AudioChannel> HeadlessAudio::createChannel() { return std::make_unique<HeadlessChannel>(*this); }

void HeadlessChannel::setClip(const AudioClip* clip) {
  stop();
  clip_ = clip;
}

void HeadlessChannel::play() {
  if (!clip_) return;
  started_ = true;
  // A clip of 30 frames started at frame 10 ends at frame 40; even an empty one lasts a frame.
  endFrame_ = audio_.frame_ + std::max(framesIn(clip_->seconds), 1);
  reportIfAudible();
}

void HeadlessChannel::setLoop(bool loop) {
  // Looping does not bring back a clip that has ended.
  started_ = playing();
  loop_ = loop;
}

void HeadlessChannel::setMute(bool mute) {
  // Only a real change counts, so unmuting twice reports a clip once.
  if (std::exchange(mute_, mute) != mute) reportIfAudible();
}

void HeadlessChannel::reportIfAudible() {
  if (mute_ || !playing()) return;
  const Event::Kind kind = clip_->kind == AudioClip::Kind::kMusic ? Event::Kind::kMusic : Event::Kind::kSound;
  audio_.events_.record(kind, std::to_string(clip_->number));
}

}  // namespace tenon
