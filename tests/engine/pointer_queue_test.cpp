/*
 * Checks how pointer events sent between frames are dealt out one frame at a time, so that no
 * press or release is lost.
 */
#include "engine/input/pointer_queue.h"

#include "engine_fixture.h"

namespace tenon {
namespace {

// The next frames, each as its x and what happened in it.
Lines deal(PointerQueue& queue, int frames) {
  Lines dealt;
  for (int frame = 0; frame < frames; ++frame) {
    const Pointer pointer = queue.nextFrame();
    dealt.push_back(std::to_string(static_cast<int>(pointer.position.x)) + (pointer.pressed ? " pressed" : "") +
                    (pointer.released ? " released" : "") + (pointer.cancelled ? " cancelled" : ""));
  }
  return dealt;
}

TEST(PointerQueueTest, TwoQuickTapsTakeAFrameEach) {
  PointerQueue queue;
  for (const float x : {1.f, 2.f}) {
    queue.press({x, 0});
    queue.release();
  }
  // With the queue empty, the pointer rests at its last position.
  EXPECT_EQ(deal(queue, 3), (Lines{"1 pressed released", "2 pressed released", "2"}));
}

TEST(PointerQueueTest, AFlickShowsWhereItBeganAndItsLastMoveBeforeItEnds) {
  PointerQueue queue;
  queue.press({1, 0});
  queue.move({2, 0});
  queue.move({3, 0});
  queue.release();
  queue.move({4, 0});
  // The moves to 2 and 3 merge into one frame, and the release waits for the next so that the last
  // move is seen while still pressed.
  EXPECT_EQ(deal(queue, 4), (Lines{"1 pressed", "3", "3 released", "4"}));
}

TEST(PointerQueueTest, PressesAndReleasesAlternateWhateverTheHostSends) {
  PointerQueue queue;
  queue.release();
  queue.press({1, 0});
  queue.press({2, 0});
  queue.cancel();
  queue.release();
  // A release without a press is dropped, a second press counts as a move, and the cancel already
  // ends the press, so the last release does nothing.
  EXPECT_EQ(deal(queue, 4), (Lines{"1 pressed", "2", "2 released cancelled", "2"}));
}

}  // namespace
}  // namespace tenon
