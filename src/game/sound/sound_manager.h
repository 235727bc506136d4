// The sound player: one music channel and four effect channels, with their volumes and on/off switches.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/world.h"

namespace tenon {

enum class Effect { kPickUp = 0, kDrop = 1, kTap = 2, kClear = 3 };

class SoundManager : public Component {
 public:
  static constexpr const char* kTag = "SoundManager";

  struct Statics {
    int seoff = 0;   // 1: effects off
    int bgmoff = 0;  // 1: music off
    Ref<SoundManager> instance;
  };

  struct SoundVolume {
    float BGMv = 0.3f;
    float Voicev = 1.0f;
    float SEv = 1.2f;
    bool Mute = false;   // the mute state of a channel whose switch is on
    bool muteon = true;  // and of one whose switch is off

    void Init() { *this = {.BGMv = 0.5f, .Voicev = 1.0f, .SEv = 1.0f, .Mute = false, .muteon = muteon}; }
  };

  using Clips = std::vector<const AudioClip*>;

  // The player; null, with an error line, if there is none.
  static SoundManager* Instance(World& world);

  SoundVolume volume;
  Clips BGM;  // music
  Clips SE;   // effects
  Clips Voice;

  void PlayBGM(int index);
  void StopBGM();
  void PlaySE(int index);
  void StopSE();
  void PlayVoice(int index);
  void StopVoice();

  void SEoff() { statics().seoff = 1; }
  void SEon() { statics().seoff = 0; }
  void Bgmoff() { statics().bgmoff = 1; }
  void Bgmon() { statics().bgmoff = 0; }

  void onCreate() override;
  void everyFrame() override;

 private:
  Statics& statics() const { return world().statics<Statics>(); }
  void applyMutes();
  void applyVolumes();

  std::unique_ptr<AudioChannel> BGMsource;
  std::array<std::unique_ptr<AudioChannel>, 4> SEsources;
  std::array<std::unique_ptr<AudioChannel>, 0> VoiceSources;
};

// Without a sound player the sound is lost and the caller goes on.
void play(World& world, Effect effect);

}  // namespace tenon
