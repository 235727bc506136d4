// A stretch of sound in the making, on which notes are struck.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "content/sounds/instruments.h"

namespace tenon {

class Track {
 public:
  // What still rings at the end either fades out there or, for a seamless loop, goes on at the beginning.
  enum class Ending { kFade, kLoop };

  Track(float seconds, Ending ending);

  void strike(const Instrument& instrument, Note note, float atSeconds, float level = 1.f);
  // Adds a quieter, later copy of everything so far.
  void echo(float delaySeconds, float level);

  // The finished sound, scaled so that its loudest sample is `peak` of full scale.
  [[nodiscard]] std::vector<std::int16_t> samples(float peak) const;

 private:
  void ring(std::size_t start, double hertz, double level, double decay);

  std::vector<float> wave_;
  Ending ending_;
};

}  // namespace tenon
