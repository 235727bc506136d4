// The persisted keys. Each holds an integer and reads 0 until it is written.
#pragma once

#include <limits>

#include "engine/services/store.h"
#include "game/common/stage_numbers.h"

namespace tenon {

inline constexpr NumberedName kStageClearKey{"stage", kStageCount, "clear"};  // 1 once the stage is cleared
inline constexpr const char* kClearPointKey = "ClearPoint";                   // distinct stages cleared
inline constexpr const char* kHadHintKey = "HadHint";                         // hints held
inline constexpr const char* kPlayCountKey = "CleardPlayCount";               // every clear, replays included
inline constexpr const char* kInterstitialCountKey = "interstitialcount";     // clears since the last interstitial
inline constexpr const char* kOpenFirstKey = "openfirst";                     // 1 once the first launch is set up
inline constexpr const char* kMigratedKey = "versionupdone";                  // 1 once the save is migrated
inline constexpr const char* kAnalyticsSwitchKey = "FirebaseOkAndroid110";    // 1 while events are sent

// 1 once Next was pressed in that scene.
inline std::string nextButtonKey(const std::string& scene) { return scene + "NextButton"; }

inline bool isCleared(const Store& store, int stage) { return store.getInt(kStageClearKey(stage)) == 1; }

// Adds 1 to a count and gives the sum. A count that can go no higher stays.
inline int countUp(Store& store, const std::string& key) {
  const int count = store.getInt(key);
  const int raised = count < std::numeric_limits<int>::max() ? count + 1 : count;
  store.setInt(key, raised);
  return raised;
}

}  // namespace tenon
