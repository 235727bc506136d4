/*
 * Checks what the engine puts into its picture: boxes with their matrices and materials, and flat
 * figures sorted into backdrop, planes and overlay. The fixture adds a camera, which one canvas
 * uses to stand among the boxes.
 */
#include "engine/draw/box_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "engine_fixture.h"

namespace tenon {
namespace {

class PictureTest : public EngineTest {
 protected:
  Camera& camera = createAt("camera", {0, 0, -10}).add<Camera>();
};

TEST_F(PictureTest, EachShownBoxIsDrawnInAMaterialOfItsOwn) {
  const Material shared{kWhite, {}};
  const Color red = rgb(255, 0, 0);
  createAt("lit", {1, 0, 0}).add<BoxRenderer>(2.f, shared).material.setColor(kEmissionProperty, red);
  world.create("plain").add<BoxRenderer>(1.f, shared);
  world.create("hidden").add<BoxRenderer>(1.f, shared).object().setActive(false);
  // An extra picture, to show that the next one starts afresh instead of adding to it.
  engine.picture();

  const std::vector<BoxDraw>& boxes = engine.picture().boxes;
  ASSERT_EQ(boxes.size(), 2U);
  // The corner of the unit cube lands at 1 + 2 * 0.5 = 2 in x and at 1 in y and z.
  EXPECT_THAT((Vec3{boxes[0].model * glm::vec4{0.5f, 0.5f, 0.5f, 1}}), near(2, 1, 1));
  EXPECT_EQ(boxes[0].emission, red);
  EXPECT_EQ(boxes[1].emission, Color{});
}

TEST_F(PictureTest, AFlatLiesBehindAmongOrOverTheBoxesAccordingToItsCanvas) {
  // Without a canvas above it, an image goes to the backdrop.
  world.create("cloud").add<Image>(Shape::kRectangle, kWhite);
  Canvas& standing = world.create("standing").add<Canvas>(Vec2{450, 800});
  standing.renderCamera = camera;
  standing.planeDistance = 100;
  standing.object().addChild("wall").add<Image>(Shape::kRectangle, kWhite);
  Object& label = world.create("over").add<Canvas>(Vec2{225, 400}).object().addChild("label");
  label.add<Rect>(Vec2{100, 20});
  label.add<Text>("Hello", 12.f, kWhite).align = Align::kLeft;

  const DrawList& picture = engine.picture();
  EXPECT_EQ(picture.backdrop.size(), 1U);
  ASSERT_EQ(picture.planes.size(), 1U);
  EXPECT_EQ(picture.planes[0].depth, 100);
  ASSERT_EQ(picture.overlay.size(), 1U);
  // The canvas is drawn at two pixels a unit, so the label is 200 wide around x = 225 and its left
  // edge is at 125. The text size doubles from 12 to 24.
  EXPECT_THAT(picture.overlay[0].position, near(125, 400));
  EXPECT_EQ(std::get<TextDraw>(picture.overlay[0].figure).size, 24);
}

}  // namespace
}  // namespace tenon
