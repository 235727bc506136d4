/*
 * Implements the ads service on top of the cards. An ad's load starts a short timed task, which
 * then sets loaded_ according to whether the device is online. The interstitial and the video use
 * that flag up when they show, so each showing needs a fresh load, while the banner keeps it and
 * can be hidden and shown again. The video passes its events to its subscribers through the host's
 * raise hook.
 */
#include "content/ads/house_ads.h"

#include <utility>

#include "content/ads/ad_cards.h"

namespace tenon {
namespace {

constexpr float kLoadSeconds = 0.25f;

// What every house ad does: a load takes a moment, and fails while the device is offline.
class HouseAd : public Tracked {
 public:
  HouseAd(World& world, const AdHooks& hooks) : world_(world), hooks_(hooks) {}

 protected:
  void startLoad(std::function<void()> finished = [] {}) {
    // The ad may be destroyed during the wait, so the task holds a Ref and checks it first. The
    // finished callbacks capture a plain this and rely on that check.
    world_.tasks().after(kLoadSeconds, [self = Ref{*this}, finished = std::move(finished)] {
      if (!self) return;
      // Set before finished runs, since the callbacks read it. A load that ends offline also
      // clears an earlier success.
      self->loaded_ = self->world_.services().device.online();
      finished();
    });
  }

  World& world_;
  const AdHooks& hooks_;
  bool loaded_ = false;
};

class HouseBanner : public Banner, private HouseAd {
 public:
  HouseBanner(World& world, const AdHooks& hooks, Vec2 size)
      : HouseAd(world, hooks), card_(addBannerCard(world, size)) {}
  ~HouseBanner() override {
    // The world may have destroyed the card already, in which case the Ref is empty.
    if (Object* card = card_.get()) world_.destroy(*card);
  }

  void load(const AdRequest& /*request*/) override {
    startLoad([this] { refresh(); });
  }
  void show() override { want(true); }
  void hide() override { want(false); }

 private:
  void want(bool wanted) {
    hooks_.observe(wanted ? "banner.show" : "banner.hide");
    wanted_ = wanted;
    refresh();
  }
  // Wanting and loading can come in either order: a banner shown before its load ends appears when
  // the load does.
  void refresh() { card_->setActive(wanted_ && loaded_); }

  Ref<Object> card_;
  bool wanted_ = false;
};

// Its card belongs to the world, and stays until it is closed.
class HouseInterstitial : public Interstitial, private HouseAd {
 public:
  using HouseAd::HouseAd;

  void load(const AdRequest& /*request*/) override { startLoad(); }
  void show() override {
    // Without a finished load this does nothing, and the host hears nothing either.
    if (!std::exchange(loaded_, false)) return;
    hooks_.observe("interstitial.show");
    openInterstitialCard(world_);
  }
};

class HouseVideo : public RewardedVideo, private HouseAd {
 public:
  using HouseAd::HouseAd;

  void subscribe(Handlers handlers) override { subscribers_.push_back(std::move(handlers)); }
  bool isLoaded() const override { return loaded_; }

  void load(const AdRequest& /*request*/, const std::string& /*unitId*/) override {
    hooks_.observe("rewarded.load");
    startLoad([this] {
      // Only failure is announced; success has to be asked for with isLoaded.
      if (!loaded_) raise(&Handlers::failedToLoad);
    });
  }

  void show() override {
    if (!std::exchange(loaded_, false)) return;
    hooks_.observe("rewarded.show");
    // The reward is raised when the film ends, with the card still open, so it comes before
    // closed. A card closed early raises closed alone.
    openVideoCard(
        world_, [this] { raise(&Handlers::rewarded); }, [this] { raise(&Handlers::closed); });
  }

 private:
  // The member pointer picks the handler to call. The hook takes it by value, so a host can hold
  // on to it and run it later.
  void raise(std::function<void()> Handlers::*event) {
    for (const Handlers& subscriber : subscribers_) hooks_.raise(subscriber.*event);
  }

  std::vector<Handlers> subscribers_;
};

}  // namespace

void HouseAds::appearIn(World& world) {
  world_ = &world;
  // Made here rather than on request, because rewardedVideo() hands out a reference and the
  // subscribers are stored in this one object.
  rewardedVideo_ = std::make_unique<HouseVideo>(world, hooks_);
}

void HouseAds::initialize(std::function<void()> completed) { world_->tasks().post(std::move(completed)); }

std::unique_ptr<Banner> HouseAds::createBanner(const std::string& /*unitId*/, glm::ivec2 size) {
  return std::make_unique<HouseBanner>(*world_, hooks_, size);
}

std::unique_ptr<Interstitial> HouseAds::createInterstitial(const std::string& /*unitId*/) {
  return std::make_unique<HouseInterstitial>(*world_, hooks_);
}

}  // namespace tenon
