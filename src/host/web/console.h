// The browser's console takes both the debug log and the analytics events. Nothing leaves the device.
#pragma once

#include <emscripten/html5.h>

#include <string>

#include "engine/services/analytics.h"
#include "engine/services/log.h"

namespace tenon {

class Console : public Log, public Analytics {
 public:
  void message(std::string_view line) override { emscripten_console_log(std::string(line).c_str()); }
  void error(std::string_view line) override { emscripten_console_error(std::string(line).c_str()); }

  void logSelectContent(const std::string& contentType, const std::string& itemId) override {
    message("analytics: select-content " + contentType + " " + itemId);
  }
};

}  // namespace tenon
