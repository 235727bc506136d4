/*
 * Picks recorded events out by kind, and records analytics before passing them on.
 */
#include "host/headless/services/event_log.h"

namespace tenon {

std::vector<std::string> EventLog::valuesOf(Event::Kind kind) const {
  std::vector<std::string> values;
  for (const Event& event : events_) {
    if (event.kind == kind) values.push_back(event.value);
  }
  return values;
}

void EventLog::logSelectContent(const std::string& contentType, const std::string& itemId) {
  // The content type is not recorded; only the other receiver, if set, gets it.
  record(Event::Kind::kAnalytics, itemId);
  if (analytics_) analytics_->logSelectContent(contentType, itemId);
}

}  // namespace tenon
