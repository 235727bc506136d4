// The ads service that ships with the game: cards that it draws itself. A publisher can put a vendor's in its place.
#pragma once

#include "content/ads/ad_hooks.h"
#include "engine/scene/world.h"

namespace tenon {

class HouseAds : public Ads {
 public:
  explicit HouseAds(AdHooks hooks) : hooks_(std::move(hooks)) {}

  // Call once, before anything else.
  void appearIn(World& world);

  void initialize(std::function<void()> completed) override;
  std::string testBannerUnitId() const override { return "house/test-banner"; }
  std::unique_ptr<Banner> createBanner(const std::string& unitId, glm::ivec2 size) override;
  std::unique_ptr<Interstitial> createInterstitial(const std::string& unitId) override;
  RewardedVideo& rewardedVideo() override { return *rewardedVideo_; }

 private:
  AdHooks hooks_;
  World* world_ = nullptr;
  std::unique_ptr<RewardedVideo> rewardedVideo_;
};

}  // namespace tenon
