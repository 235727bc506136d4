// The ads service: a banner, interstitials and one shared rewarded video. Every call is made on the main thread.
#pragma once

#include <functional>
#include <glm/ext/vector_int2.hpp>
#include <memory>
#include <string>

namespace tenon {

// What an ad is loaded with. The game sets no option on it.
struct AdRequest {};

inline constexpr glm::ivec2 kStandardBannerSize{320, 50};

// A strip at the bottom of the screen. Letting go of it destroys it.
class Banner {
 public:
  virtual ~Banner() = default;

  virtual void load(const AdRequest& request) = 0;
  virtual void show() = 0;
  virtual void hide() = 0;
};

// A full-screen ad that is shown once. Letting go of it releases it, though not before the player has closed it.
class Interstitial {
 public:
  virtual ~Interstitial() = default;

  virtual void load(const AdRequest& request) = 0;
  // Does nothing unless the ad has loaded.
  virtual void show() = 0;
};

class RewardedVideo {
 public:
  // These may be called on any thread, in the order in which the events happened.
  struct Handlers {
    std::function<void()> rewarded;
    std::function<void()> closed;
    std::function<void()> failedToLoad;
  };

  virtual ~RewardedVideo() = default;

  virtual void subscribe(Handlers handlers) = 0;
  virtual void load(const AdRequest& request, const std::string& unitId) = 0;
  virtual bool isLoaded() const = 0;
  virtual void show() = 0;
};

class Ads {
 public:
  virtual ~Ads() = default;

  virtual void initialize(std::function<void()> completed) = 0;
  // The unit that always fills a banner with a test ad.
  virtual std::string testBannerUnitId() const = 0;
  virtual std::unique_ptr<Banner> createBanner(const std::string& unitId, glm::ivec2 size) = 0;
  virtual std::unique_ptr<Interstitial> createInterstitial(const std::string& unitId) = 0;
  virtual RewardedVideo& rewardedVideo() = 0;
};

}  // namespace tenon
