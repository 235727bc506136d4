/*
 * Builds the moving scenery from small tables: a 3 x 3 x 3 cube of coloured blocks and glass cells
 * in front of a glow, and ten four-block shapes far behind it. The loops only place and colour the
 * blocks; the components added to each parent object move them, so a cube or shape moves as one
 * piece.
 */
#include "content/menus/title_scenery.h"

#include <array>

#include "content/style/scenery.h"
#include "content/style/theme.h"
#include "game/screens/decorations.h"

namespace tenon {
namespace {

constexpr Vec3 kCubePosition{0.f, 0.85f, 0.f};
constexpr float kCubePitch = 0.84f;

// The layers from the bottom up, each row by row from the front. A digit is a panel, a dot an empty cell.
constexpr std::array<std::string_view, 3> kCubeLayers{
    "011"
    "031"
    "331",
    "044"
    "244"
    "354",
    "2.."
    "22."
    "555",
};

struct Decoration {
  Vec2 start;
  Vec3 angles;
};

constexpr float kDecorationDepth = 90.f;
constexpr float kDecorationPitch = 3.f;
constexpr std::array<Decoration, 10> kDecorations{{
    {{-25, 40}, {20, 0, 15}},
    {{26, 22}, {-30, 60, 40}},
    {{-27, -4}, {45, 130, -20}},
    {{24, -20}, {10, 200, 70}},
    {{-22, -40}, {-50, 280, 10}},
    {{20, 56}, {35, 40, -45}},
    {{8, -58}, {-15, 160, 25}},
    {{-8, 72}, {60, 320, 0}},
    {{38, -74}, {25, 90, -60}},
    {{-39, -68}, {-40, 240, 35}},
}};

using Tetracube = std::array<Vec3, 4>;
constexpr std::array<Tetracube, 3> kDecorationShapes{{
    {{{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}}},
    {{{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}, {1, 1, 0}}},
    {{{-1, 0, 0}, {0, 0, 0}, {0, 1, 0}, {1, 1, 0}}},
}};

}  // namespace

void addCenterCube(World& world) {
  addGlow(world, kCubePosition, 5.f);
  // The stand leans towards the viewer, so that the cube shows its top all the way round.
  Object& stand = world.create("Stand");
  // The lean sits on the stand and the turn on its child, so the cube turns about an axis that
  // stays tilted. On a single object the two rotations would mix.
  stand.setLocalPosition(kCubePosition);
  stand.setLocalEulerAngles({-30.f, 0.f, 0.f});
  Object& cube = stand.addChild("CenterCube");
  cube.setLocalEulerAngles({0.f, 20.f, 0.f});
  cube.add<firstrotate>();

  for (int y = 0; y < 3; ++y) {
    for (int i = 0; i < 9; ++i) {
      // Subtracting 1 centres the cube on its parent. In layer 0, i = 5 is column 2 of row 1, so
      // it lies at (1, -1, 0) * 0.84; its mark is '1', which picks panel colour 1.
      const Vec3 position = (Vec3{glm::ivec3{i % 3, y, i / 3}} - 1.f) * kCubePitch;
      const char mark = kCubeLayers[y][i];
      if (mark == '.') {
        addGlassCell(cube, "Cell", position, kCubePitch);
      } else {
        addBlock(cube, "Block", position, kCubePitch, theme::kPanelColors[mark - '0']);
      }
    }
  }
}

void addDecorations(World& world) {
  Object& decorations = world.create("Decorations");
  for (std::size_t i = 0; i < kDecorations.size(); ++i) {
    Object& decoration = decorations.addChild("Decoration");
    decoration.setLocalPosition({kDecorations[i].start, kDecorationDepth});
    decoration.setLocalEulerAngles(kDecorations[i].angles);
    decoration.add<firstmovey>();
    decoration.add<firstrotate>();
    // The shapes are dealt out in turn: decorations 0, 3, 6 and 9 get the first, 1, 4 and 7 the
    // second.
    for (const Vec3 block : kDecorationShapes[i % kDecorationShapes.size()]) {
      // The colour goes by the decoration's index, so the palette needs at least as many entries
      // as there are decorations.
      addBox(decoration, "Block", block * kDecorationPitch, kDecorationPitch,
             {kWhite.withAlpha(0.12f), theme::kPanelColors[i]});
    }
  }
}

}  // namespace tenon
