/*
 * Checks the silent audio service, which counts a clip's length in frames and logs sounds and
 * music as events instead of playing them.
 */
#include <gtest/gtest.h>

#include "host/headless/services/headless_audio.h"

namespace tenon {
namespace {

class HeadlessAudioTest : public testing::Test {
 protected:
  void advance(int frames) {
    for (int frame = 0; frame < frames; ++frame) audio.advance();
  }

  const AudioClip knock{.kind = AudioClip::Kind::kEffect, .number = 2, .seconds = 0.5f};
  const AudioClip tune{.kind = AudioClip::Kind::kMusic, .number = 1, .seconds = 0.5f};
  EventLog events;
  // Built after the log it writes to and before the channel it creates. The channel gets its clips
  // by address, so they are declared earlier and outlive it.
  HeadlessAudio audio{events};
  std::unique_ptr<AudioChannel> channel = audio.createChannel();
};

TEST_F(HeadlessAudioTest, AClipPlaysForItsLengthInFrames) {
  channel->setClip(&knock);
  channel->play();
  // Half a second is 30 frames at 60 a second, so the clip still plays after 29.
  advance(29);
  EXPECT_TRUE(channel->playing());
  advance(1);
  EXPECT_FALSE(channel->playing());
  EXPECT_EQ(events.valuesOf(Event::Kind::kSound), std::vector<std::string>{"2"});
}

TEST_F(HeadlessAudioTest, AMutedLoopPlaysOnAndIsAnEventOnlyOnceItCanBeHeard) {
  channel->setClip(&tune);
  channel->setLoop(true);
  channel->setMute(true);
  channel->play();
  // More than three times the clip's length, so only the loop can keep it playing.
  advance(100);
  EXPECT_TRUE(channel->playing());
  EXPECT_TRUE(events.events().empty());

  channel->setMute(false);
  // Unmuting again must not log the music a second time.
  channel->setMute(false);
  EXPECT_EQ(events.valuesOf(Event::Kind::kMusic), std::vector<std::string>{"1"});
}

}  // namespace
}  // namespace tenon
