// The clips and the channels, as they come out of OpenAL.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "content/sounds/sounds.h"
#include "recorder.h"

namespace tenon {
namespace {

// Records single clips from OpenAL and measures the samples: loudness, length, balance and the
// seam of the looping music. play sets up a channel and starts it, and the caller holds on to the
// channel while a Recorder records. The two volumes are those that the sound player gives its
// effects and its music.
constexpr float kEffectVolume = 1.2f;
constexpr float kMusicVolume = 0.3f;

std::unique_ptr<AudioChannel> play(Audio& audio, const AudioClip* clip, float volume) {
  auto channel = audio.createChannel();
  channel->setLoop(clip->kind == AudioClip::Kind::kMusic);
  channel->setVolume(volume);
  channel->setClip(clip);
  channel->play();
  return channel;
}

Recording recordWhole(const AudioClip* clip, float volume) {
  Recorder recorder{2};
  // Named so that the channel lives until the recording is done; it is destroyed before the
  // recorder it came from.
  const auto channel = play(recorder.audio(), clip, volume);
  return recorder.record(clip->seconds);
}

// How sharply the wave bends at a sample. A click is a bend far sharper than those around it.
float bendAt(const Recording& wave, std::size_t index) {
  // Three samples on a straight line, such as 0, 0.5 and 1, give 0, while a jump such as 0, 0, 1
  // gives 1. The index needs a neighbour on both sides.
  return std::abs(wave[index - 1] - 2.f * wave[index] + wave[index + 1]);
}

TEST(Clips, EveryEffectIsHeardAndEndsInSilenceOnTime) {
  for (const AudioClip* clip : effectClips()) {
    SCOPED_TRACE(clip->number);
    Recorder recorder;
    const auto channel = play(recorder.audio(), clip, kEffectVolume);
    // Stops 2 milliseconds short of the end, where the channel must still be playing. The next 50
    // run past the end, and the clip's last moments in them must already be quiet.
    EXPECT_GT(peakOf(recorder.record(clip->seconds - 0.002f)), 0.1f);
    EXPECT_TRUE(channel->playing());
    EXPECT_LT(peakOf(recorder.record(0.05f)), 0.001f);
    EXPECT_FALSE(channel->playing());
  }
}

TEST(Clips, AreLoudEnoughForAPhoneAndInBalance) {
  const Recording music = recordWhole(musicClips()[0], kMusicVolume);
  // The mean of the squared samples, so ten times its logarithm is in decibels; -28.9 corresponds
  // to a mean square of about 0.0013.
  const double power = std::inner_product(music.begin(), music.end(), music.begin(), 0.) / std::ssize(music);
  EXPECT_GT(10. * std::log10(power), -28.9) << "decibels of full scale";
  for (const AudioClip* clip : effectClips()) {
    // Both are taken at their volumes in the game: an effect peaks at 1.45 to 1.75 times the
    // music.
    EXPECT_NEAR(peakOf(recordWhole(clip, kEffectVolume)) / peakOf(music), 1.6f, 0.15f) << clip->number;
  }
}

TEST(Clips, TheMusicLoopsWithoutAClickOrAGap) {
  const AudioClip* music = musicClips()[0];
  Recorder recorder;
  const auto channel = play(recorder.audio(), music, 1.f);
  // One second more than the clip, so that the seam and the start of the second round are in the
  // recording.
  const Recording wave = recorder.record(music->seconds + 1.f);
  const auto seam = static_cast<std::size_t>(music->seconds * kSampleRate);

  constexpr std::size_t kAround = 8;
  for (std::size_t index = seam - kAround; index < seam + kAround; ++index) EXPECT_LT(bendAt(wave, index), 3e-4f);
  const auto end = wave.begin() + static_cast<std::ptrdiff_t>(seam);
  // The last hundredth of a second before the seam must still sound, which rules out a gap there.
  EXPECT_GT(peakOf({end - kSampleRate / 100, end}), 0.005f) << "the last notes ring on into the first bar";
  EXPECT_GT(peakOf({end, wave.end()}), 0.1f);
}

TEST(Channels, AVolumeAboveOneAmplifies) {
  const AudioClip* clip = effectClips()[0];
  // A channel that capped its volume at 1 would give a ratio of 1 instead of 1.2.
  EXPECT_NEAR(peakOf(recordWhole(clip, kEffectVolume)) / peakOf(recordWhole(clip, 1.f)), kEffectVolume, 0.01f);
}

TEST(Channels, WithoutADeviceTheyKeepTheirClipAndStayIdle) {
  OpenAlAudio audio(nullptr, nullptr);
  const auto channel = play(audio, musicClips()[0], kMusicVolume);
  // Both calls must also cope with there being no device.
  audio.rest();
  audio.resume();
  EXPECT_EQ(channel->clip(), musicClips()[0]);
  EXPECT_FALSE(channel->playing());
}

}  // namespace
}  // namespace tenon
