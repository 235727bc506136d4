// Tenon as a host sees it: the engine with the game's scenes and house ads, started at the title.
#pragma once

#include "content/ads/house_ads.h"
#include "engine/engine.h"

namespace tenon {

// What a host brings. All of it outlives the game.
struct Host {
  Store& store;
  Audio& audio;
  Device& device;
  Log& log;
  Analytics& analytics;
  AdHooks adHooks;
};

class Game {
 public:
  // Opens the title and runs its first frame.
  explicit Game(const Host& host);

  Engine& engine() { return engine_; }

 private:
  HouseAds ads_;
  Engine engine_;
};

}  // namespace tenon
