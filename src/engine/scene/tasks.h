// Work for a later frame: waits, and events handed over from other threads.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <vector>

namespace tenon {

class Tasks {
 public:
  using Task = std::function<void()>;

  // Runs `task` once `seconds` worth of frames have begun. Main thread only.
  void after(float seconds, Task task);
  // Runs `task` on the main thread in the next frame, after those posted before it. Any thread may call this.
  void post(Task task);

  // Begins a frame and gives the tasks that are due in it.
  std::vector<Task> takeDue();

 private:
  std::int64_t frame_ = 0;
  std::multimap<std::int64_t, Task> waiting_;
  std::mutex postedMutex_;
  std::vector<Task> posted_;
};

}  // namespace tenon
