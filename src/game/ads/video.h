// Keeps the rewarded video loaded, shows it for the clear screen or the hint dialog, and grants the hint it earns.
#pragma once

#include "engine/scene/world.h"
#include "game/ads/hint_light.h"

namespace tenon {

class video : public Component {
 public:
  struct Statics {
    Ref<video> instance;
  };

  static video& in(World& world) { return world.require("videoobj").get<video>(); }

  int rewardget = 0;  // 1 once the video that is showing has paid
  HintLight light;

  void RequestRewardBasedVideo();
  // These show the video, if one is loaded: for the clear screen, and for the hint dialog.
  void pushAds() { showFor(whenclearcanvas); }
  void HintGetAds() { showFor(whenhintgetcanvas); }

  // The service may call these on any thread; each only hands its event to the main thread.
  void HandleRewardBasedVideoRewarded();
  void HandleRewardBasedVideoRewardedClosed();
  void HandleRewardBasedVideoRewardedFailed();

  void onCreate() override;
  void firstFrame() override { RequestRewardBasedVideo(); }
  void everyFrame() override;

 private:
  RewardedVideo& rewardBasedVideo() const { return world().services().ads.rewardedVideo(); }
  void subscribeOnce();
  void showFor(int& asker);
  void onClosed();
  void grant();
  Object& showCount(Object& counter) const;
  void _waitConnectReward();

  bool rewardBasedEventHandlersSet = false;
  int whenclearcanvas = 0;    // 1 while a video that the clear screen asked for is showing
  int whenhintgetcanvas = 0;  // the same for the hint dialog
  int HadHint = 0;
};

}  // namespace tenon
