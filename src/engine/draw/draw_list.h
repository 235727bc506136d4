// Everything in one picture, as plain data: what the engine hands to a renderer.
// Flat things are measured in logical pixels from the bottom left of the screen.
#pragma once

#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/draw/shape.h"

namespace tenon {

// The cube from -0.5 to 0.5, placed in the world. It is translucent when `color.a` is below 1.
struct BoxDraw {
  Mat4 model{1.f};
  Color color;
  Color emission;

  bool operator==(const BoxDraw&) const = default;
};

struct ShapeDraw {
  Shape shape = Shape::kRectangle;
  Vec2 size{0.f};
  float cornerRadius = 0.f;
  float outline = 0.f;   // above 0, only a rim this wide is drawn, inside the edge
  float softness = 0.f;  // above 0, the edge fades over this width, as a shadow's or a glow's does

  bool operator==(const ShapeDraw&) const = default;
};

enum class Align { kLeft, kCentre, kRight };
enum class Weight { kMedium, kBold };

// Lines of text, parted by '\n'. The capitals of the block are centred on the flat's position in y; in x it is the
// left end, the centre or the right end of each line.
struct TextDraw {
  std::string_view text;  // valid until the next frame runs
  float size = 0.f;       // the height of an em
  Align align = Align::kCentre;
  Weight weight = Weight::kBold;

  bool operator==(const TextDraw&) const = default;
};

struct FlatDraw {
  std::variant<ShapeDraw, TextDraw> figure;
  Vec2 position{0.f};
  float angle = 0.f;  // radians, anticlockwise about the position
  Color color;
  Area clip;
  float depth = 0.f;  // in `DrawList::planes` only: the distance in front of the camera

  bool operator==(const FlatDraw&) const = default;
};

// Drawn in the order of its fields; each list of flats from back to front.
struct DrawList {
  Vec2 screenSize{0.f};
  Area viewport;  // the picture; whatever lies outside it is margin

  // The background fades from the top of the screen to the bottom.
  Color skyTop;
  Color skyBottom;
  // Behind every box.
  std::vector<FlatDraw> backdrop;

  // From the world to the clip space of the whole screen. Seen from outside, a box's faces wind as they do in a
  // left-handed world.
  Mat4 viewProjection{1.f};
  Vec3 eye{0.f};
  std::vector<BoxDraw> boxes;
  // Canvases at a plane distance: solid boxes that are nearer hide them, and translucent boxes lie over them.
  std::vector<FlatDraw> planes;

  // In front of everything.
  std::vector<FlatDraw> overlay;

  bool operator==(const DrawList&) const = default;
};

}  // namespace tenon
