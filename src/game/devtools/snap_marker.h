// The block by which a dragged shape snaps in the drag-and-orbit prototype.
#pragma once

#include "engine/scene/object.h"

namespace tenon::devtools {

// The snap marker: a trigger volume that measures the way to whatever it touches.
class num1 : public Component {
 public:
  // There is one snap state, whichever marker wrote it last.
  struct Statics {
    Vec3 num1distance{0.f};  // from the marker to the touched object
    Ref<Object> num1hitobj;
  };

  Ref<Object> hitobj;  // this marker's copy of `num1hitobj`

  void contactStay(Object& other) override;
  void contactExit(Object& other) override;
};

// A trial of finding a shape's marker by its path.
class tamesi : public Component {
 public:
  Ref<Object> num1;

  void firstFrame() override { num1 = object().below("fourcube/num1"); }
};

}  // namespace tenon::devtools
