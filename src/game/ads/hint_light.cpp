/*
 * Plays the table of phases on one light, one frame for each call of step. A start takes the
 * light, tilts it and raises the flag of its run. Both runs share the phase index and the frame
 * count, so a start in mid-run does not rewind them. When the frames of a phase are done, endPhase
 * sets the colours and moves on, and after the last phase it clears the flag and levels the light.
 */
#include "game/ads/hint_light.h"

#include <array>

namespace tenon {
namespace {

constexpr Color kYellow = rgb(255, 235, 4);
constexpr Color kDialogGrey = rgb(239, 239, 239);
constexpr Color kDialogGold = rgb(255, 233, 85);
constexpr Vec3 kStartAngles{0.f, 0.f, -30.f};

struct Phase {
  float growth;
  float turn;
  Color lightAtEnd;
  Color dialogLightAtEnd;
};

constexpr int kPhaseCount = 6;
// The phases cancel out, so a full run ends at its starting size. Three phases of 30 frames add 90
// * 0.0074 = 0.666 to x and y, and the next three take it off. Each turn covers 30 * 2 = 60
// degrees, so the light swings between -30 and +30.
constexpr std::array<Phase, kPhaseCount> kPhases{{
    {+1, +1, kYellow, kDialogGrey},
    {+1, -1, kWhite, kDialogGold},
    {+1, +1, kYellow, kDialogGrey},
    {-1, -1, kWhite, kDialogGold},
    {-1, +1, kYellow, kDialogGrey},
    {-1, -1, kWhite, kDialogGold},
}};

}  // namespace

void HintLight::startForClearScreen(Object& light) {
  take(light);
  lighttrans = 1;
}

void HintLight::startForHintDialog(Object& light, Object& dialogLight) {
  take(light);
  hintgetlightobj = dialogLight;
  hintgetlightimage = dialogLight.get<Image>();
  hintgetlighttrans = 1;
}

void HintLight::step() {
  stepRun(lighttrans, false);
  stepRun(hintgetlighttrans, true);
}

void HintLight::take(Object& light) {
  lightobj = light;
  lightimage = light.get<Image>();
  light.setEulerAngles(kStartAngles);
}

void HintLight::stepRun(int& running, bool withDialog) {
  // The range test guards the table index, because move is public.
  if (running != 1 || move < 0 || move >= kPhaseCount) return;
  const Phase& phase = kPhases[move];
  lightobj->setLocalScale(lightobj->localScale() + phase.growth * Vec3{scalplusx, scalplusx, 0.f});
  lightobj->setEulerAngles(lightobj->eulerAngles() + Vec3{0.f, 0.f, phase.turn * rotatezplus});
  if (++rotatecount == rotatelimit) endPhase(running, withDialog);
}

void HintLight::endPhase(int& running, bool withDialog) {
  lightimage->color = kPhases[move].lightAtEnd;
  if (withDialog) hintgetlightimage->color = kPhases[move].dialogLightAtEnd;
  rotatecount = 0;
  if (++move < kPhaseCount) return;

  move = 0;
  running = 0;
  lightobj->setRotation(kNoRotation);
  if (withDialog) hintgetlightobj->setRotation(kNoRotation);
}

}  // namespace tenon
