// Starts the title music with its scene.
#pragma once

#include "game/sound/sound_manager.h"

namespace tenon {

class BgmTop : public Component {
 public:
  void firstFrame() override {
    constexpr int kTitleMusic = 0;
    if (SoundManager* player = SoundManager::Instance(world())) player->PlayBGM(kTitleMusic);
  }
};

}  // namespace tenon
