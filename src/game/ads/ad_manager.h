// Starts the ads service, owns the bottom banner, and keeps one interstitial loaded. "syoki" means initial.
#pragma once

#include <memory>

#include "engine/scene/world.h"

namespace tenon {

class Admanager : public Component {
 public:
  struct Statics {
    Ref<Admanager> instance;
    std::unique_ptr<Banner> bannerViewsyoki;
  };

  static Admanager& in(World& world) { return world.require("Admanager").get<Admanager>(); }

  AdRequest request;
  AdRequest interstitialrequest;

  void RequestBanner();
  // The same with the service's test unit.
  void RequestBanner2();
  void showbannersyoki();
  void hidebannersyoki();
  void destroybannersyoki();

  void RequestInterstitial();
  void interstitialshow();

  void onCreate() override;
  void firstFrame() override;

 private:
  Ads& ads() const { return world().services().ads; }
  std::unique_ptr<Banner>& banner() const { return world().statics<Statics>().bannerViewsyoki; }
  void requestBannerOf(const std::string& unitId);

  std::unique_ptr<Interstitial> interstitial;
};

}  // namespace tenon
