/*
 * Feeds hand-made SDL events to PointerEvents and checks what the game would read from the
 * PointerQueue behind it. seenOf() carries out the whole path: it takes one event, reads the
 * frames that follow and writes down presses, moves and releases as words. Mouse events come in
 * window units and touches as fractions of the window, both with y downwards, while the game
 * counts logical pixels upwards from the bottom. A mouse at (200, 400) is therefore "100 600": 400
 * units are 200 logical pixels from the top, and 800 - 200 = 600.
 */
#include "host/desktop/pointer_events.h"

#include <gmock/gmock.h>

#include <cmath>
#include <string>
#include <vector>

namespace tenon {
namespace {

using testing::ElementsAre;

// The mouse counts in units of which two make a logical pixel.
constexpr WindowSize kWindow{.units = {800, 1600}, .logical = {400, 800}, .pixels = {800, 1600}};
// Any id will do that differs from SDL_MOUSE_TOUCHID, which SDL keeps for touches it makes up from
// the mouse.
constexpr SDL_TouchID kTouchScreen = 7;

SDL_Event button(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 mouse = 0) {
  return {.button = {.type = type, .which = mouse, .button = button, .x = x, .y = y}};
}

SDL_Event motion(int x, int y) { return {.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}}; }

SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = kTouchScreen) {
  return {.tfinger = {.type = type, .touchId = device, .fingerId = id, .x = x, .y = y}};
}

SDL_Event focusLost() { return {.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}}; }

std::string placeOf(const Pointer& pointer) {
  return std::to_string(std::lround(pointer.position.x)) + ' ' + std::to_string(std::lround(pointer.position.y));
}

// What the game sees when each event gets frames of its own.
std::vector<std::string> seenOf(const std::vector<SDL_Event>& events) {
  PointerQueue queue;
  PointerEvents pointer(queue, kWindow);
  std::vector<std::string> seen;
  Vec2 last{0.f};
  for (const SDL_Event& event : events) {
    pointer.take(event);
    // One event can lead to two changes, such as a cancel followed by a new press, and these reach
    // the game in separate frames.
    for (int frames = 0; frames < 2; ++frames) {
      const Pointer frame = queue.nextFrame();
      // A press is written down even where the position is unchanged. The release comes after it,
      // so a frame that both moves and releases gives "move" and then "up".
      if (frame.pressed || frame.position != last) seen.push_back((frame.pressed ? "down " : "move ") + placeOf(frame));
      if (frame.released) seen.emplace_back(frame.cancelled ? "cancel" : "up");
      last = frame.position;
    }
  }
  return seen;
}

TEST(PointerEvents, TheLeftButtonDragsInLogicalPixelsAndBeyondTheWindow) {
  // The right button's events come in mid-drag and must neither move nor end it. Beyond the window
  // the position is not clamped: 1800 units down is 900 logical pixels, and 800 - 900 = -100.
  EXPECT_THAT(seenOf({button(SDL_MOUSEBUTTONDOWN, 200, 400), button(SDL_MOUSEBUTTONDOWN, 0, 0, SDL_BUTTON_RIGHT),
                      button(SDL_MOUSEBUTTONUP, 0, 0, SDL_BUTTON_RIGHT), motion(-100, 1800),
                      button(SDL_MOUSEBUTTONUP, -100, 1800)}),
              ElementsAre("down 100 600", "move -50 -100", "up"));
}

TEST(PointerEvents, OnlyTheFirstFingerCounts) {
  // Finger 3 lands while finger 1 is down, so it does not take over when finger 1 lifts. The
  // "move" comes from the lifting event itself, which carries a new position.
  EXPECT_THAT(seenOf({finger(SDL_FINGERDOWN, 1, .5f, .25f), finger(SDL_FINGERDOWN, 2, .1f, .1f),
                      finger(SDL_FINGERMOTION, 2, .2f, .2f), motion(8, 8), finger(SDL_FINGERUP, 2, .2f, .2f),
                      finger(SDL_FINGERDOWN, 3, .1f, .1f), finger(SDL_FINGERUP, 1, .5f, .5f),
                      finger(SDL_FINGERMOTION, 3, .3f, .3f), finger(SDL_FINGERUP, 3, .3f, .3f)}),
              ElementsAre("down 200 600", "move 200 400", "up"));
}

TEST(PointerEvents, EchoesBetweenMouseAndTouchAreIgnored) {
  // SDL can report one action twice, as mouse and as touch, and marks the made-up copy with these
  // ids. Taking both would press twice.
  EXPECT_THAT(seenOf({button(SDL_MOUSEBUTTONDOWN, 8, 8, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                      finger(SDL_FINGERDOWN, 0, .1f, .1f, SDL_MOUSE_TOUCHID)}),
              testing::IsEmpty());
}

TEST(PointerEvents, LosingFocusEndsThePressWithoutAClick) {
  // After the cancel, the button's late release must not show as "up", and the next touch starts a
  // fresh press.
  EXPECT_THAT(seenOf({button(SDL_MOUSEBUTTONDOWN, 200, 400), focusLost(), motion(8, 8), button(SDL_MOUSEBUTTONUP, 8, 8),
                      finger(SDL_FINGERDOWN, 1, .5f, .5f)}),
              ElementsAre("down 100 600", "cancel", "down 200 400"));
}

TEST(PointerEvents, ATouchThatNeverEndedIsCancelledByTheNext) {
  EXPECT_THAT(seenOf({finger(SDL_FINGERDOWN, 0, .5f, .25f), finger(SDL_FINGERDOWN, 0, .5f, .5f)}),
              ElementsAre("down 200 600", "cancel", "down 200 400"));
}

}  // namespace
}  // namespace tenon
