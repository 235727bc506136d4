// The game with the rewarded video's events raised on a thread of their own, as an ad network's would be.
#pragma once

#include "content/game.h"
#include "host/desktop/event_thread.h"

namespace tenon {

class ThreadedGame {
 public:
  explicit ThreadedGame(const Host& host) : game_(withAdThread(host)) {}
  // The game may raise events from its first moment, so the thread begins before it. It must also end before it.
  ~ThreadedGame() { adThread_.finish(); }

  Engine& engine() { return game_.engine(); }

 private:
  Host withAdThread(Host host) {
    host.adHooks.raise = [this](EventThread::Event event) { adThread_.raise(std::move(event)); };
    return host;
  }

  EventThread adThread_;
  Game game_;
};

}  // namespace tenon
