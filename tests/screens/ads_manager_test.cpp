// What the ads manager asks of an ads service, as a vendor's would see it.
#include "content/scenes.h"
#include "game/common/settings.h"
#include "screens/checked_game.h"

namespace tenon {
namespace {

using Calls = Lines;

// Notes each call under its kind and number: "banner1.show".
template <class Ad>
class NotingAd : public Ad {
 public:
  // The log is held by reference, so it must outlive the ad, whose destructor still writes
  // "release" into it.
  NotingAd(Calls& calls, std::string name) : calls_(calls), name_(std::move(name)) {}
  ~NotingAd() override { note("release"); }

  void load(const AdRequest& /*request*/) override { note("load"); }
  void show() override { note("show"); }

 protected:
  void note(const char* call) { calls_.push_back(name_ + '.' + call); }

 private:
  Calls& calls_;
  std::string name_;
};

class NotingBanner : public NotingAd<Banner> {
 public:
  using NotingAd::NotingAd;
  void hide() override { note("hide"); }
};

class NotingAds : public Ads, private RewardedVideo {
 public:
  // Empties the log as it hands it over, so each expectation sees just the calls made since the
  // last take.
  Calls take() { return std::exchange(calls_, {}); }

  void initialize(std::function<void()> /*completed*/) override { calls_.emplace_back("initialize"); }
  std::string testBannerUnitId() const override { return "test"; }
  std::unique_ptr<Banner> createBanner(const std::string& unitId, glm::ivec2 size) override {
    // The unit is noted before the banner exists, so a request reads as the unit and size first
    // and then the banner's own calls. Numbers start at 1.
    calls_.push_back(unitId + ' ' + nameOf(size));
    return std::make_unique<NotingBanner>(calls_, "banner" + std::to_string(++banners_));
  }
  std::unique_ptr<Interstitial> createInterstitial(const std::string& unitId) override {
    calls_.push_back(unitId);
    return std::make_unique<NotingAd<Interstitial>>(calls_, "full" + std::to_string(++interstitials_));
  }
  // The service is its own rewarded video, so the video's calls land in the same list, in order
  // with those of the other ads.
  RewardedVideo& rewardedVideo() override { return *this; }

 private:
  void subscribe(Handlers /*handlers*/) override { calls_.emplace_back("video.subscribe"); }
  void load(const AdRequest& /*request*/, const std::string& unitId) override { calls_.push_back(unitId); }
  bool isLoaded() const override { return false; }
  void show() override { calls_.emplace_back("video.show"); }

  Calls calls_;
  int banners_ = 0;
  int interstitials_ = 0;
};

class AdsManager : public testing::Test {
 protected:
  // Takes the launch's calls out of the log, so each test begins with an empty one while banner1
  // and full1 are already in being.
  AdsManager() {
    engine.open("Top");
    atLaunch = ads.take();
  }

  Admanager& manager() { return Admanager::in(engine.world()); }

  EventLog events;
  MemoryStore save;
  HeadlessAudio audio{events};
  HeadlessDevice device{{}, events};
  // Must stand before the engine: members are destroyed in reverse order, and an ad released with
  // the engine still writes into this log.
  NotingAds ads;
  Engine engine{{save, audio, device, events, events, ads}, sceneNamed};
  Calls atLaunch;
};

TEST_F(AdsManager, RequestsEachAdWithItsUnitAtTheLaunchOnly) {
  EXPECT_THAT(atLaunch,
              ElementsAre("initialize", kBannerUnitId + std::string{" 320x50"}, "banner1.load", "banner1.show",
                          kInterstitialUnitId, "full1.load", kRewardedUnitId, "video.subscribe"));
  // The second opening of the title initializes again but requests no ad.
  engine.open("Top");
  EXPECT_THAT(ads.take(), ElementsAre("initialize"));
}

// After the destroy, the last show and hide reach no banner, so five calls leave three entries.
TEST_F(AdsManager, HidesAndShowsTheSameBannerUntilItIsDestroyed) {
  manager().hidebannersyoki();
  manager().showbannersyoki();
  manager().destroybannersyoki();
  manager().showbannersyoki();
  manager().hidebannersyoki();
  EXPECT_THAT(ads.take(), ElementsAre("banner1.hide", "banner1.show", "banner1.release"));

  // A new request takes the service's test unit, and the next number shows that it is a new
  // banner.
  manager().RequestBanner2();
  manager().hidebannersyoki();
  EXPECT_THAT(ads.take(), ElementsAre("test 320x50", "banner2.load", "banner2.show", "banner2.hide"));
}

TEST_F(AdsManager, ReplacesEachInterstitialThatItShows) {
  save.setInt("interstitialcount", 8);
  manager().interstitialshow();
  manager().interstitialshow();
  // The unit is noted before the old ad's release, because the replacement is created first and
  // only then takes the old one's place. It is loaded once it is there.
  EXPECT_THAT(ads.take(), ElementsAre("full1.show", kInterstitialUnitId, "full1.release", "full2.load", "full2.show",
                                      kInterstitialUnitId, "full2.release", "full3.load"));
  EXPECT_EQ(save.getInt("interstitialcount"), 0);
}

}  // namespace
}  // namespace tenon
