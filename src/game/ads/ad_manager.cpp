/*
 * Requests a banner and an interstitial in the first frame, and lets callers show, hide or replace
 * them afterwards. The banner calls do nothing while there is no banner to act on.
 */
#include "game/ads/ad_manager.h"

#include "game/common/keys.h"
#include "game/common/settings.h"
#include "game/common/single_instance.h"

namespace tenon {

void Admanager::onCreate() {
  keepSingleInstance(*this, world().statics<Statics>().instance);
  ads().initialize([] {});
}

void Admanager::firstFrame() {
  RequestBanner();
  RequestInterstitial();
}

void Admanager::RequestBanner() { requestBannerOf(kBannerUnitId); }

void Admanager::RequestBanner2() { requestBannerOf(ads().testBannerUnitId()); }

void Admanager::showbannersyoki() {
  if (banner()) banner()->show();
}

void Admanager::hidebannersyoki() {
  if (banner()) banner()->hide();
}

void Admanager::destroybannersyoki() { banner().reset(); }

void Admanager::RequestInterstitial() {
  interstitial = ads().createInterstitial(kInterstitialUnitId);
  interstitial->load(interstitialrequest);
}

void Admanager::interstitialshow() {
  if (interstitial) interstitial->show();
  // The next ad takes the place of this one straight away, whether or not it had loaded in time to
  // be shown, and the stored count restarts either way.
  RequestInterstitial();
  store().setInt(kInterstitialCountKey, 0);
}

void Admanager::requestBannerOf(const std::string& unitId) {
  // Lets go of the banner held until now, if there is one.
  banner() = ads().createBanner(unitId, kStandardBannerSize);
  banner()->load(request);
  banner()->show();
}

}  // namespace tenon
