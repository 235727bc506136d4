/*
 * Drives a frame from input to clean-up: the pointer is dealt first, then due tasks, component
 * steps, contacts and the click run in turn, so each stage sees what the earlier ones did. A scene
 * that is asked for on the way is loaded only at the end, after the doomed objects have gone.
 */
#include "engine/engine.h"

#include "engine/draw/collect.h"

namespace tenon {

bool Engine::open(const std::string& scene) {
  SceneBuilder build = world_.scenes_(scene);
  if (!build) return false;
  open(scene, std::move(build));
  return true;
}

void Engine::open(std::string scene, SceneBuilder build) {
  world_.requestedScene_ = {std::move(scene), std::move(build)};
  // This loads the request, so the frame below is already the new scene's first.
  endFrame();
  runFrame();
}

void Engine::runFrame() {
  world_.pointer_ = gesture_.follow(input_.nextFrame());
  for (const Tasks::Task& task : world_.tasks_.takeDue()) attempt(world_.services().log, task);
  world_.lifeCycle_.runCreationSteps();
  world_.lifeCycle_.runFirstFrameSteps();
  world_.lifeCycle_.runEveryFrameSteps();
  contacts_.step();
  gesture_.click();
  // What this frame has shown for the first time must lay itself out before it is drawn.
  world_.lifeCycle_.runFirstFrameSteps();
  endFrame();
}

const DrawList& Engine::picture() {
  while (sceneIsNew_) runFrame();
  collectPicture(world_, picture_);
  return picture_;
}

void Engine::endFrame() {
  world_.removeDoomed();
  sceneIsNew_ = world_.loadRequestedScene();
  world_.services().store.commit();
}

}  // namespace tenon
