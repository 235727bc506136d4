// An X server of the test's own, with a hand on its mouse and an eye on its screen. It has no window manager.
#pragma once

#include <string>

#include "host/offscreen/picture.h"
#include "process.h"

namespace tenon {

class VirtualDisplay {
 public:
  explicit VirtualDisplay(glm::ivec2 size = {1280, 1024});

  // "DISPLAY=:N"
  std::string variable() const { return "DISPLAY=" + name_; }
  // Runs xdotool and gives its answer. Throws if it fails.
  std::string xdotool(Words words) const;
  // Waits for the window with this title to be shown, and gives its id.
  std::string windowCalled(const std::string& title) const;

  Picture pictureOf(const std::string& window) const;
  // Blackens the window without its program being told, so it stays black until that draws again.
  void blacken(const std::string& window) const;
  // Opens a window over the whole screen, and closes it again.
  void coverAndUncover() const;
  void takeFocusAway() const;

 private:
  Process server_;
  std::string name_;
};

}  // namespace tenon
