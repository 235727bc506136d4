/*
 * Describes a running game as JSON: its events, objects, reachable buttons and the stage being
 * played. `placeOf` supplies the position in the world and on the screen that objects, cells,
 * panels and blocks share, and the callers add their own entries to it. The stage is read from
 * `Main` and from the solution kept on "answerobj". Outside a stage there is no `Main`, and the
 * description stays empty.
 */
#include "drive/describe.h"

#include <array>
#include <cmath>
#include <optional>

#include "engine/draw/box_renderer.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/image.h"
#include "engine/ui/placement.h"
#include "engine/ui/text.h"
#include "game/board/main.h"

namespace tenon {
namespace {

// In the order of `Event::Kind`.
constexpr std::array kEventKinds{"log", "error", "sound", "music", "url", "analytics", "ad"};

Json listOf(Vec2 point) { return {point.x, point.y}; }
Json listOf(Vec3 point) { return {point.x, point.y, point.z}; }
Json listOf(glm::ivec3 point) { return {point.x, point.y, point.z}; }
Json listOf(Color color) { return {color.r, color.g, color.b, color.a}; }

// An object in the plane of the camera has no place on the screen.
Json screenOf(const Object& object) {
  const Vec2 screen = placementOf(object).position;
  // One test covers both coordinates, since an infinity or NaN in either makes the sum one too.
  // JSON has no number for these.
  return std::isfinite(screen.x + screen.y) ? listOf(screen) : Json{};
}

Json placeOf(const Object& object) { return {{"position", listOf(object.position())}, {"screen", screenOf(object)}}; }

std::optional<Color> colorOf(const Object& object) {
  // The first component found decides: an object with both text and an image reports the colour of
  // its text.
  if (const auto* text = object.find<Text>()) return text->color;
  if (const auto* image = object.find<Image>()) return image->color;
  if (const auto* box = object.find<BoxRenderer>()) return box->material.color(kColorProperty);
  return std::nullopt;
}

Json describeCells(const CellTable& cells, const Solution& solution) {
  Json list = Json::array();
  for (int index = 0; index < cells.size(); ++index) {
    const Cell& cell = cells.cube[index];
    const Object& object = *cells.Blocklength[index];
    // `entry` refers into `list` and holds until the next element is added, so it is taken anew
    // for each cell.
    Json& entry = list.emplace_back(placeOf(object));
    entry["grid"] = listOf(cell.grid);
    entry["blank"] = cell.blank;
    entry["match"] = cell.match;
    // Cells, their objects and the solution share one index. `at` throws if the solution has fewer
    // entries than the board has cells.
    entry["answer"] = solution.cubematch.at(index);
    entry["emission"] = listOf(object.get<BoxRenderer>().material.color(kEmissionProperty));
  }
  return list;
}

Json describeBlocks(const Panel& panel) {
  PanelGeometry geometry;
  // Fills `geometry` with the panel's blocks; the loop below depends on it.
  geometry.childcount(panel);
  Json list = Json::array();
  for (int block = 0; block < geometry.ObjCount; ++block) {
    const Vec3 offset = (geometry.rotatenumpos[block] - geometry.rotatenumpos[0]) * kGridUnits;
    // Offsets are whole cells counted from the first block, whose own is 0, 0, 0. Rounding comes
    // before the conversion, which would cut 0.9999 down to 0.
    list.emplace_back(placeOf(*geometry.num[block]))["offset"] = listOf(glm::ivec3{glm::round(offset)});
  }
  return list;
}

Json describePanels(const Main& main) {
  Json list = Json::array();
  for (const Panel& panel : main.panels.panel) {
    Json& entry = list.emplace_back(placeOf(*panel.obj));
    // Whatever is not in the tray counts as on the board.
    entry["onboard"] = !main.resize->inTray(panel.number);
    entry["blocks"] = describeBlocks(panel);
  }
  return list;
}

}  // namespace

Json describeEvent(const Event& event) {
  const bool isNumber = event.kind == Event::Kind::kSound || event.kind == Event::Kind::kMusic;
  // Sounds and music carry their number as text. `stoi` throws if it does not start with one, and
  // `at` throws for a kind that `kEventKinds` does not list.
  return {{"kind", kEventKinds.at(static_cast<std::size_t>(event.kind))},
          {"value", isNumber ? Json(std::stoi(event.value)) : Json(event.value)}};
}

Json describeObject(const Object& object) {
  Json description = placeOf(object);
  if (const auto* text = object.find<Text>()) description["text"] = text->text;
  // Text and colour are left out, not set to null, when the object has none.
  if (const std::optional<Color> color = colorOf(object)) description["color"] = listOf(*color);
  return description;
}

Json describeButtons(World& world) {
  Json buttons = Json::array();
  for (const Hit& hit : reachableButtons(world)) {
    buttons.push_back({{"path", hit.button->object().path()},
                       {"screen", listOf(hit.area.centre())},
                       {"handler", hit.button->handlerName}});
  }
  return buttons;
}

Json describeStage(World& world) {
  const Main* main = world.findComponent<Main>();
  if (!main) return {};
  // `moveobject` is looked at just while `objectmove` says that a panel is being moved. Without a
  // held panel, "held" is 0.
  const Panel* held = main->objectmove ? main->panels.withRoot(main->moveobject.get()) : nullptr;
  return {{"clear", static_cast<int>(main->Clear)},
          {"clearpoint", main->cells.clearpoint},
          {"result", nameOf(main->search.buttonupstyle)},
          {"held", held ? held->number : 0},
          {"cells", describeCells(main->cells, world.require("answerobj").get<answer>())},
          {"panels", describePanels(*main)}};
}

}  // namespace tenon
