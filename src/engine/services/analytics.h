// The analytics service. It knows one kind of event.
#pragma once

#include <string>

namespace tenon {

class Analytics {
 public:
  virtual ~Analytics() = default;

  virtual void logSelectContent(const std::string& contentType, const std::string& itemId) = 0;
};

}  // namespace tenon
