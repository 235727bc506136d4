/*
 * Plays a stage by finger, taking its aim from the game's own objects. World points become pixels
 * through the main camera, and `finger_` keeps the last pixel, so that a carry goes on from where
 * `grab` pressed. A carry therefore needs a `grab` before it, and the caller lifts the finger
 * afterwards. `solve` first clears the board and then calls `place` for each panel.
 */
#include "support/stage_player.h"

#include <limits>
#include <stdexcept>

#include "engine/physics/raycast.h"
#include "engine/scene/camera.h"
#include "engine/scene/viewport.h"
#include "support/play.h"

namespace tenon {
namespace {

constexpr Vec3 kAboveBoard{0.f, 4.8f, 0.f};
constexpr Vec3 kAboveLine{0.f, -0.5f, 0.f};
constexpr Vec3 kInTray{0.f, -3.f, 0.f};
constexpr Vec3 kBelowSlots{0.f, -5.05f, 0.f};
// Bounds the loops that turn the board or scroll the tray, so that a stuck game ends the test
// instead of hanging it.
constexpr int kMostTries = 200;

// The axis changes from try to try, since a stray panel that lay on it would never come into view.
Vec2 searchingTurn(int tries) { return {47.f, 41.f * std::cos(static_cast<float>(tries))}; }

}  // namespace

Vec2 StagePlayer::screenOf(Vec3 point) const { return Camera::main(game_.world()).worldToScreen(point); }

// Takes the middle of the box around the panel's cells, not their average, which an L shape would
// pull to one side. The result goes through the board's transform and so changes whenever the
// board turns.
Vec3 StagePlayer::homeOf(int panel) const {
  const auto& solution = game_.world().require("answerobj").get<answer>();
  Vec3 low{std::numeric_limits<float>::max()};
  Vec3 high = -low;
  for (int cell = 0; cell < main_.cells.size(); ++cell) {
    if (solution.cubematch[cell] != kSolutionName(panel)) continue;
    low = glm::min(low, main_.cells.Blocklength[cell]->localPosition());
    high = glm::max(high, main_.cells.Blocklength[cell]->localPosition());
  }
  return main_.MainCube->localToWorld() * glm::vec4{(low + high) / 2.f, 1.f};
}

void StagePlayer::turnBoard(Vec2 pixels) {
  // A stray panel may lie in the way.
  Vec2 start = screenOf(kAboveBoard);
  const Camera& camera = Camera::main(game_.world());
  while (raycast(game_.world(), camera.screenToRay(start), 200.f)) start.y += 10.f;
  // A single step, so the whole turn happens in one frame.
  drag(game_, start, start + pixels, 1);
}

void StagePlayer::grab(int panel) {
  std::optional<Vec2> spot;
  if (main_.resize->inTray(panel)) {
    scrollTo(*root(panel).parent());
    spot = screenOf(root(panel).position());
  }
  for (int tries = 0; !spot && tries < kMostTries; ++tries) {
    // Looks before it turns, so a panel already in view leaves the board as it is.
    spot = visibleBlockOf(panel);
    if (!spot) turnBoard(searchingTurn(tries));
  }
  if (!spot) throw std::runtime_error("Panel " + std::to_string(panel) + " cannot be seen from any side");
  finger_ = *spot;
  game_.down(finger_);
  // Makes sure that the press took hold of this panel and not of another.
  if (main_.moveobject.get() != &root(panel)) throw std::runtime_error("Missed panel " + std::to_string(panel));
}

void StagePlayer::carryTo(Vec3 point) {
  if (main_.resize->inTray(main_.search.geometry.panel)) moveTo({finger_.x, screenOf(kAboveLine).y});
  // In several steps, since the search starts only in the frame after the panel has met the board.
  for (const float share : {0.6f, 0.6f, 0.6f, 1.f}) {
    // Measured afresh from where the panel really is, with both points at z = 0. If the panel
    // keeps up with the finger, 100 pixels shrink to 40, 16 and 6.4, and the last step covers the
    // rest.
    const Vec2 way = screenOf({Vec2{point}, 0.f}) - screenOf({Vec2{main_.moveobject->position()}, 0.f});
    moveTo(finger_ + way * share);
  }
}

// Goes down by at least a pixel, even from below the tray's height.
void StagePlayer::carryToTray() { moveTo({finger_.x, std::min(finger_.y - 1.f, screenOf(kInTray).y)}); }

void StagePlayer::place(int panel) {
  const Vec3 offset = homeOf(panel) - main_.MainCube->position();
  // The sign keeps the angle within 90 degrees either way, so the home comes into the plane on the
  // side where it already is. An offset of x = 1, z = 1 gives 45, and x = -1, z = 1 gives -45.
  const float degrees = glm::degrees(std::atan2(offset.z * std::copysign(1.f, offset.x), std::abs(offset.x)));
  turnBoard({-degrees, 0.f});
  grab(panel);
  // The home is asked for again, since the turn has moved it.
  carryTo(homeOf(panel));
  game_.up();
}

void StagePlayer::solve() {
  // The outer panels come off first, since they may hide the others.
  for (int tries = 0, left = 1; left > 0 && tries < kMostTries; ++tries) {
    // Counts the panels found on the board in this pass, even those it then takes off, so a
    // further pass has to confirm that none is left.
    left = 0;
    for (const Panel& panel : main_.panels.panel) {
      if (main_.resize->inTray(panel.number)) continue;
      ++left;
      if (!visibleBlockOf(panel.number)) continue;
      grab(panel.number);
      carryToTray();
      game_.up();
    }
    if (left > 0) turnBoard(searchingTurn(tries));
  }
  for (const Panel& panel : main_.panels.panel) place(panel.number);
}

void StagePlayer::moveTo(Vec2 position) {
  finger_ = position;
  game_.move(position);
}

void StagePlayer::scrollTo(const Object& slot) {
  constexpr float kInView = 2.2f;
  constexpr Vec2 kSwipe{60.f, 0.f};
  const Vec2 start = screenOf(kBelowSlots);
  for (int tries = 0; std::abs(slot.position().x) > kInView; ++tries) {
    if (tries == kMostTries) throw std::runtime_error("The tray does not scroll");
    // Swipes against the slot's side: a slot on the right is pulled to the left.
    drag(game_, start, start - kSwipe * std::copysign(1.f, slot.position().x));
  }
}

std::optional<Vec2> StagePlayer::visibleBlockOf(int panel) const {
  const Camera& camera = Camera::main(game_.world());
  for (const Object* block : root(panel).child(0).children()) {
    const Vec2 spot = screenOf(block->position());
    // A button over the block would take the press instead.
    if (!viewportOf(game_.device().screen).contains(spot) || hitTest(game_.world(), spot).button) continue;
    const Object* hit = raycast(game_.world(), camera.screenToRay(spot), 200.f);
    // The nearest thing on the ray must belong to the panel, or the press would land on whatever
    // hides it.
    if (hit && hit->isWithin(root(panel))) return spot;
  }
  return std::nullopt;
}

}  // namespace tenon
