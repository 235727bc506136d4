// The four roots under which the stage header, the clear screen, the pause panel and the hint dialog outlive scenes.
#pragma once

#include "game/common/single_instance.h"

namespace tenon {

// Each kind of root has a static field of its own that holds the kept one.
template <class Kind>
class CanvasRoot : public Component {
 public:
  struct Statics {
    Ref<CanvasRoot> instance;
  };

  void firstFrame() override { keepSingleInstance(*this, world().template statics<Statics>().instance); }
};

class MainCanvasObj : public CanvasRoot<MainCanvasObj> {};
class ClearCanvasObj : public CanvasRoot<ClearCanvasObj> {};
class PauseCanvasObj : public CanvasRoot<PauseCanvasObj> {};
class HintGetCanvasObj : public CanvasRoot<HintGetCanvasObj> {};

}  // namespace tenon
