/*
 * Plays music on one looping channel and effects on a small pool, each sound chosen by its index
 * in a clip list. Instance finds the player and keeps it in the world's statics, next to the
 * on/off switches. The channels are made in onCreate, which must run before a sound is played or
 * stopped. Each frame writes the switches and volumes to the channels again, so a change is heard
 * from the next frame on.
 */
#include "game/sound/sound_manager.h"

#include <span>

namespace tenon {
namespace {

using Channels = std::span<const std::unique_ptr<AudioChannel>>;

const AudioClip* clipAt(const SoundManager::Clips& clips, int index) {
  // An index outside the list gives null, as any index does for an empty list, and the play
  // methods then do nothing.
  return index >= 0 && index < static_cast<int>(clips.size()) ? clips[index] : nullptr;
}

// A playing sound is never cut off: with no idle channel the new one is dropped.
void playOnIdle(Channels channels, const AudioClip* clip) {
  if (!clip) return;
  for (const auto& channel : channels) {
    if (channel->playing()) continue;
    channel->setClip(clip);
    channel->play();
    return;
  }
}

// Taking the clip away as well lets PlayBGM start the same music again, since it ignores a clip
// that is already set.
void silence(AudioChannel& channel) {
  channel.stop();
  channel.setClip(nullptr);
}

void setMute(Channels channels, bool mute) {
  for (const auto& channel : channels) channel->setMute(mute);
}

}  // namespace

SoundManager* SoundManager::Instance(World& world) {
  Ref<SoundManager>& instance = world.statics<Statics>().instance;
  // A player once found is remembered. While there is none, each call searches again and logs the
  // error again.
  if (!instance) instance = world.findComponent<SoundManager>();
  if (!instance) world.services().log.error("SoundManager Instance Error");
  return instance.get();
}

void SoundManager::PlayBGM(int index) {
  const AudioClip* clip = clipAt(BGM, index);
  // Asking for the music that is already set lets it run on instead of starting over. An unknown
  // index also leaves the current music alone.
  if (!clip || clip == BGMsource->clip()) return;
  BGMsource->stop();
  BGMsource->setClip(clip);
  BGMsource->play();
}

void SoundManager::StopBGM() { silence(*BGMsource); }

void SoundManager::PlaySE(int index) { playOnIdle(SEsources, clipAt(SE, index)); }

void SoundManager::StopSE() {
  for (const auto& channel : SEsources) silence(*channel);
}

void SoundManager::PlayVoice(int index) { playOnIdle(VoiceSources, clipAt(Voice, index)); }

void SoundManager::StopVoice() {
  for (const auto& channel : VoiceSources) silence(*channel);
}

void SoundManager::onCreate() {
  if (world().findTagged(kTag).size() > 1) {
    world().destroy(object());
  } else {
    world().keep(object());
  }

  Audio& audio = world().services().audio;
  BGMsource = audio.createChannel();
  BGMsource->setLoop(true);
  for (auto& channel : SEsources) channel = audio.createChannel();
  for (auto& channel : VoiceSources) channel = audio.createChannel();
}

void SoundManager::everyFrame() {
  applyMutes();
  applyVolumes();
}

void SoundManager::applyMutes() {
  const Statics& switches = statics();
  // The switch picks which field the channel follows: volume.Mute at 0, volume.muteon at 1. With
  // the default fields, 0 is heard and 1 is mute.
  if (switches.bgmoff == 0) BGMsource->setMute(volume.Mute);
  if (switches.bgmoff == 1) BGMsource->setMute(volume.muteon);
  if (switches.seoff == 0) {
    setMute(SEsources, volume.Mute);
    setMute(VoiceSources, volume.Mute);
  }
  if (switches.seoff == 1) setMute(SEsources, volume.muteon);
}

void SoundManager::applyVolumes() {
  BGMsource->setVolume(volume.BGMv);
  for (const auto& channel : SEsources) channel->setVolume(volume.SEv);
  for (const auto& channel : VoiceSources) channel->setVolume(volume.Voicev);
}

void play(World& world, Effect effect) {
  if (SoundManager* player = SoundManager::Instance(world)) player->PlaySE(static_cast<int>(effect));
}

}  // namespace tenon
