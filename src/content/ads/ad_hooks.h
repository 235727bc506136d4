// Where a host may step in on the house ads.
#pragma once

#include <functional>
#include <string_view>

namespace tenon {

struct AdHooks {
  // Raises one of the rewarded video's events, in order, on whichever thread the host likes. That thread must have
  // ended before the game goes.
  std::function<void(std::function<void()> event)> raise = [](const std::function<void()>& event) { event(); };
  // Hears of "banner.show", "banner.hide", "interstitial.show", "rewarded.load" and "rewarded.show".
  std::function<void(std::string_view what)> observe = [](std::string_view) {};
};

}  // namespace tenon
