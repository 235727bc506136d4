// A press picks what is drawn in front.
#include "board_fixture.h"
#include "content/stage_data/stage_library.h"
#include "engine/physics/raycast.h"
#include "engine/physics/turned_box.h"
#include "engine/scene/camera.h"

namespace tenon {
namespace {

class Pick : public BoardTest {
 protected:
  Ray rayAt(Vec2 point) { return Camera::main(game.world()).screenToRay(point); }

  // The panel whose block would be drawn in front along the ray if blocks were that many times their size, or 0.
  int drawnAlong(const Ray& ray, float size) {
    // The pairs compare by distance first, and the 0 stays if the ray meets no block within 1000
    // units.
    std::pair nearest{1000.f, 0};
    for (const Panel& panel : main().panels.panel) {
      for (const Object* cube : panel.obj->child(0).children()) {
        const Vec3 edge = cube->scale() * cube->get<BoxRenderer>().edge * size;
        // Tests each block as a turned box with half its edge on either side, independently of the
        // raycast that is being checked.
        const auto distance = entryDistance(ray, {cube->position(), glm::mat3_cast(cube->rotation()), edge / 2.f});
        if (distance) nearest = std::min(nearest, {*distance, panel.number});
      }
    }
    return nearest.second;
  }

  // Over the whole tray. Gives the number of points at which a board-size panel is in front.
  int expectRaysToMeetWhatIsDrawn() {
    const Vec2 end{game.device().screen.x, screenAt(game, "underline").y};
    int loose = 0;
    for (Vec2 point{4.f}; point.y < end.y; point.y += 13.f) {
      for (point.x = 4.f; point.x < end.x; point.x += 13.f) {
        const Ray ray = rayAt(point);
        const int drawn = drawnAlong(ray, 1.f);
        // A block grown by a twentieth that changes the answer means that the point is too close
        // to an edge for a fair comparison.
        if (drawn != drawnAlong(ray, 1.05f)) continue;  // on an outline or in a seam, which count as block
        const Object* met = raycast(game.world(), ray, 200.f);
        if (drawn == 0) {
          // Where no block is drawn, the ray must reach the tray or something directly beneath it
          // in the scene, not an invisible part of a panel.
          EXPECT_TRUE(met && (met == main().underbar.get() || met->parent() == main().underbar.get())) << point;
        } else if (main().resize->inTray(drawn)) {
          EXPECT_EQ(met, &root(drawn)) << "only its root lets the same drag scroll the tray, at " << point;
        } else {
          EXPECT_TRUE(met && met->isWithin(root(drawn))) << point;
          ++loose;
        }
        // Stops at the first wrong point, as its neighbours would only repeat the failure.
        if (HasFailure()) return loose;
      }
    }
    return loose;
  }
};

TEST_F(Pick, APanelLeftOverTheTrayComesUpAgain) {
  game.load("Stage204");
  player.emplace(game);
  // Fifteen pixels upwards carry the panel over the tray's line, so it takes its board size while
  // much of it may still hang over the tray.
  drag(game, {85, 335}, {85, 350}, 1);
  ASSERT_FALSE(main().resize->inTray(1));
  // This point is lower than where the drag began, so it is over the tray, yet the panel in front
  // must win.
  game.down({103, 302});
  EXPECT_EQ(main().moveobject.get(), &root(1));
}

TEST_F(Pick, OverTheTrayFollowsThePictureAtAnyDepthTurnAndScroll) {
  for (const glm::ivec2 screen : {glm::ivec2{450, 800}, {360, 900}, {768, 1024}}) {
    game.device().screen = screen;
    open(stageData(kStageCount));
    drop(1, cellAt(0));
    for (const float depth : {-3.f, -1.2f, 0.f, 6.f, 40.f}) {
      SCOPED_TRACE(testing::Message() << screen << " at depth " << depth);
      player->turnBoard({47, 29});
      drag(game, {300, 4}, {260, 4});
      // Scales x and y with the distance from a camera at z = -10, so the panel stays at one place
      // on the screen while its size changes. At depth -3 the factor is 7, at 40 it is 50.
      root(1).setPosition(Vec3{-0.08f, -0.22f, 0.f} * (10.f + depth) + Vec3{0.f, 0.f, depth});
      // At least one point must meet the loose panel, or the comparison would pass without having
      // tried it.
      EXPECT_GT(expectRaysToMeetWhatIsDrawn(), 0);
    }
    EXPECT_LT(main().underbar->position().x, -1.f);
  }
}

TEST_F(Pick, ASlotEndsAtTheTraysLine) {
  open(barOfFive());
  const Vec2 onLine{player->screenOf(root(1).position()).x, screenAt(game, "underline").y};
  // Half a pixel below the line picks the panel. From a hundredth of a pixel above it, the press
  // must find nothing, although the slot is right beneath.
  for (const float above : {-0.5f, 0.01f, 1.f, 4.f}) {
    tap(game, onLine + Vec2{0.f, above});
    EXPECT_EQ(main().moveobject.get(), above < 0.f ? &root(1) : nullptr) << above;
    EXPECT_TRUE(main().resize->inTray(1)) << above;
  }
}

}  // namespace
}  // namespace tenon
