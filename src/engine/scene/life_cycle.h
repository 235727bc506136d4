// Takes components through their steps: creation, first frame, every frame.
#pragma once

#include <exception>
#include <vector>

#include "engine/scene/component.h"

namespace tenon {

// Runs one step of the game. A fault ends that step with an error line and nothing else. Tells whether it completed.
template <class Step>
bool attempt(Log& log, const Step& step) {
  try {
    step();
    return true;
  } catch (const std::exception& fault) {
    log.error(fault.what());
    return false;
  }
}

class LifeCycle {
 public:
  explicit LifeCycle(Log& log) : log_(log) {}

  void enrol(Component& component) { newcomers_.push_back(&component); }
  // Call before the doomed objects go.
  void forgetDoomed();

  void runCreationSteps();
  void runFirstFrameSteps();
  void runEveryFrameSteps();

 private:
  Log& log_;
  std::vector<Component*> newcomers_;  // waiting for their creation step
  std::vector<Component*> created_;    // in step order
};

}  // namespace tenon
