// The device as its browser describes it. The screen is the page's canvas.
#pragma once

#include "engine/services/device.h"
#include "host/web/browser.h"

namespace tenon {

struct Screen {
  glm::ivec2 size;        // logical pixels
  glm::ivec2 resolution;  // device pixels
};

class BrowserDevice : public Device {
 public:
  explicit BrowserDevice(Screen screen) : screen_(screen) {}

  void setScreen(Screen screen) { screen_ = screen; }

  [[nodiscard]] Platform platform() const override;
  [[nodiscard]] std::string model() const override { return browser::model(); }
  [[nodiscard]] std::string language() const override { return browser::language(); }
  [[nodiscard]] glm::ivec2 screenSize() const override { return screen_.size; }
  [[nodiscard]] glm::ivec2 resolution() const override { return screen_.resolution; }
  [[nodiscard]] Reachability reachability() const override;
  void openUrl(const std::string& url) override { browser::openUrl(url); }

 private:
  Screen screen_;
};

}  // namespace tenon
