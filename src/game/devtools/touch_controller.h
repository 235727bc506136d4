// The drag-and-orbit prototype. A press on a shape tagged "movecube" drags it, and the release snaps it by what its
// marker has measured; a press anywhere else turns `target`.
#pragma once

#include "engine/scene/object.h"

namespace tenon::devtools {

// The tag of a draggable root. Its colliders lie two levels below it.
inline constexpr const char* kDraggableTag = "movecube";

class TouchController : public Component {
 public:
  struct Statics {
    int num1hit = 0;  // 1 while a snap marker touches something
  };

  Ref<Object> target;       // what the orbit turns; the controller's own object unless the scene sets it
  Ref<Object> parentobj;    // the root of what was last pressed on
  bool down = false;        // orbiting
  bool objectmove = false;  // dragging
  Vec3 touchpos{0.f};       // the world point under the pointer, when the drag last looked

  void onCreate() override;
  void everyFrame() override;

 private:
  void press();
  void release();
  void drag();
  void orbit();

  Vec2 _prev{0.f};  // the pointer, when the orbit last looked
};

}  // namespace tenon::devtools
