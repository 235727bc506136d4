// Draws small lists with the real renderer and checks the pixels.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <glm/gtc/matrix_transform.hpp>
#include <numbers>

#include "host/offscreen/offscreen_renderer.h"
#include "render/font_licence.h"

namespace tenon {
namespace {

constexpr Area kScreen{{0.f, 0.f}, {200.f, 200.f}};
constexpr Vec2 kMiddle{100.f, 100.f};
constexpr Color kBlack = rgb(0, 0, 0);
constexpr Color kRed = rgb(255, 0, 0);
constexpr Color kGreen = rgb(0, 255, 0);
constexpr Color kBlue = rgb(0, 0, 255);

FlatDraw flat(std::variant<ShapeDraw, TextDraw> figure, Color color = kWhite) {
  return {.figure = figure, .position = kMiddle, .color = color, .clip = kScreen};
}

FlatDraw sheet(Color color, float depth = 0.f) {
  FlatDraw sheet = flat(ShapeDraw{.size = kScreen.size()}, color);
  sheet.depth = depth;
  return sheet;
}

BoxDraw box(Vec3 centre, float side, Color emission, float alpha = 1.f) {
  return {glm::scale(glm::translate(Mat4(1.f), centre), Vec3(side)), kWhite.withAlpha(alpha), emission};
}

// The first test asks for brightness, the second for hue, as a cosine. Against red, (0.5, 0.3, 0)
// passes with 0.5 and 0.86, while (0.5, 0.5, 0) fails with 0.71. A black pixel fails the first, so
// normalize never gets a zero vector.
MATCHER_P(IsMostly, color, "") {
  const Vec3 wanted(color.r, color.g, color.b);
  return glm::dot(arg, wanted) > 0.4f && glm::dot(glm::normalize(arg), wanted) > 0.8f;
}

MATCHER_P2(Spans, min, max, "") {
  return glm::distance(arg.min, Vec2(min)) < 1.5f && glm::distance(arg.max, Vec2(max)) < 1.5f;
}

// A black sky of 200 by 200 logical pixels. At z = 0, a unit of the world is 10 of them.
class Render : public testing::Test {
 protected:
  Render() {
    list.screenSize = kScreen.size();
    list.viewport = kScreen;
    list.skyTop = list.skyBottom = kBlack;
    list.eye = {0.f, 0.f, -10.f};
    // With 90 degrees of view, a unit at distance d from the eye takes 100 / d logical pixels. The
    // eye is at z = -10, so a face at z = 90 gets one pixel a unit.
    list.viewProjection = glm::translate(glm::perspectiveLH_NO(glm::radians(90.f), 1.f, 0.3f, 300.f), -list.eye);
  }

  // The density is picture pixels for each logical one; at() reads through the scale left here, so
  // a draw must come first.
  void draw(int density = 2) {
    scale = static_cast<float>(density);
    picture = renderer.render(list, glm::ivec2(kScreen.size()) * density);
  }

  [[nodiscard]] Vec3 at(Vec2 point) const {
    const glm::ivec2 pixel(point * scale);
    // Points count y upwards from the bottom, while rows of the picture run downwards from the
    // top: at density 2, y = 199 is row 1.
    return Vec3(picture.pixels.at((picture.size.y - 1 - pixel.y) * picture.size.x + pixel.x)) / 255.f;
  }

  // The area around all that is bright in the overlay of this one flat.
  Area inkOf(const FlatDraw& flat, int density = 2) {
    list.overlay = {flat};
    draw(density);
    // Starts inside out, so the first bright pixel sets both corners; with no bright pixel it
    // stays so.
    Area ink{kScreen.max, kScreen.min};
    for (int y = 0; y < picture.size.y; ++y) {
      for (int x = 0; x < picture.size.x; ++x) {
        const Vec2 point = (Vec2(x, y) + 0.5f) / scale;
        if (at(point).r > 0.5f) ink = {glm::min(ink.min, point), glm::max(ink.max, point)};
      }
    }
    return ink;
  }

