// The real game as the tests of its screens play it: any error line fails the test, unless the test has taken it.
#pragma once

#include <gmock/gmock.h>

#include <map>

#include "game/ads/ad_manager.h"
#include "game/common/keys.h"
#include "game/common/overlays.h"
#include "support/menus.h"
#include "support/play.h"
#include "support/stage_player.h"

namespace tenon {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

using Lines = std::vector<std::string>;
using Values = std::map<std::string, int>;

// From the smallest phone to a tablet on its side.
inline constexpr std::array<glm::ivec2, 6> kScreens{
    {{320, 568}, {375, 667}, {390, 844}, {360, 900}, {768, 1024}, {1180, 820}}};

inline std::string nameOf(glm::ivec2 screen) { return std::to_string(screen.x) + 'x' + std::to_string(screen.y); }

inline void write(Store& store, const Values& values) {
  for (const auto& [key, value] : values) store.setInt(key, value);
}

// Takes the events so far, each as its kind and its value: "sound 2".
inline Lines takeLines(EventLog& log) {
  constexpr std::array kKinds{"log ", "error ", "sound ", "music ", "url ", "analytics ", "ad "};
  Lines lines;
  for (const Event& event : log.take()) lines.push_back(kKinds.at(static_cast<int>(event.kind)) + event.value);
  return lines;
}

class CheckedGame : public HeadlessGame {
 public:
  using HeadlessGame::HeadlessGame;
  ~CheckedGame() { expectNoError(); }

  int get(const std::string& key) { return store().getInt(key); }
  void set(const Values& values) { write(store(), values); }
  bool shows(std::string_view path) { return world().find(path) != nullptr; }
  const std::string& scene() { return world().sceneName(); }

  // Lets loads and sounds end, and forgets the events so far.
  void settle() {
    step(2 * kAdLoadFrames);
    expectNoError();
    takeEvents();
  }

  // Opens a stage as its tile would, with the ads loaded.
  void enter(int stage) {
    Admanager::in(world()).hidebannersyoki();
    load(kStageScene(stage));
    settle();
  }

  void clear(int stage) {
    enter(stage);
    StagePlayer{*this}.solve();
  }

  void openHintDialog() {
    set({{"HadHint", 0}});
    tapButton(*this, "headerbutton.hinttouch");
  }

  // What a tap on a button does to the outside world.
  Lines linesOfTap(std::string_view button) {
    settle();
    tapButton(*this, button);
    return takeLines(eventLog());
  }

 private:
  void expectNoError() { EXPECT_THAT(eventsOf(*this, Event::Kind::kError), IsEmpty()); }
};

}  // namespace tenon
