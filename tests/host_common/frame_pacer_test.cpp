/*
 * Checks how many game frames the pacer asks for at each display tick, so that the game runs at 60
 * a second whatever the display's rate. Most tests simulate a minute of jittery ticks and look at
 * the counts.
 */
#include "host/common/frame_pacer.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

namespace tenon {
namespace {

using testing::Each;
using testing::Le;

// The frames due at each tick of a minute on a display whose ticks come up to `jitter` seconds early or late.
std::vector<int> minuteAt(double hertz, double jitter) {
  // A fixed seed makes each run repeat the same jitter.
  std::mt19937 random(1);
  std::uniform_real_distribution<double> offset(-jitter, jitter);
  FramePacer pacer;
  // The first call only starts the clock, so its frame is left out.
  pacer.framesDue(0.);
  std::vector<int> due;
  for (int tick = 1; tick <= hertz * 60; ++tick) due.push_back(pacer.framesDue(tick / hertz + offset(random)));
  return due;
}

TEST(FramePacer, RunsSixtyFramesASecondOnEveryDisplay) {
  for (const double hertz : {24., 30., 50., 59.94, 60., 75., 90., 120., 144., 240.}) {
    const std::vector<int> due = minuteAt(hertz, 0.001);
    EXPECT_NEAR(std::accumulate(due.begin(), due.end(), 0), 3600, 2) << hertz;
    if (hertz >= 60.) {
      EXPECT_THAT(due, Each(Le(1))) << hertz;
    }
  }
}

TEST(FramePacer, JitterCausesNoStutter) {
  EXPECT_THAT(minuteAt(60., 0.0025), Each(1));
  EXPECT_THAT(minuteAt(30., 0.0025), Each(2));
  const std::vector<int> fast = minuteAt(120., 0.0005);
  // No two neighbours are equal, so the counts alternate strictly between 0 and 1.
  EXPECT_EQ(std::adjacent_find(fast.begin(), fast.end()), fast.end()) << "every other tick has a frame";
}

TEST(FramePacer, ASlightlySlowDisplayCatchesUpWithoutDithering) {
  const std::vector<int> due = minuteAt(59.94, 0.002);
  EXPECT_EQ(std::count(due.begin(), due.end(), 0), 0);
  // A minute has 3596 ticks for 3600 frames, so about four ticks must run two.
  EXPECT_LE(std::count(due.begin(), due.end(), 2), 4);
}

TEST(FramePacer, NeitherAHitchNorAPauseIsFollowedByABurst) {
  FramePacer pacer;
  EXPECT_EQ(pacer.framesDue(5.), 1);
  // 0.3 seconds are worth 18 frames, but the count is capped and the rest is dropped, as the
  // single frame at 5.317 shows.
  EXPECT_EQ(pacer.framesDue(5.3), FramePacer::kMostFrames);
  EXPECT_EQ(pacer.framesDue(5.317), 1);
  // A gap this long counts as a pause and gives one frame, not even the capped number.
  EXPECT_EQ(pacer.framesDue(100.), 1);
  EXPECT_EQ(pacer.framesDue(100.017), 1);
  pacer.reset();
  EXPECT_EQ(pacer.framesDue(100.2), 1);
}

}  // namespace
}  // namespace tenon
