// The sound player: its channels, volumes and switches.
#include "game/sound/sound_manager.h"
#include "screens/checked_game.h"

namespace tenon {
namespace {

using testing::Each;

// Checks the sound player channel by channel, then its switches through the screens. The fixture
// builds a game on an audio service that notes each channel it hands out: index 0 is the music's,
// 1 to 4 are the effects'. A test calls the player and reads the result from the channels or from
// the event log.
class SoundPlayer : public testing::Test {
 protected:
  // Keeps sight of the channels: the music's, then the effects'.
  struct Channels : HeadlessAudio {
    using HeadlessAudio::HeadlessAudio;
    std::unique_ptr<AudioChannel> createChannel() override {
      auto channel = std::make_unique<HeadlessChannel>(*this);
      // The caller owns the channel, so this pointer is good only for as long as the game keeps
      // it.
      all.push_back(channel.get());
      return channel;
    }
    std::vector<HeadlessChannel*> all;
  };

  // Reads one property from every channel, after a frame in which the player passes its volumes
  // and mutes on to them. The getter may belong to AudioChannel or to HeadlessChannel.
  template <class Value, class Channel>
  std::vector<Value> each(Value (Channel::*property)() const) {
    game.engine().runFrame();
    std::vector<Value> values;
    for (const HeadlessChannel* channel : audio.all) values.push_back((channel->*property)());
    return values;
  }

  // The order matters: audio and device write to events, and the game uses them all. Members are
  // destroyed in reverse, so the game goes before what it refers to.
  EventLog events;
  MemoryStore save;
  Channels audio{events};
  HeadlessDevice device{{}, events};
  Game game{{save, audio, device, events, events, {}}};
  SoundManager& player = *SoundManager::Instance(game.engine().world());
};

TEST_F(SoundPlayer, EffectsTakeTheIdleChannelsInOrderAndAFifthIsDropped) {
  // -1 and 4 name no effect and take no channel. Then 3, 1, 0 and 2 fill the four channels, and
  // the last 1 finds none idle.
  for (const int effect : {-1, 4, 3, 1, 0, 2, 1}) player.PlaySE(effect);
  EXPECT_THAT(each(&AudioChannel::clip),
              ElementsAre(player.BGM[0], player.SE[3], player.SE[1], player.SE[0], player.SE[2]));

  // Frees the second effect channel, which makes it the first idle one for the next effect.
  audio.all[2]->stop();
  player.PlaySE(3);
  EXPECT_EQ(audio.all[2]->clip(), player.SE[3]);

  player.StopSE();
  EXPECT_THAT(each(&AudioChannel::playing), ElementsAre(true, false, false, false, false));
  EXPECT_THAT(each(&AudioChannel::clip), ElementsAre(player.BGM[0], nullptr, nullptr, nullptr, nullptr));
}

TEST_F(SoundPlayer, TheMusicLoopsAndStartsAgainOnlyAfterAStop) {
  for (int frame = 0; frame < 60 * 600; ++frame) audio.advance();
  // Music 0 is already playing, so asking for it again logs nothing, and 1 and -1 neither start
  // anything nor stop it.
  for (const int music : {0, 1, -1}) player.PlayBGM(music);
  EXPECT_TRUE(audio.all[0]->playing());
  EXPECT_THAT(events.valuesOf(Event::Kind::kMusic), ElementsAre("0"));

  player.StopBGM();
  EXPECT_FALSE(audio.all[0]->playing());
  player.PlayBGM(0);
  EXPECT_THAT(events.valuesOf(Event::Kind::kMusic), ElementsAre("0", "0"));
}

TEST_F(SoundPlayer, AVoiceHasNoChannelToPlayOn) {
  // Gives the voices clips to play, so that a lack of clips cannot be what keeps them silent.
  player.Voice = player.SE;
  player.PlayVoice(0);
  player.StopVoice();
  EXPECT_THAT(each(&AudioChannel::playing), ElementsAre(true, false, false, false, false));
}

TEST_F(SoundPlayer, AppliesItsVolumesInEveryFrame) {
  EXPECT_THAT(each(&HeadlessChannel::volume), ElementsAre(0.3f, 1.2f, 1.2f, 1.2f, 1.2f));
  player.volume.Mute = true;
  EXPECT_THAT(each(&HeadlessChannel::muted), Each(true));
  // Init() sets volumes of 0.5 and 1 in place of the game's 0.3 and 1.2, and lifts the mute too.
  player.volume.Init();
  EXPECT_THAT(each(&HeadlessChannel::volume), ElementsAre(0.5f, 1.f, 1.f, 1.f, 1.f));
  EXPECT_THAT(each(&HeadlessChannel::muted), Each(false));
}

TEST_F(SoundPlayer, EachSwitchMutesOnlyItsOwnChannels) {
  player.SEoff();
  EXPECT_THAT(each(&HeadlessChannel::muted), ElementsAre(false, true, true, true, true));
  player.SEon();
  player.Bgmoff();
  EXPECT_THAT(each(&HeadlessChannel::muted), ElementsAre(true, false, false, false, false));
  player.Bgmon();
  EXPECT_THAT(each(&HeadlessChannel::muted), Each(false));
}

TEST(SoundSwitches, ShowOneStateOnTheTitleAndThePausePanelUntilARestart) {
  // The store outlives the first game. The second one starts from the same save and sounds again,
  // so the switches are not kept there.
  MemoryStore save;
  {
    CheckedGame game{save};
    tapButton(game, "SoundManager.Bgmoff");
    tapButton(game, "SoundManager.SEoff");
    walkToStage(game, 1);
    // With the effects off, even the tap that opens the panel leaves no line.
    EXPECT_THAT(game.linesOfTap("headerbutton.onpause"), IsEmpty());
    EXPECT_THAT(game.linesOfTap("SoundManager.Bgmon"), ElementsAre("music 0"));
    walkToTitle(game);
    // A switch offers the opposite of its state: the music is on again and can be turned off, the
    // effects are still off and can be turned on.
    EXPECT_TRUE(canTap(game, "SoundManager.Bgmoff"));
    EXPECT_TRUE(canTap(game, "SoundManager.SEon"));
  }
  CheckedGame restarted{save};
  EXPECT_THAT(restarted.linesOfTap("button.movetoLevelSelect"), Contains("sound 2"));
}

TEST(SoundSwitches, AreRightInTheFirstPictureOfThePausePanel) {
  CheckedGame game;
  tapButton(game, "SoundManager.Bgmoff");
  game.enter(1);
  tap(game, screenAt(game, "PauseButton"));
  // Looked at straight after the tap, with no further steps in which the panel could catch up.
  EXPECT_TRUE(canTap(game, "SoundManager.Bgmon"));
}

TEST(NoSoundPlayer, TheSoundIsLostAndTheStepGoesOn) {
  CheckedGame game;
  game.clear(1);
  game.world().destroy(game.world().require("SoundManager"));
  // The error takes the place of the sound's line; hiding the banner, the analytics and the change
  // of scene follow as usual.
  EXPECT_THAT(game.linesOfTap("ClearCanvas.NextStageButton"),
              ElementsAre("error SoundManager Instance Error", "ad banner.hide", "analytics Stage1NextButton"));
  EXPECT_EQ(game.scene(), "Stage2");
}

}  // namespace
}  // namespace tenon
