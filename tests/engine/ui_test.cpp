/*
 * Checks where rectangles land on the screen and which button a stroke of the pointer clicks. The
 * helpers build canvases, rectangles and buttons whose handlers log their names, and stroke plays
 * a press, its moves and its release through the engine and gives the log. Later tests cover
 * buttons with shields, ads and further canvases, and then put them in a scrolling window.
 */
#include "engine/ui/hit_test.h"
#include "engine/ui/placement.h"
#include "engine/ui/rect.h"
#include "engine_fixture.h"

namespace tenon {
namespace {

// A canvas of 225 x 400 on the screen of 450 x 800: a unit is two pixels, and the origin is at (225, 400).
class UiTest : public EngineTest {
 protected:
  Canvas& addCanvas(int order) { return world.create("canvas").add<Canvas>(Vec2{225, 400}, order); }

  Object& addRect(Object& parent, const std::string& name, Vec2 position, Vec2 size) {
    return createAt(name, {position, 0}, &parent).add<Rect>(size).object();
  }

  Object& addButton(Object& parent, const std::string& name, Vec2 position, Vec2 size = {50, 50}) {
    return addRect(parent, name, position, size).add<Button>(name, [this, name] { events.message(name); }).object();
  }

  // Presses at the first point, moves through the others a frame each, and lets go. Gives what was clicked.
  Lines stroke(const std::vector<Vec2>& points) {
    // Further presses act as moves because the pointer is already down. Without points, this only
    // lets go of a press begun earlier.
    for (const Vec2 point : points) {
      engine.input().press(point);
      step();
    }
    engine.input().release();
    step();
    return takeLog();
  }

  Lines reachable() {
    Lines names;
    for (const Hit& hit : reachableButtons(world)) names.push_back(hit.button->handlerName);
    return names;
  }

  const Vec2 centre{225, 400};
  Object& canvas = addCanvas(0).object();
};

TEST_F(UiTest, ACanvasFitsThePictureAndPinnedThingsFollowItsEdges) {
  Object& corner = addRect(canvas, "corner", {100, 190}, {25, 20});
  corner.get<Rect>().pin = {1, 1};
  corner.get<Rect>().stretch = {0, 0.5f};
  // The scale is the smaller ratio of screen to canvas. At 450 x 1000 it stays 2 and the canvas
  // gains 100 units of height: the pin moves the corner up by half of that, to 500 + 240 * 2 =
  // 980, and the stretch adds 50 units, so the height is 70 * 2 = 140.
  const struct {
    glm::ivec2 screen;
    Vec2 position, size;
  } cases[] = {
      {{450, 800}, {425, 780}, {50, 40}},
      {{450, 1000}, {425, 980}, {50, 140}},
      {{1600, 400}, {937.5f, 390}, {25, 20}},  // the picture is 300 wide, between margins
  };
  for (const auto& view : cases) {
    device.settings.screen = view.screen;
    EXPECT_THAT(placementOf(corner).position, near(view.position));
    EXPECT_THAT(placementOf(corner).size, near(view.size));
  }
}

TEST_F(UiTest, AClickBeginsAndEndsOnTheButton) {
  addButton(canvas, "button", {0, 0});
  // The button covers 100 pixels around the centre, x from 175 to 275 and y from 350 to 450.
  const Vec2 edge{274, 449};
  const Vec2 outside{276, 400};
  EXPECT_EQ(stroke({edge}), Lines{"button"});
  // Leaving the button is forgiven if the pointer is back on it at the release.
  EXPECT_EQ(stroke({centre, outside, edge}), Lines{"button"});
  EXPECT_EQ(stroke({centre, outside}), Lines{});
  EXPECT_EQ(stroke({outside, centre}), Lines{});
}

TEST_F(UiTest, ATinyButtonIsAsLargeAsAFingerToTheTouch) {
  addButton(canvas, "tiny", {0, 0}, {2, 2});
  // The button is drawn only 2 pixels to each side of 225, yet it is hit 21 pixels away and missed
  // at 23.
  EXPECT_EQ(stroke({{246, 400}}), Lines{"tiny"});
  EXPECT_EQ(stroke({{248, 400}}), Lines{});
}

TEST_F(UiTest, APressClicksNothingIfItIsCancelledOrItsButtonIsHiddenOrGone) {
  Object& button = addButton(canvas, "button", {0, 0});
  // Destroying comes last because the button can't be used again after it; hiding is undone at the
  // start of the next round.
  const std::function<void()> upsets[] = {[&] { engine.input().cancel(); }, [&] { button.setActive(false); },
                                          [&] { world.destroy(button); }};
  for (const auto& upset : upsets) {
    button.setActive(true);
    engine.input().press(centre);
    step();
    upset();
    step();
    EXPECT_EQ(stroke({}), Lines{});
  }
}

TEST_F(UiTest, APressClicksNothingIfItsButtonHasBeenCoveredSince) {
  addButton(canvas, "button", {0, 0});
  engine.input().press(centre);
  step();
  // The shield arrives between press and release, so what lies on top has to be looked up again at
  // the release.
  addRect(addCanvas(1).object(), "dialog", {0, 0}, {225, 400}).add<Shield>();
  EXPECT_EQ(stroke({}), Lines{});
}

TEST_F(UiTest, AClickComesAfterTheEveryFrameStepsWhichSeeThePressToo) {
  addButton(canvas, "button", {0, 0}).add<Script>().every = [&] {
    if (world.pointer().pressed) events.message("pressed");
    if (world.pointer().released) events.message("released");
  };
  EXPECT_EQ(stroke({centre}), (Lines{"pressed", "released", "button"}));
}

TEST_F(UiTest, OnlyTheTopmostButtonIsReachedAndNoneBehindAShield) {
  Object& above = addCanvas(1).object();
  addButton(above, "top", {0, 0});
  addButton(canvas, "covered", {0, 0});
  addButton(canvas, "aside", {0, 100});
  // 300 units up is pixel 400 + 600 = 1000, beyond the screen's 800.
  addButton(canvas, "off screen", {0, 300});
  EXPECT_EQ(stroke({centre}), Lines{"top"});
  EXPECT_EQ(reachable(), (Lines{"aside", "top"}));

  // Added after "top" on the same canvas, the shield covers that button as well as the canvas
  // below.
  addRect(above, "shield", {0, 0}, {225, 400}).add<Shield>();
  EXPECT_EQ(stroke({centre}), Lines{});
  EXPECT_EQ(reachable(), Lines{});

  above.setActive(false);
  EXPECT_EQ(reachable(), (Lines{"covered", "aside"}));
}

TEST_F(UiTest, APressThatBeganOnAnAdReachesNothingElse) {
  Canvas& ad = addCanvas(1);
  ad.takesPointer = true;
  addButton(ad.object(), "ad", {0, 0});
  canvas.add<Script>().every = [&] {
    const Pointer& pointer = world.pointer();
    // While the ad holds the press, the game must read a pointer at zero with neither flag set,
    // even when it has moved off the ad's button.
    if (pointer.pressed || pointer.released || pointer.position != Vec2{0}) events.message("seen");
  };
  EXPECT_EQ(stroke({centre, {10, 10}, centre}), Lines{"ad"});
  // A press where the ad has nothing goes to the game as usual.
  EXPECT_THAT(stroke({{10, 10}}), testing::Contains("seen"));
}

// A window 200 high onto content 600 high, with a button 50 below its top and one 50 above its bottom.
class ScrollTest : public UiTest {
 protected:
  ScrollTest() {
    window.add<ScrollView>(content);
    addButton(content, "first", {0, 250});
    addButton(content, "last", {0, -250});
    // A frame must run before the content is aligned with the top of the window.
    step();
  }

