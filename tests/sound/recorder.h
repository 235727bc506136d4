// The real audio path with a recorder in place of the loudspeaker: OpenAL mixes as much as it is asked for, at once.
#pragma once

#include <vector>

#include "host/audio/openal_audio.h"

namespace tenon {

// The samples of one loudspeaker, where 1 is full scale.
using Recording = std::vector<float>;

float peakOf(const Recording& recording);

class Recorder {
 public:
  // One loudspeaker plays a clip louder than each of two does, here or in a browser.
  explicit Recorder(int loudspeakers = 1);

  OpenAlAudio& audio() { return audio_; }
  Recording record(float seconds);

 private:
  int loudspeakers_;
  ALCdevice* device_;  // owned by `audio_`
  OpenAlAudio audio_;
};

}  // namespace tenon
