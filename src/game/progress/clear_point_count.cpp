/*
 * Counts every clear towards the interstitial, but marks a stage and raises the total only on its
 * first clear.
 */
#include "game/progress/clear_point_count.h"

#include "game/common/keys.h"
#include "game/common/overlays.h"
#include "game/progress/milestone.h"

namespace tenon {
namespace {

constexpr int kClearsBeforeReview = 5;

// Both "ja-JP" and "ja_JP" are cut to "ja"; a code without a separator is compared whole.
bool isJapanese(const std::string& language) { return language.substr(0, language.find_first_of("-_")) == "ja"; }

}  // namespace

void logInterstitialCount(Log& log, int count) { log.message("interstitialカウントは" + std::to_string(count)); }

void ClearPointCount::clearpointrecord() {
  logInterstitialCount(log(), countUp(store(), kInterstitialCountKey));

  ClearPoint = store().getInt(kClearPointKey);
  // ClearPoint does not include the present clear yet, so the prompt comes with the clear after
  // the fifth distinct one, and again on replays while the total stays 5.
  if (asksForReview()) reviewPrompt(world()).setActive(true);

  const std::optional<int> stage = kStageScene.numberOf(world().sceneName());
  if (!stage) return;
  const std::string stagenumclear = kStageClearKey(*stage);
  const int stageclear = store().getInt(stagenumclear);
  // Replays stop here, which keeps the total a count of distinct stages.
  if (stageclear == 0) recordFirstClear(stagenumclear);
}

bool ClearPointCount::asksForReview() const {
  return ClearPoint == kClearsBeforeReview && device().platform() == Platform::kAndroid &&
         !isJapanese(device().language());
}

void ClearPointCount::recordFirstClear(const std::string& stagenumclear) {
  store().setInt(stagenumclear, 1);
  ClearPoint = countUp(store(), kClearPointKey);
  log().message("ClearPointは" + std::to_string(ClearPoint));
  reportMilestone(world().services(), stagenumclear);
}

}  // namespace tenon
