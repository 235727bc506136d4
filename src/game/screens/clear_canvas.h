// The clear screen: fills itself when a stage is cleared, and answers its buttons.
#pragma once

#include <string>

#include "engine/scene/object.h"

namespace tenon {

class ClearCanvas : public Component {
 public:
  Ref<Object> FreePrizeButton;  // shown at every third clear, until Next is pressed

  // The opening. The screen must be shown.
  void ClearCanvasOn();

  void NextStageButton();
  void LevelSelectButton();
  void ReviewButton();
  void VideoButton();

 private:
  void standBehindBoard();
  void fillIn();
  void showInterstitialIfDue();
  void recordFirstPress();

  std::string nowscene;
};

}  // namespace tenon
