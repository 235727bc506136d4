// The ways of a player through the menus and the ads, by taps and drags alone.
#pragma once

#include "host/headless/headless_game.h"

namespace tenon {

// Long enough for any house ad to load.
inline constexpr int kAdLoadFrames = 30;
inline constexpr int kVideoFrames = 300;

// In a stage grid: drags the tiles up by a share of the screen's height, and waits for them to rest.
void scrollGrid(HeadlessGame& game, float share);
// From the title through the chooser and the grid.
void walkToStage(HeadlessGame& game, int stage);
// From any screen, by whatever buttons lead there. Throws if none does.
void walkToTitle(HeadlessGame& game);
// Taps a button that asks for the rewarded video, watches it to its end and closes it.
void watchVideo(HeadlessGame& game, std::string_view button);

}  // namespace tenon
