// How often Next brings an interstitial: the more stages are cleared, the sooner.
#pragma once

#include <array>
#include <limits>

namespace tenon {

struct PacingTier {
  int mostCleared;
  int every;
  int leastCount;
};

inline constexpr std::array<PacingTier, 3> kPacingTiers{{
    {16, 8, 8},
    {115, 7, 0},
    {std::numeric_limits<int>::max(), 6, 0},
}};

// `count` is the clears since the last interstitial, `cleared` the distinct stages cleared.
constexpr bool isInterstitialDue(int count, int cleared) {
  const PacingTier* tier = kPacingTiers.data();
  while (cleared > tier->mostCleared) ++tier;
  return count >= tier->leastCount && count % tier->every == 0;
}

}  // namespace tenon
