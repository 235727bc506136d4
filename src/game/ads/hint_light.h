// The light beside a hint count swings, pulses and flashes when a video has earned a hint: six phases of 30 frames.
#pragma once

#include "engine/scene/object.h"
#include "engine/ui/image.h"

namespace tenon {

class HintLight {
 public:
  int move = 0;  // the phase

  // Both go on from the phase and frame of a run that is under way.
  void startForClearScreen(Object& light);
  void startForHintDialog(Object& light, Object& dialogLight);

  void step();

 private:
  static constexpr int rotatelimit = 30;  // frames in a phase
  static constexpr float scalplusx = 0.0074f;
  static constexpr float rotatezplus = 2.f;

  void take(Object& light);
  void stepRun(int& running, bool withDialog);
  void endPhase(int& running, bool withDialog);

  int rotatecount = 0;        // frames done in the phase
  int lighttrans = 0;         // 1 while the clear screen's run is on
  int hintgetlighttrans = 0;  // 1 while the hint dialog's run is on
  Ref<Object> lightobj;
  Ref<Image> lightimage;
  Ref<Object> hintgetlightobj;  // the dialog's own light, which only changes colour
  Ref<Image> hintgetlightimage;
};

}  // namespace tenon