  // The tops are aligned when the content is at (200 - 600) / 2 = -200, so this runs from 0 at the
  // top to 400 at the bottom.
  float scrolled() { return content.localPosition().y + 200; }

  Object& window = addRect(canvas, "window", {0, 0}, {200, 200});
  Object& content = addRect(window, "content", {0, 0}, {200, 600});
};

TEST_F(ScrollTest, AWobbleStillClicksButADragOnlyScrolls) {
  // The first button is 50 units above the centre, at pixel 500. Eight pixels of movement are not
  // yet a drag.
  EXPECT_EQ(stroke({{225, 500}, {225, 508}}), Lines{"first"});
  EXPECT_EQ(scrolled(), 0);

  // Resting for 29 frames before the release leaves no speed for a glide, so the scroll is just 40
  // pixels, or 20 units.
  std::vector<Vec2> dragAndRest(30, {225, 540});
  dragAndRest.front() = {225, 500};
  EXPECT_EQ(stroke(dragAndRest), Lines{});
  step(60);
  EXPECT_NEAR(scrolled(), 20, kRounding);
}

TEST_F(ScrollTest, TheContentStopsAtItsEndsAndWhatIsOutsideTheWindowIsOutOfReach) {
  EXPECT_EQ(reachable(), Lines{"first"});
  stroke({centre, {225, 5000}});
  step(60);
  EXPECT_EQ(scrolled(), 400);
  EXPECT_EQ(reachable(), Lines{"last"});
  stroke({centre, {225, -5000}});
  EXPECT_EQ(scrolled(), 0);
}

TEST_F(ScrollTest, AFlickGlidesOnAndThePressThatStopsItClicksNothing) {
  // Covers all the content, so that the stopping press lands on a button wherever the glide has
  // got to.
  addButton(content, "everywhere", {0, 0}, {200, 600});
  stroke({centre, {225, 440}, {225, 480}});
  step(3);
  const float glided = scrolled();
  // The finger itself moved 80 pixels, or 40 units; the rest is glide.
  EXPECT_GT(glided, 60);

  EXPECT_EQ(stroke({centre}), Lines{});
  step(10);
  EXPECT_EQ(scrolled(), glided);
  EXPECT_EQ(stroke({centre}), Lines{"everywhere"});
}

}  // namespace
}  // namespace tenon
