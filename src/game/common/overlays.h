// The screens that outlive scenes. Each is the child of a root that is always shown, so it is found while hidden too.
#pragma once

#include "engine/scene/world.h"

namespace tenon {

inline Object& stageHeader(World& world) { return world.require("MainCanvasObj").below("MainCanvas"); }
inline Object& clearScreen(World& world) { return world.require("ClearCanvasObj").below("ClearCanvas"); }
inline Object& pausePanel(World& world) { return world.require("PauseCanvasObj").below("PauseCanvas"); }
inline Object& hintDialog(World& world) { return world.require("HintGetCanvasObj").below("HintGetCanvas"); }
inline Object& reviewPrompt(World& world) { return world.require("AndroidReview").below("ReviewCanvas"); }

// The two hint counters, each with a count and a light below it.
inline Object& headerHintCounter(World& world) { return stageHeader(world).below("header/HintButton"); }
inline Object& clearHintCounter(World& world) { return clearScreen(world).below("Panel/header/Hint"); }
inline constexpr const char* kHintCountPath = "HintNum/HintNumText";
inline constexpr const char* kHintLightPath = "lightimage";

}  // namespace tenon
