// Remembers what the screen shows, so that a host draws only a picture that differs from it.
#pragma once

#include <deque>
#include <string>

#include "engine/draw/draw_list.h"

namespace tenon {

class LastPicture {
 public:
  // Tells whether `picture` must be drawn, and takes it that it then is.
  bool changeTo(const DrawList& picture);

  // For when the screen may have lost it.
  void forget() { known_ = false; }
  [[nodiscard]] bool known() const { return known_; }

 private:
  void keepTexts();

  DrawList picture_;
  std::deque<std::string> texts_;  // those of `picture_`, which views them
  bool known_ = false;
};

}  // namespace tenon
