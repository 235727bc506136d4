// What answers to a tap on a canvas, and what keeps a tap from it.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace tenon {

// However small a button looks, it is this many logical pixels across to the touch.
inline constexpr float kSmallestTouch = 44.f;

// Calls its handler when a press begins and ends within its object's `Rect`.
class Button : public Component {
 public:
  Button(std::string handlerName, std::function<void()> handler)
      : handlerName(std::move(handlerName)), handler(std::move(handler)) {}

  std::string handlerName;  // "Class.Member"
  std::function<void()> handler;
  bool held = false;
};

// Keeps presses within its object's `Rect` from the buttons behind it.
class Shield : public Component {};

}  // namespace tenon
