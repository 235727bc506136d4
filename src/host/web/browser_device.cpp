/*
 * Translates the browser's answers into the engine's platform and reachability values.
 */
#include "host/web/browser_device.h"

namespace tenon {

Platform BrowserDevice::platform() const {
  const std::string system = browser::system();
  if (system == "Android") return Platform::kAndroid;
  if (system == "iOS") return Platform::kIos;
  return Platform::kOther;
}

Reachability BrowserDevice::reachability() const {
  // Being offline takes precedence: the kind of network is asked for only when there is one.
  if (!browser::online()) return Reachability::kNotReachable;
  return browser::onCarrierData() ? Reachability::kCarrierData : Reachability::kLocalNetwork;
}

}  // namespace tenon
