// A thread that runs the events it is given, in order.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <queue>
#include <thread>

namespace tenon {

class EventThread {
 public:
  using Event = std::function<void()>;

  void raise(Event event);
  // Runs what is still waiting, and returns once the thread has ended. Later events are never run.
  void finish() { thread_ = {}; }

 private:
  void run(const std::stop_token& stop);
  // Waits for an event; gives none when it is time to end.
  Event next(const std::stop_token& stop);

  std::mutex mutex_;
  std::condition_variable_any raised_;
  std::queue<Event> waiting_;
  std::jthread thread_{[this](const std::stop_token& stop) { run(stop); }};
};

}  // namespace tenon