  // How many pixels of the row are between black and a dark red.
  [[nodiscard]] auto blendedPixelsInRow(int fromTop) const {
    const auto row = picture.pixels.begin() + static_cast<std::ptrdiff_t>(fromTop) * picture.size.x;
    return std::count_if(row, row + picture.size.x, [](glm::u8vec4 pixel) { return pixel.r > 15 && pixel.r < 100; });
  }

  OffscreenRenderer renderer;
  DrawList list;
  Picture picture;
  float scale = 1.f;
};

TEST_F(Render, TheSkyFadesDownwardsAndTheMarginsShowNothingButADarkerSky) {
  list.skyTop = kBlue;
  list.skyBottom = kGreen;
  list.viewport = {{50.f, 0.f}, {150.f, 200.f}};
  list.boxes = {box({-7.5f, 0.f, 0.f}, 3.f, kRed)};
  list.overlay = {flat(ShapeDraw{.size = {200.f, 100.f}}, kRed)};
  draw();

  EXPECT_GT(at({100.f, 199.f}).b, 0.98f);
  EXPECT_GT(at({100.f, 0.f}).g, 0.98f);
  EXPECT_THAT(at({50.f, 100.f}), IsMostly(kRed));
  // At density 2, x = 49.5 is the last column of the left margin and 150 the first of the right
  // one. The box lies in the left margin, and the red shape spans all 200 pixels, so both would
  // show there if they were not cut.
  for (const float x : {25.f, 49.5f, 150.f}) {
    EXPECT_LT(at({x, 100.f}).r, 0.01f);
    EXPECT_NEAR(at({x, 199.f}).b, 0.6f, 0.1f);
  }
  EXPECT_TRUE(std::all_of(picture.pixels.begin(), picture.pixels.end(), [](auto pixel) { return pixel.a == 255; }));
}

TEST_F(Render, BoxesCoverTheBackdropAndTheOverlayCoversBoxes) {
  list.backdrop = {sheet(kRed), sheet(kBlue)};
  list.boxes = {box({0.f, 0.f, 0.f}, 8.f, kGreen)};
  list.overlay = {flat(ShapeDraw{.size = {20.f, 20.f}}, kRed)};
  draw();

  EXPECT_THAT(at({10.f, 100.f}), IsMostly(kBlue));
  EXPECT_THAT(at({70.f, 100.f}), IsMostly(kGreen));
  EXPECT_THAT(at(kMiddle), IsMostly(kRed));
}

TEST_F(Render, APlaneStandsBetweenTheBoxesAtItsDepth) {
  list.planes = {sheet(kBlue, 100.f)};
  // Depth is counted from the eye. The outer boxes, at z = 80, end 95 away and stand before the
  // plane at 100; the middle one begins at 105, behind it. At distance 90, x = 45 lands 50 pixels
  // from the middle.
  list.boxes = {box({-45.f, 0.f, 80.f}, 10.f, kRed), box({0.f, 0.f, 100.f}, 10.f, kRed),
                box({45.f, 0.f, 80.f}, 10.f, kRed, 0.6f)};
  draw();

  EXPECT_THAT(at({50.f, 100.f}), IsMostly(kRed));
  EXPECT_THAT(at(kMiddle), IsMostly(kBlue));
  EXPECT_GT(at({150.f, 100.f}).r, 0.4f);
  EXPECT_GT(at({150.f, 100.f}).b, 0.05f);
}

TEST_F(Render, TheNearerBoxShowsInWhateverOrderTheyCome) {
  for (const float nearAlpha : {1.f, 0.7f}) {
    for (const float farAlpha : {1.f, 0.7f}) {
      list.boxes = {box({0.f, 0.f, 0.f}, 4.f, kRed, nearAlpha), box({0.f, 0.f, 8.f}, 4.f, kGreen, farAlpha)};
      draw();
      const Picture first = picture;
      EXPECT_THAT(at(kMiddle), IsMostly(kRed));
      EXPECT_EQ(at(kMiddle).g > 0.02f, nearAlpha < 1.f);

      std::swap(list.boxes[0], list.boxes[1]);
      draw();
      // The same to the last bit: blending must not depend on the order of the list.
      EXPECT_TRUE(picture.pixels == first.pixels);
    }
  }
}

TEST_F(Render, ColoursShowThroughManyEmptyCells) {
  for (const float alpha : {1.f, 120.f / 255.f}) {
    list.boxes = {box({0.f, 0.f, 10.f}, 2.f, kRed, alpha)};
    for (const float z : {0.f, 2.f, 4.f, 6.f, 8.f}) {
      list.boxes.push_back(box({0.f, 0.f, z}, 2.f, rgb(147, 147, 147), 43.f / 255.f));
    }
    draw();
    EXPECT_GT(at(kMiddle).r, 2.5f * std::max(at(kMiddle).g, at(kMiddle).b));
  }
}

TEST_F(Render, ABlocksOutlineIsSmooth) {
  list.boxes = {box({0.f, 0.f, 0.f}, 6.f, kRed)};
  list.boxes[0].model = glm::rotate(list.boxes[0].model, 0.2f, {0.f, 0.f, 1.f});
  draw(1);

  std::ptrdiff_t blended = 0;
  // Each of the 40 rows crosses two slanted edges. Hard edges would count 0, and 120 allows three
  // pixels a row.
  for (int row = 80; row < 120; ++row) blended += blendedPixelsInRow(row);
  EXPECT_THAT(blended, testing::AllOf(testing::Gt(20), testing::Lt(120)));
}

TEST_F(Render, RectanglesAreClippedTurnedRoundedAndOutlined) {
  FlatDraw bar = flat(ShapeDraw{.size = {100.f, 40.f}});
  EXPECT_THAT(inkOf(bar), Spans(Vec2(50, 80), Vec2(150, 120)));
  bar.angle = std::numbers::pi_v<float> / 4.f;
  inkOf(bar);
  // Turned by 45 degrees, the bar reaches (130, 130), 42 along its length of 50 each way, but not
  // (130, 70), 42 across, where it ends at 20. The reads use the picture that inkOf() drew.
  EXPECT_GT(at({130.f, 130.f}).r, 0.99f);
  EXPECT_LT(at({130.f, 70.f}).r, 0.01f);
  bar.clip = {{95.f, 90.f}, {110.f, 105.f}};
  // The clip does not turn with the bar, and lies wholly inside it, so the ink fills it exactly.
  EXPECT_THAT(inkOf(bar), Spans(bar.clip.min, bar.clip.max));

  const FlatDraw ring = flat(ShapeDraw{.size = {100.f, 100.f}, .cornerRadius = 999.f, .outline = 5.f});
  EXPECT_THAT(inkOf(ring), Spans(50, 150));
  // The radius of 999 acts as 50, half the side, and the outline of 5 lies inside the edge: it
  // runs from 50 to 55.
  EXPECT_GT(at({54.f, 100.f}).r, 0.99f);
  EXPECT_LT(at({56.f, 100.f}).r, 0.01f);
  EXPECT_LT(at({52.f, 52.f}).r, 0.01f);
}

TEST_F(Render, TextIsAlignedOnItsPositionAndSharpAtEveryDensity) {
  for (const int density : {1, 3}) {
    const Area centred = inkOf(flat(TextDraw{"HH", 60.f}), density);
    EXPECT_LT(glm::distance(centred.centre(), kMiddle), 1.f);
    EXPECT_NEAR(centred.size().y, 42.f, 1.5f);
    // Row 88 passes below the letters' tops, near 79, and above their crossbars, so it cuts stems
    // alone.
    EXPECT_LE(blendedPixelsInRow(88 * density), 8) << "at most one for each side of the four stems";
  }
  EXPECT_NEAR(inkOf(flat(TextDraw{"HH", 20.f, Align::kLeft})).min.x, 101.f, 2.f);
  EXPECT_NEAR(inkOf(flat(TextDraw{"HH", 20.f, Align::kRight})).max.x, 99.f, 2.f);

  const Area twoLines = inkOf(flat(TextDraw{"H\nHHH", 20.f}));
  EXPECT_LT(glm::distance(twoLines.centre(), kMiddle), 1.f);
  EXPECT_GT(twoLines.size().y, 34.f);
}

TEST_F(Render, TextIsKerned) {
  // The same letters between the same ends; only in the first does A stand beside V throughout.
  EXPECT_LT(inkOf(flat(TextDraw{"AVAV", 60.f})).size().x, inkOf(flat(TextDraw{"AAVV", 60.f})).size().x - 2.f);
}

TEST_F(Render, EveryLetterAndIconFindsRoomInTheAtlas) {
  for (const Weight weight : {Weight::kBold, Weight::kMedium}) {
    for (char letter = '!'; letter <= '~'; ++letter) {
      EXPECT_FALSE(inkOf(flat(TextDraw{{&letter, 1}, 60.f, Align::kCentre, weight}), 1).empty()) << letter;
    }
  }
  for (int shape = static_cast<int>(Shape::kPlay); shape <= static_cast<int>(Shape::kGift); ++shape) {
    const Vec2 size = inkOf(flat(ShapeDraw{static_cast<Shape>(shape), {180.f, 100.f}}), 1).size();
    // The frame is 180 by 100; a longer side between 74 and 100 shows that an icon fits the height
    // and does not fill the width.
    EXPECT_NEAR(std::max(size.x, size.y), 87.f, 13.f) << shape;
  }
}

TEST_F(Render, ACrowdedListTakesFewDrawCalls) {
  draw();
  EXPECT_EQ(renderer.drawCalls(), 1);

  for (int i = 0; i < 100; ++i) {
    const auto depth = static_cast<float>(i);
    list.boxes.push_back(box({0.f, 0.f, depth}, 1.f, kRed, i % 2 == 0 ? 1.f : 0.5f));
    for (auto* flats : {&list.backdrop, &list.planes, &list.overlay}) {
      flats->push_back(i % 2 == 0 ? flat(TextDraw{"Tenon", 20.f}) : flat(ShapeDraw{Shape::kStar, {20.f, 20.f}}));
      // Each flat gets a clip and a depth of its own, and neither may break up a batch: 100 boxes
      // and 300 flats must fit in 7 calls.
      flats->back().clip.max.x -= depth;
      flats->back().depth = 120.f - depth;
    }
  }
  draw();
  EXPECT_EQ(renderer.drawCalls(), 7);
}

TEST_F(Render, ThingsWithoutSizeOrBehindTheEyeLeaveNoTrace) {
  draw();
  const Picture sky = picture;
  list.boxes = {box({0.f, 0.f, 0.f}, 0.f, kRed), box({0.f, 0.f, 0.f}, 0.f, kRed, 0.5f),
                box({0.f, 0.f, -20.f}, 4.f, kRed), box({0.f, 0.f, -20.f}, 4.f, kRed, 0.5f)};
  list.overlay = {flat(ShapeDraw{}), flat(TextDraw{"", 20.f}), flat(TextDraw{" \n\n", 20.f}), flat(TextDraw{"H"})};
  draw();
  EXPECT_TRUE(picture.pixels == sky.pixels);
}

TEST_F(Render, TwoRenderersDoNotDisturbEachOther) {
  list.overlay = {sheet(kRed)};
  // A second renderer comes and goes while the fixture's one lives, so draw() must find its own
  // state again.
  OffscreenRenderer().render(list, {10, 10});
  draw();
  EXPECT_THAT(at(kMiddle), IsMostly(kRed));
}

TEST_F(Render, PicturesAreWrittenAsPngAndFailuresAreThrown) {
  draw();
  const std::string path = testing::TempDir() + "tenon_render_test.png";
  writePng(picture, path);
  std::string signature;
  // Reading stops at white space, and a PNG has a carriage return after these four bytes.
  std::ifstream(path) >> signature;
  std::filesystem::remove(path);
  EXPECT_EQ(signature, "\x89PNG");

  EXPECT_THROW(writePng(picture, path + "/no/such/folder.png"), std::runtime_error);
  // On Linux this opens but refuses the data as if the disk were full, so the failure shows only
  // after the opening.
  EXPECT_THROW(writePng(picture, "/dev/full"), std::runtime_error);
  EXPECT_THROW(renderer.render(list, {0, 100}), std::runtime_error);
  EXPECT_THROW(renderer.render(list, {100, 1'000'000}), std::runtime_error);
}

TEST(FontLicence, IsEmbedded) { EXPECT_THAT(std::string(fontLicence()), testing::HasSubstr("Font Software")); }

}  // namespace
}  // namespace tenon
