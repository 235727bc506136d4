// An engine on the headless services, with scenes that each test builds for itself.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

#include "engine/engine.h"
#include "host/headless/services/headless_audio.h"
#include "host/headless/services/headless_device.h"
#include "host/headless/services/memory_store.h"
#include "support/near.h"

namespace tenon {

using Lines = std::vector<std::string>;

// The engine itself asks for no ads.
class NoAds : public Ads {
 public:
  void initialize(std::function<void()> /*completed*/) override {}
  std::string testBannerUnitId() const override { return {}; }
  std::unique_ptr<Banner> createBanner(const std::string& /*unitId*/, glm::ivec2 /*size*/) override { return {}; }
  std::unique_ptr<Interstitial> createInterstitial(const std::string& /*unitId*/) override { return {}; }
  RewardedVideo& rewardedVideo() override { throw std::logic_error("No ads here"); }
};

// Leaves a line in the log at each commit that follows a write.
class TellingStore : public MemoryStore {
 public:
  explicit TellingStore(Log& log) : log_(log) {}

  void commit() override {
    if (std::exchange(committed_, values()) != values()) log_.message("commit");
  }

 private:
  Log& log_;
  std::map<std::string, int> committed_;
};

// A component whose steps are whatever a test gives it.
class Script : public Component {
 public:
  using Component::wait;

  std::function<void()> created = [] {};
  std::function<void()> first = [] {};
  std::function<void()> every = [] {};

  void onCreate() override { created(); }
  void firstFrame() override { first(); }
  void everyFrame() override { every(); }
};

// Logs each of its life-cycle steps under its object's name.
class Diarist : public Component {
 public:
  explicit Diarist(int order = 0) : order_(order) {}

  void onCreate() override { note("created"); }
  void firstFrame() override { note("first"); }
  void everyFrame() override { note("every"); }
  int stepOrder() const override { return order_; }
  std::unique_ptr<Component> copy() const override { return std::make_unique<Diarist>(*this); }

 private:
  void note(const std::string& step) { log().message(object().name() + ' ' + step); }

  int order_;
};

class EngineTest : public testing::Test {
 protected:
  Services services() { return {store, audio, device, events, events, ads}; }

  void step(int frames = 1) {
    for (int frame = 0; frame < frames; ++frame) engine.runFrame();
  }

  Object& createAt(std::string name, Vec3 position, Object* parent = nullptr) {
    Object& object = world.create(std::move(name), parent);
    object.setLocalPosition(position);
    return object;
  }

  // The lines logged since the last call, errors marked with "! ".
  Lines takeLog() {
    Lines lines;
    for (const Event& event : events.take())
      lines.push_back((event.kind == Event::Kind::kError ? "! " : "") + event.value);
    return lines;
  }

  EventLog events;
  TellingStore store{events};
  HeadlessAudio audio{events};
  HeadlessDevice device{{}, events};
  NoAds ads;
  std::map<std::string, SceneBuilder, std::less<>> scenes{{"Empty", [](World&) {}}};
  Engine engine{services(), [this](std::string_view name) {
                  const auto found = scenes.find(name);
                  return found == scenes.end() ? SceneBuilder{} : found->second;
                }};
  World& world = engine.world();
};

}  // namespace tenon
