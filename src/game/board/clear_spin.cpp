/*
 * Turns the board about y and moves it up and down, counting frames to know when to stop.
 * chooseSpeed must run before step, which divides by the speed, and start takes over the board's
 * current angles. The frame count is not reset by start, so one object serves one spin.
 */
#include "game/board/clear_spin.h"

#include "game/common/plain_number.h"

namespace tenon {
namespace {

constexpr float kSpeed = 4.f;
constexpr float kIosSpeed = 7.2f;

}  // namespace

void ClearSpin::chooseSpeed(const Device& device) {
  const bool iPad = device.platform() != Platform::kAndroid && device.model().find("iPad") != std::string::npos;
  maincuberotateyplus = device.platform() == Platform::kIos || iPad ? kIosSpeed : kSpeed;
}

void ClearSpin::start(const Object& board, Log& log) {
  maincuberotate = board.localEulerAngles();
  log.message(plainNumber(maincuberotate.y));
}

bool ClearSpin::step(Object& board, Log& log) {
  maincuberotate.y -= maincuberotateyplus;
  rotatecount += 1.f;
  board.setLocalEulerAngles(maincuberotate);

  // The hop holds still in its middle frame, so it ends one step below where it began.
  const float middle = 180.f / maincuberotateyplus;
  // At 4 degrees a frame the middle is 45: frames 1 to 44 rise, 46 to 90 fall, and frame 90 ends
  // the spin.
  if (rotatecount < middle) maincubey += maincubeyplus;
  if (rotatecount > middle) maincubey -= maincubeyplus;
  board.setLocalPosition({kBoardHome.x, maincubey, kBoardHome.z});

  if (rotatecount < 360.f / maincuberotateyplus) return true;
  log.message(plainNumber(maincuberotate.y));
  return false;
}

}  // namespace tenon
