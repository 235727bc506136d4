/*
 * Opens the clear screen for the finished stage and carries out its buttons. ClearCanvasOn counts
 * the play, ties the canvas to the current camera, swaps the stage header for the banner and fills
 * in the labels. Next then paces the interstitial, loads the following stage and records the first
 * press, with nowscene carrying the name of the stage being left.
 */
#include "game/screens/clear_canvas.h"

#include "engine/ui/canvas.h"
#include "game/ads/ad_manager.h"
#include "game/ads/video.h"
#include "game/common/overlays.h"
#include "game/common/settings.h"
#include "game/progress/clear_point_count.h"
#include "game/progress/milestone.h"
#include "game/screens/interstitial_pacing.h"
#include "game/screens/main_canvas.h"
#include "game/sound/sound_manager.h"

namespace tenon {
namespace {

constexpr float kPlaneDistance = 100.f;
constexpr int kClearsPerFreePrize = 3;

}  // namespace

void ClearCanvas::ClearCanvasOn() {
  const int playCount = countUp(store(), kPlayCountKey);
  standBehindBoard();
  stageHeader(world()).setActive(false);
  world().require("underbar").setActive(false);
  // Counts of 3, 6 and 9 show the button; other counts leave it as it is.
  if (playCount % kClearsPerFreePrize == 0) FreePrizeButton->setActive(true);
  Admanager::in(world()).showbannersyoki();
  fillIn();
}

void ClearCanvas::NextStageButton() {
  // Taken before loadScene, so that the marker recorded at the end belongs to the stage being
  // left.
  nowscene = world().sceneName();
  play(world(), Effect::kTap);
  Admanager::in(world()).hidebannersyoki();
  showInterstitialIfDue();
  const std::optional<int> stage = kStageScene.numberOf(nowscene);
  if (stage && *stage < kStageCount) world().loadScene(kStageScene(*stage + 1));
  FreePrizeButton->setActive(false);
  recordFirstPress();
}

void ClearCanvas::LevelSelectButton() {
  play(world(), Effect::kTap);
  world().loadScene(kChooserScene);
}

void ClearCanvas::ReviewButton() {
  if (device().platform() == Platform::kAndroid) device().openUrl(kAndroidStoreUrl);
  if (device().platform() == Platform::kIos) device().openUrl(kIosStoreUrl);
}

void ClearCanvas::VideoButton() { video::in(world()).pushAds(); }

void ClearCanvas::standBehindBoard() {
  auto& canvas = object().get<Canvas>();
  // The canvas outlives scenes, so each opening looks up the camera of the scene now showing.
  canvas.renderCamera = world().require("Main Camera").get<Camera>();
  canvas.planeDistance = kPlaneDistance;
}

void ClearCanvas::fillIn() {
  Text& LevelText = object().below("Panel/header/LevelText").get<Text>();
  Text& HintTextNum = clearHintCounter(world()).below(kHintCountPath).get<Text>();
  HintTextNum.text = std::to_string(store().getInt(kHadHintKey));

  nowscene = world().sceneName();
  Object& NextStageObj = object().below("Panel/NextStage");
  NextStageObj.setActive(nowscene != kStageScene(kStageCount));
  writeStageLabel(world(), LevelText);
}

void ClearCanvas::showInterstitialIfDue() {
  const int count = store().getInt(kInterstitialCountKey);
  // With 10 stages cleared a count of 8 is due; with 50 cleared, a count of 7 is.
  if (!isInterstitialDue(count, store().getInt(kClearPointKey))) return;
  Admanager::in(world()).interstitialshow();
  logInterstitialCount(log(), count);
  log().message("interstitialshow");
}

void ClearCanvas::recordFirstPress() {
  const std::string marker = nextButtonKey(nowscene);
  if (store().getInt(marker) != 0) return;
  // The marker is set even when the analytics switch is off, so a first press made then is not
  // reported by a later one.
  store().setInt(marker, 1);
  reportMilestone(world().services(), marker);
}

}  // namespace tenon
