/*
 * Holds what the development scenes share: a page with a camera, a header and a way back, a card
 * of live values, number formatting, and draggable shapes made of blocks. A scene calls
 * addWorkbench first and passes the canvas it returns to addReadouts. From then on a LiveText in
 * each row calls the scene's function in every frame, so whatever that function refers to must
 * live as long as the card.
 */
#include "content/devscenes/workbench.h"

#include <cmath>

#include "content/style/controls.h"
#include "content/style/scenery.h"
#include "engine/physics/collider.h"
#include "game/common/plain_number.h"
#include "game/devtools/touch_controller.h"
#include "game/progress/button.h"
#include "game/screens/canvas_off.h"

namespace tenon::devtools {
namespace {

constexpr float kCardWidth = 288.f;
constexpr float kRowHeight = 18.f;
constexpr float kPadding = 14.f;

// Writes a value into its object's text, after the steps that may change it.
class LiveText : public Component {
 public:
  explicit LiveText(std::function<std::string()> value) : value_(std::move(value)) {}

  int stepOrder() const override { return 1; }
  void everyFrame() override { object().get<Text>().text = value_(); }

 private:
  std::function<std::string()> value_;
};

}  // namespace

Widget addWorkbench(World& world, const std::string& title) {
  addCamera(world);
  const Widget canvas = menuCanvas(world);
  canvas.object().add<canvasoff>();
  // The button component added here also serves the scenes, which fetch it from the canvas for
  // buttons of their own.
  menuHeader(canvas, title, "line", "back", bound("button.Top", canvas.object().add<button>(), &button::Top));
  return canvas;
}

void addReadouts(Widget canvas, float bottom, const std::vector<Readout>& readouts) {
  const float rows = static_cast<float>(readouts.size()) * kRowHeight;
  const Vec2 size{kCardWidth, rows + kPadding};
  // The card grows upwards from bottom. Six readouts give 6 * 18 + 14 = 122 in height, so with a
  // bottom of -132 its centre is at -71.
  const Widget card = canvas.child("Readouts", {0.f, bottom + size.y / 2.f}, size);
  card.pinned(kBottomEdge).plate(theme::kCard, kPadding);

  const Vec2 rowSize{kCardWidth - 2 * kPadding, kRowHeight};
  // The centre of the top row. Six rows start at (108 - 18) / 2 = 45 and end at -45, which keeps
  // them centred on the card.
  Vec2 position{0.f, (rows - kRowHeight) / 2.f};
  for (const Readout& readout : readouts) {
    card.child("Name", position, rowSize).prose(readout.name, 12, theme::kMuted, Align::kLeft);
    // Name and value share one place and size and are aligned to opposite sides, so they read as
    // one line. The empty text creates the Text that LiveText writes to.
    const Widget value = card.child(readout.name, position, rowSize).text("", 12, theme::kText, Align::kRight);
    value.object().add<LiveText>(readout.value);
    position.y -= kRowHeight;
  }
}

// Keeps two decimals: 1.234 becomes 1.23, and -0.004 rounds to -0 and is shown as 0.
std::string readable(float value) {
  // Adding zero turns -0 into 0.
  return plainNumber(std::round(value * 100.f) / 100.f + 0.f);
}

std::string readable(Vec3 value) { return readable(value.x) + ",  " + readable(value.y) + ",  " + readable(value.z); }

// The tag goes on the root and the colliders on the blocks, two levels below. Blocks are numbered
// from num1 in the order of cells, so a scene can find one by its path.
Object& addDraggable(World& world, Vec3 position, std::string body, const std::vector<glm::ivec3>& cells, Color color) {
  Object& root = world.create("Draggable");
  root.tag = kDraggableTag;
  root.setLocalPosition(position);
  Object& blocks = root.addChild(std::move(body));
  for (const glm::ivec3 cell : cells) {
    addBlock(blocks, "num" + std::to_string(blocks.childCount() + 1), Vec3{cell} * kPitch, kPitch, color)
        .add<Collider>(Vec3{kPitch});
  }
  return root;
}

}  // namespace tenon::devtools
