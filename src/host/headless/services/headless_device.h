// A device that is whatever it is told to be.
#pragma once

#include <optional>

#include "engine/services/device.h"
#include "host/headless/services/event_log.h"

namespace tenon {

struct DeviceSettings {
  glm::ivec2 screen{450, 800};
  std::optional<glm::ivec2> resolution;  // that of the screen, unless given
  Platform platform = Platform::kOther;
  std::string language = "en";
  bool offline = false;
};

// Its settings may be changed at any time: `device.settings.offline = true`.
class HeadlessDevice : public Device {
 public:
  HeadlessDevice(DeviceSettings settings, EventLog& events) : settings(std::move(settings)), events_(events) {}

  DeviceSettings settings;

  Platform platform() const override { return settings.platform; }
  std::string model() const override { return "headless"; }
  std::string language() const override { return settings.language; }
  glm::ivec2 screenSize() const override { return settings.screen; }
  glm::ivec2 resolution() const override { return settings.resolution.value_or(settings.screen); }
  Reachability reachability() const override {
    return settings.offline ? Reachability::kNotReachable : Reachability::kLocalNetwork;
  }
  void openUrl(const std::string& url) override { events_.record(Event::Kind::kUrl, url); }

 private:
  EventLog& events_;
};

}  // namespace tenon
