// What the tests of the game do as a player would, and what they see. Whatever is missing throws, and so fails the
// test.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/headless/headless_game.h"

namespace tenon {

// The stage label and the hint count, on the stage header and on the clear screen.
inline constexpr const char* kHeaderLabel = "MainCanvasObj/MainCanvas/header/LevelText";
inline constexpr const char* kHeaderHints = "MainCanvasObj/MainCanvas/header/HintButton/HintNum/HintNumText";
inline constexpr const char* kClearLabel = "ClearCanvasObj/ClearCanvas/Panel/header/LevelText";
inline constexpr const char* kClearHints = "ClearCanvasObj/ClearCanvas/Panel/header/Hint/HintNum/HintNumText";

// A press and a release: two frames.
void tap(HeadlessGame& game, Vec2 position);
// A press, a move in equal steps of one frame each, and a release.
void drag(HeadlessGame& game, Vec2 from, Vec2 to, int steps = 10);

// A button goes by its handler ("Class.Member") or by the end of its object's path ("Header/Back").
// Where a tap reaches it now, if anywhere.
std::optional<Vec2> placeOfButton(World& world, std::string_view name);
bool canTap(HeadlessGame& game, std::string_view button);
// Taps it, and runs one more frame: the first of the scene that it may have opened.
void tapButton(HeadlessGame& game, std::string_view button);

// The values of the events of one kind, since the start or the last `takeEvents`.
std::vector<std::string> eventsOf(const HeadlessGame& game, Event::Kind kind);

// Of the shown object at a path: its text, and its place as the pointer takes it.
std::string textAt(HeadlessGame& game, std::string_view path);
Vec2 screenAt(HeadlessGame& game, std::string_view path);

}  // namespace tenon
