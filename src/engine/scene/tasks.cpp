/*
 * Counts frames to tell when waits end, and hands out due work as a batch.
 */
#include "engine/scene/tasks.h"

#include "engine/core/time.h"

namespace tenon {

void Tasks::after(float seconds, Task task) { waiting_.emplace(frame_ + framesIn(seconds), std::move(task)); }

void Tasks::post(Task task) {
  const std::lock_guard lock{postedMutex_};
  posted_.push_back(std::move(task));
}

std::vector<Tasks::Task> Tasks::takeDue() {
  ++frame_;
  std::vector<Task> due;
  {
    // The lock covers only the swap, so a running task can post again; that work waits for the
    // next frame.
    const std::lock_guard lock{postedMutex_};
    due.swap(posted_);
  }
  while (!waiting_.empty() && waiting_.begin()->first <= frame_) {
    due.push_back(std::move(waiting_.extract(waiting_.begin()).mapped()));
  }
  return due;
}

}  // namespace tenon
