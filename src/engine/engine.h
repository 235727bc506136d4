// One run of a world: pointer events go in, frames run, pictures come out. A host owns the loop that calls it.
#pragma once

#include "engine/draw/draw_list.h"
#include "engine/input/pointer_queue.h"
#include "engine/physics/contacts.h"
#include "engine/scene/world.h"
#include "engine/ui/gesture.h"

namespace tenon {

class Engine {
 public:
  Engine(Services services, SceneCatalog scenes) : world_(services, std::move(scenes)) {}

  World& world() { return world_; }
  PointerQueue& input() { return input_; }

  // Loads a scene at once and runs its first frame. Tells whether there is such a scene; if not, nothing changes.
  bool open(const std::string& scene);
  // The same for a scene that is in no catalogue.
  void open(std::string scene, SceneBuilder build);
  void runFrame();
  // A scene is never drawn before its first frame, so this runs that frame if it is still to come.
  const DrawList& picture();

 private:
  void endFrame();

  World world_;
  PointerQueue input_;
  Gesture gesture_{world_};
  Contacts contacts_{world_};
  DrawList picture_;
  bool sceneIsNew_ = false;
};

}  // namespace tenon
