// The real game, with the rewarded video's events on the desktop's thread.
#include <gmock/gmock.h>

#include <chrono>
#include <numeric>

#include "engine/core/time.h"
#include "host/desktop/threaded_game.h"
#include "support/play.h"

namespace tenon {
namespace {

constexpr std::chrono::seconds kPatience{60};

// Fails the test if the game writes from any thread but its own.
class MainThreadStore final : public MemoryStore {
 public:
  void setInt(const std::string& key, int value) override {
    EXPECT_EQ(std::this_thread::get_id(), mainThread_) << key;
    MemoryStore::setInt(key, value);
  }

 private:
  std::thread::id mainThread_ = std::this_thread::get_id();
};

class HandOver : public testing::Test {
 protected:
  // The other thread takes as long as it likes, so frames run until it has had its turn.
  bool runUntil(const std::function<bool()>& done) {
    const auto limit = std::chrono::steady_clock::now() + kPatience;
    while (!done() && std::chrono::steady_clock::now() < limit) game.engine().runFrame();
    return done();
  }

  void step(int frames) {
    for (int frame = 0; frame < frames; ++frame) game.engine().runFrame();
  }

  void tapButton(std::string_view button) {
    game.engine().input().press(placeOfButton(game.engine().world(), button).value());
    game.engine().input().release();
    step(2);
  }

  void watchVideo() {
    ASSERT_TRUE(runUntil([this] { return game.engine().world().services().ads.rewardedVideo().isLoaded(); }));
    tapButton("HintGetCanvas.GetButtonTouch");
    step(framesIn(6.f));
    tapButton("ad.close");
  }

  MainThreadStore store;
  EventLog events;
  HeadlessAudio audio{events};
  HeadlessDevice device{{}, events};
  ThreadedGame game{{.store = store, .audio = audio, .device = device, .log = events, .analytics = events}};
};

TEST_F(HandOver, EachVideoWatchedToItsEndGrantsOneHint) {
  store.setInt("HadHint", 0);
  ASSERT_TRUE(game.engine().open("Stage1"));
  tapButton("headerbutton.hinttouch");

  for (int hints = 1; hints <= 5; ++hints) {
    ASSERT_NO_FATAL_FAILURE(watchVideo());
    ASSERT_TRUE(runUntil([&] { return store.getInt("HadHint") == hints; }));
  }
  // The game goes while the last video's events are still on their way.
  watchVideo();
  EXPECT_THAT(events.valuesOf(Event::Kind::kError), testing::IsEmpty());
}

TEST(HandOverThread, RunsEveryEventInOrderAndElsewhere) {
  std::vector<int> raised(1000);
  std::iota(raised.begin(), raised.end(), 0);
  std::vector<int> run;
  std::thread::id where;

  EventThread thread;
  for (const int number : raised) thread.raise([&run, number] { run.push_back(number); });
  thread.raise([&where] { where = std::this_thread::get_id(); });
  thread.finish();

  EXPECT_EQ(run, raised);
  EXPECT_NE(where, std::this_thread::get_id());
}

}  // namespace
}  // namespace tenon
