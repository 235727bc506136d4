/*
 * Passes events through a locked queue to one worker thread, which runs each after the lock is
 * released, so an event may raise another.
 */
#include "host/desktop/event_thread.h"

namespace tenon {

void EventThread::raise(Event event) {
  const std::scoped_lock lock(mutex_);
  waiting_.push(std::move(event));
  raised_.notify_one();
}

void EventThread::run(const std::stop_token& stop) {
  while (const Event event = next(stop)) event();
}

EventThread::Event EventThread::next(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  // The wait reports whether an event is there, not whether a stop was asked for. So after a stop
  // the queue is emptied first, and only then does the empty event end the loop in run.
  if (!raised_.wait(lock, stop, [this] { return !waiting_.empty(); })) return nullptr;
  Event event = std::move(waiting_.front());
  waiting_.pop();
  return event;
}

}  // namespace tenon
