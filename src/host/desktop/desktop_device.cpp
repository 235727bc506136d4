/*
 * Answers the game's questions about the device from the launch options and the system, and opens
 * web links through SDL.
 */
#include "host/desktop/desktop_device.h"

#include "host/desktop/system.h"

namespace tenon {

DesktopDevice::DesktopDevice(const LaunchOptions& options, const WindowSize& window, Log& log)
    : window_(window),
      log_(log),
      platform_(options.platform),
      language_(options.language.value_or(systemLanguage())),
      offline_(options.offline) {}

Reachability DesktopDevice::reachability() const {
  return offline_ ? Reachability::kNotReachable : systemReachability();
}

void DesktopDevice::openUrl(const std::string& url) {
  // SDL_OpenURL can hand other schemes to other programs, so only web links get that far. A
  // refusal or failure is logged and the game goes on.
  if (!isWebLink(url)) {
    log_.error("Only http and https links are opened, not " + url);
  } else if (SDL_OpenURL(url.c_str()) != 0) {
    log_.error("Cannot open " + url + " (" + SDL_GetError() + ")");
  }
}

}  // namespace tenon
