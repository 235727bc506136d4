// What a headless run has done to the outside world, in order. It also stands in for the log and for analytics.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/services/analytics.h"
#include "engine/services/log.h"

namespace tenon {

struct Event {
  enum class Kind {
    kLog,        // the line
    kError,      // the line
    kSound,      // the number of an effect that can now be heard
    kMusic,      // the same for a tune
    kUrl,        // the link that was opened
    kAnalytics,  // the item id
    kAd,         // what `AdHooks::observe` heard
  };

  Kind kind;
  std::string value;
};

class EventLog : public Log, public Analytics {
 public:
  void record(Event::Kind kind, std::string_view value) { events_.push_back({kind, std::string{value}}); }

  // All that has happened since the last `take`.
  const std::vector<Event>& events() const { return events_; }
  std::vector<Event> take() { return std::exchange(events_, {}); }
  // The values of those events that are of one kind.
  std::vector<std::string> valuesOf(Event::Kind kind) const;

  void message(std::string_view line) override { record(Event::Kind::kLog, line); }
  void error(std::string_view line) override { record(Event::Kind::kError, line); }
  void logSelectContent(const std::string& contentType, const std::string& itemId) override;

  // From now on `analytics` gets the analytics events as well.
  void passAnalyticsTo(Analytics& analytics) { analytics_ = &analytics; }

 private:
  std::vector<Event> events_;
  Analytics* analytics_ = nullptr;
};

}  // namespace tenon
