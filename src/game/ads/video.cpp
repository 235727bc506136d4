/*
 * Runs the rewarded video through a cycle of load, show, close and reload. The service's events
 * are posted as tasks: the reward event just sets a flag, and the closing event grants the hint to
 * the screen that asked, clears the flags and requests the next video. A failed load leads to a
 * wait that repeats until the device is online, and then to a new request.
 */
#include "game/ads/video.h"

#include "engine/ui/text.h"
#include "game/common/keys.h"
#include "game/common/overlays.h"
#include "game/common/settings.h"
#include "game/common/single_instance.h"

namespace tenon {
namespace {

constexpr float kRetrySeconds = 30.f;

}  // namespace

void video::onCreate() { keepSingleInstance(*this, world().statics<Statics>().instance); }

void video::everyFrame() {
  subscribeOnce();
  light.step();
}

void video::RequestRewardBasedVideo() {
  rewardBasedVideo().load(AdRequest{}, kRewardedUnitId);
  subscribeOnce();
}

void video::HandleRewardBasedVideoRewarded() {
  world().tasks().post([this] { rewardget = 1; });
}

void video::HandleRewardBasedVideoRewardedClosed() {
  world().tasks().post([this] { onClosed(); });
}

void video::HandleRewardBasedVideoRewardedFailed() {
  world().tasks().post([this] { _waitConnectReward(); });
}

void video::subscribeOnce() {
  // Both the frame step and each request come through here, and the flag keeps the handlers from
  // being registered again.
  if (rewardBasedEventHandlersSet) return;
  rewardBasedVideo().subscribe({.rewarded = [this] { HandleRewardBasedVideoRewarded(); },
                                .closed = [this] { HandleRewardBasedVideoRewardedClosed(); },
                                .failedToLoad = [this] { HandleRewardBasedVideoRewardedFailed(); }});
  rewardBasedEventHandlersSet = true;
}

void video::showFor(int& asker) {
  if (!rewardBasedVideo().isLoaded()) return;
  rewardBasedVideo().show();
  // Set only when a video was really shown, so that a tap without a loaded video leaves no mark
  // for a later closing to act on.
  asker = 1;
}

void video::onClosed() {
  // The grant reads the asker flags, so it must come before the line that clears them.
  if (rewardget == 1) grant();
  rewardget = whenclearcanvas = whenhintgetcanvas = 0;
  RequestRewardBasedVideo();
}

void video::grant() {
  // Without an asker there is no counter to update, and the hint is not counted either.
  if (whenclearcanvas != 1 && whenhintgetcanvas != 1) return;
  // First of all, so that a missing text or light cannot cost the hint.
  HadHint = countUp(store(), kHadHintKey);
  if (whenclearcanvas == 1) {
    light.startForClearScreen(showCount(clearHintCounter(world())));
  } else {
    Object& headerLight = showCount(headerHintCounter(world()));
    light.startForHintDialog(headerLight, hintDialog(world()).below("Panel/Image/hintgetlight"));
  }
}

// Gives the counter's light.
Object& video::showCount(Object& counter) const {
  counter.below(kHintCountPath).get<Text>().text = std::to_string(HadHint);
  return counter.below(kHintLightPath);
}

void video::_waitConnectReward() {
  wait(kRetrySeconds, [this] {
    if (device().online()) {
      RequestRewardBasedVideo();
    } else {
      _waitConnectReward();
    }
  });
}

}  // namespace tenon
