// The board's one turn and hop after a clear.
#pragma once

#include "engine/scene/object.h"

namespace tenon {

inline constexpr Vec3 kBoardHome{0.f, 1.8f, 0.1f};

class ClearSpin {
 public:
  void chooseSpeed(const Device& device);
  void start(const Object& board, Log& log);
  // Tells whether the spin goes on after this frame.
  bool step(Object& board, Log& log);

 private:
  static constexpr float maincubeyplus = 0.01f;  // the hop's step

  float maincuberotateyplus = 0.f;  // degrees a frame
  Vec3 maincuberotate{0.f};         // the board's Euler angles
  float rotatecount = 0.f;          // frames done
  float maincubey = kBoardHome.y;
};

}  // namespace tenon
