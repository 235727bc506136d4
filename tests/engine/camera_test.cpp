/*
 * Checks the camera's conversions between world and screen against numbers worked out by hand, on
 * a camera 10 behind the origin. Screen points count in pixels from the bottom left.
 */
#include "engine/scene/camera.h"

#include "engine_fixture.h"

namespace tenon {
namespace {

// 10 away, a 9:16 frame that is 60 degrees high reaches 10 tan 30 up and 9/16 of that sideways.
constexpr float kHalfHeight = 5.773503f;
constexpr float kHalfWidth = 3.247595f;

class CameraTest : public EngineTest {
 protected:
  Camera& camera = createAt("camera", {0, 0, -10}).add<Camera>();
};

TEST_F(CameraTest, TallerScreensKeepTheFramesWidthAndWiderOnesItsHeight) {
  const struct {
    glm::ivec2 screen;
    Vec2 corner;
  } cases[] = {{{450, 800}, {450, 800}}, {{450, 1000}, {450, 900}}, {{1600, 800}, {1025, 800}}};
  // On 450 by 1000 the frame is 800 high around the middle at 500, so its top is at 900. On 1600
  // by 800 it is 450 wide around 800, so its right edge is at 1025.
  for (const auto& view : cases) {
    device.settings.screen = view.screen;
    EXPECT_THAT(camera.worldToScreen({kHalfWidth, kHalfHeight, 0}), near(view.corner));
    EXPECT_THAT(camera.screenToWorld(view.corner, 10), near(kHalfWidth, kHalfHeight, 0));

    // The matrix used for drawing must agree with worldToScreen: dividing by w gives -1 to 1,
    // which is then stretched to pixels.
    const glm::vec4 clip = camera.viewProjection() * glm::vec4{kHalfWidth, kHalfHeight, 0, 1};
    EXPECT_THAT(((Vec2{clip} / clip.w + 1.f) / 2.f * Vec2{view.screen}), near(view.corner));
  }
}

TEST_F(CameraTest, ATurnedCameraLooksAlongItsOwnZ) {
  camera.object().setEulerAngles({0, 90, 0});
  EXPECT_THAT(camera.screenToWorld({450, 400}, 10), near(10, 0, -10 - kHalfWidth));
  // Twice as far away the same height covers half as much: 400 + 200 = 600.
  EXPECT_THAT(camera.worldToScreen({20, kHalfHeight, -10}), near(225, 600));

  const Ray ray = camera.screenToRay({225, 800});
  EXPECT_THAT(ray.origin, near(0, 0, -10));
  EXPECT_THAT(ray.direction, near(0.866f, 0.5f, 0));
}

TEST_F(CameraTest, TheMainCameraIsTheOldestShownOne) {
  Camera& second = world.create("second").add<Camera>();
  EXPECT_EQ(&Camera::main(world), &camera);
  camera.object().setActive(false);
  EXPECT_EQ(&Camera::main(world), &second);
  second.object().setActive(false);
  EXPECT_THROW(Camera::main(world), StepError);
}

}  // namespace
}  // namespace tenon
