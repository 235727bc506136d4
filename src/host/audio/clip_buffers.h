// The OpenAL buffers of the clips. Each is synthesised once, when it is first asked for.
#pragma once

#include <AL/al.h>

#include <map>

#include "engine/services/audio.h"

namespace tenon {

class ClipBuffers {
 public:
  ClipBuffers() = default;
  ClipBuffers(const ClipBuffers&) = delete;
  ClipBuffers& operator=(const ClipBuffers&) = delete;
  ~ClipBuffers();

  ALuint of(const AudioClip& clip);

 private:
  std::map<const AudioClip*, ALuint> buffers_;
};

}  // namespace tenon
