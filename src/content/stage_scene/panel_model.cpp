#include "content/stage_scene/panel_model.h"

#include <cmath>

#include "content/stage_data/bounds.h"
#include "content/style/scenery.h"
#include "content/style/theme.h"
#include "engine/physics/collider.h"
#include "game/board/collider_check.h"
#include "game/board/resize.h"
#include "game/board/stage_components.h"

namespace tenon {
namespace {

// The root's volume is this much more than its blocks, so that panels that stand side by side touch.
constexpr float kSkin = 0.01f;
constexpr Material kGhost{kWhite.withAlpha(0.1f), theme::kMuted};

// For contacts it is the box around all the blocks. A ray passes the gaps between them, as the eye does.
class PanelVolume : public Trigger {
 public:
  using Trigger::Trigger;

  std::optional<float> distanceAlong(const Ray& ray) const override {
    std::optional<float> nearest;
    for (const Object* block : object().below("Num").children()) {
      const std::optional<float> distance = block->get<Collider>().distanceAlong(ray);
      if (distance && (!nearest || *distance < *nearest)) nearest = distance;
    }
    // Just before the block: in the tray a press must meet the root, or its drag would not scroll the tray.
    if (nearest) *nearest = std::nextafter(*nearest, 0.f);
    return nearest;
  }
};

Quat quarterTurns(Vec3 degrees) {
  return fromEuler({0.f, 0.f, degrees.z}) * fromEuler({0.f, degrees.y, 0.f}) * fromEuler({degrees.x, 0.f, 0.f});
}

// Aligned with the board, like the panel's cells.
Object& addInTray(Object& slot, std::string name, float depth) {
  Object& root = slot.addChild(std::move(name));
  root.setLocalPosition({0.f, 0.f, depth});
  root.setLocalRotation(threeFaceTilt());
  root.setLocalScale(Vec3{kTrayScale});
  return root;
}

// "Num" carries the quarter turns, so each block stands where those turns will take it to its cell.
void addBlocks(Object& root, const PanelData& panel, float pitch, Color color) {
  Object& blocks = root.addChild("Num");
  blocks.setLocalRotation(quarterTurns(panel.angles));
  const Bounds bounds = boundsOf(panel.cells);
  for (const glm::ivec3 cell : panel.cells) {
    const Vec3 halfCells = glm::round(glm::conjugate(blocks.localRotation()) * bounds.fromCentre(cell) * 2.f);
    addBlock(blocks, "num" + std::to_string(blocks.childCount() + 1), halfCells * pitch / 2.f, pitch, color)
        .add<Collider>(Vec3{pitch});
  }
}

void addSilhouette(Object& slot, int number, const PanelData& panel, float pitch) {
  Object& ghost = addInTray(slot, kSilhouetteName(number), kSilhouetteDepth).addChild("blankcube");
  ghost.setActive(false);
  const Bounds bounds = boundsOf(panel.cells);
  for (const glm::ivec3 cell : panel.cells) {
    addBox(ghost, "ghost", bounds.fromCentre(cell) * pitch, pitch, kGhost);
  }
}

}  // namespace

float panelRadius(const PanelData& panel, float pitch) {
  return glm::length(Vec3{boundsOf(panel.cells).size}) * pitch / 2.f;
}

void addPanel(Object& slot, int number, const PanelData& panel, float pitch) {
  Object& root = addInTray(slot, kPanelRootName(number), kTrayDepth);
  root.add<PanelVolume>(Vec3{boundsOf(panel.cells).size} * pitch + kSkin);
  root.add<collidercheck>();
  auto& angles = root.add<anglecheck>();
  angles.anglex = panel.angles.x;
  angles.angley = panel.angles.y;
  angles.anglez = panel.angles.z;
  addBlocks(root, panel, pitch, theme::kPanelColors[(number - 1) % theme::kPanelColors.size()]);
  addSilhouette(slot, number, panel, pitch);
}

}  // namespace tenon
