// The four roots under which the stage header, the clear screen, the pause panel and the hint dialog outlive scenes.
#pragma once

#include "game/common/single_instance.h"

namespace tenon {

class MainCanvasObj : public Component {
 public:
  struct Statics {
    Ref<MainCanvasObj> MainCanvasObjinstance;
  };

  void firstFrame() override { keepSingleInstance(*this, world().statics<Statics>().MainCanvasObjinstance); }
};

class ClearCanvasObj : public Component {
 public:
  struct Statics {
    Ref<ClearCanvasObj> ClearCanvasObjinstance;
  };

  void firstFrame() override { keepSingleInstance(*this, world().statics<Statics>().ClearCanvasObjinstance); }
};

class PauseCanvasObj : public Component {
 public:
  struct Statics {
    Ref<PauseCanvasObj> PauseCanvasObjinstance;
  };

  void firstFrame() override { keepSingleInstance(*this, world().statics<Statics>().PauseCanvasObjinstance); }
};

class HintGetCanvasObj : public Component {
 public:
  struct Statics {
    Ref<HintGetCanvasObj> HintGetCanvasObjinstance;
  };

  void firstFrame() override { keepSingleInstance(*this, world().statics<Statics>().HintGetCanvasObjinstance); }
};

}  // namespace tenon
