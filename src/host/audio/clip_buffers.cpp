/*
 * Makes one OpenAL buffer per clip, keyed by the clip's address, and deletes them all at the end.
 */
#include "host/audio/clip_buffers.h"

namespace tenon {

ClipBuffers::~ClipBuffers() {
  for (const auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer);
}

ALuint ClipBuffers::of(const AudioClip& clip) {
  // A new entry starts at 0, which is AL_NONE and means not made yet.
  ALuint& buffer = buffers_[&clip];
  if (buffer == AL_NONE) {
    const std::vector<std::int16_t> samples = clip.synthesise();
    const auto bytes = static_cast<ALsizei>(samples.size() * sizeof(std::int16_t));
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, samples.data(), bytes, kSampleRate);
  }
  return buffer;
}

}  // namespace tenon
