/*
 * The ads are built before the engine that takes them, and join its world before the title opens.
 */
#include "content/game.h"

#include "content/scenes.h"
#include "game/common/stage_numbers.h"

namespace tenon {

Game::Game(const Host& host)
    : ads_(host.adHooks), engine_({host.store, host.audio, host.device, host.log, host.analytics, ads_}, sceneNamed) {
  ads_.appearIn(engine_.world());
  engine_.open(kTitleScene);
}

}  // namespace tenon
