// The desktop as the game's device. A flag overrides what the system says.
#pragma once

#include "engine/services/device.h"
#include "engine/services/log.h"
#include "host/desktop/window.h"
#include "host/native/launch_options.h"

namespace tenon {

// Platform, language and the offline flag are fixed at construction, while the sizes are read from
// the window's record at each call, so they follow a resize. That record and the log are held by
// reference and must outlive the device.
class DesktopDevice final : public Device {
 public:
  DesktopDevice(const LaunchOptions& options, const WindowSize& window, Log& log);

  Platform platform() const override { return platform_; }
  // This is SDL's name for the system, whatever platform the options give.
  std::string model() const override { return SDL_GetPlatform(); }
  std::string language() const override { return language_; }
  glm::ivec2 screenSize() const override { return window_.logical; }
  glm::ivec2 resolution() const override { return window_.pixels; }
  Reachability reachability() const override;
  void openUrl(const std::string& url) override;

 private:
  const WindowSize& window_;
  Log& log_;
  Platform platform_;
  std::string language_;
  bool offline_;
};

}  // namespace tenon
