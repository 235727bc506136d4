#include "content/stage_scene/tray.h"

#include <algorithm>

#include "content/stage_scene/panel_model.h"
#include "content/stage_scene/tray_scroll_bar.h"
#include "content/style/theme.h"
#include "content/style/widget.h"
#include "engine/physics/collider.h"
#include "game/board/resize.h"
#include "game/board/tray_scroll.h"

namespace tenon {
namespace {

constexpr Vec3 kTrayStretch{10.f, 1.f, 1.f};
constexpr float kLineY = -0.7f;
constexpr float kSlotPitch = 1.8f;
constexpr int kRows = 2;
constexpr int kSlotsInView = 6;
constexpr Vec2 kWellSize{1.68f};
constexpr float kWellRadius = 0.26f;
constexpr float kPanelRoom = 0.77f;  // how far a panel may reach from the centre of its slot
// The wells and the centres of the panels lie in one plane, this far behind the tray's origin. From there the edge of a
// fourth column shows on a phone.
constexpr float kWellDepth = 0.7f;
// The shelf reaches past the edges of any screen, however far the tray is scrolled.
constexpr Vec2 kShelfSize{40.f, 20.f};
constexpr float kShelfTop = 1.86f;
// The wells and the shelf are drawn behind every block, so rays meet them only at the far end of a pick's reach.
constexpr float kSlotDistance = 198.f;
constexpr float kShelfDistance = 199.f;

// A rectangle that covers the part of the screen where it stands, but counts as lying `distance` away.
class BackdropCollider : public Collider {
 public:
  BackdropCollider(Vec2 size, Vec3 centre, float distance) : Collider({size, 0.f}, centre), distance_(distance) {}

  std::optional<float> distanceAlong(const Ray& ray) const override {
    return Collider::distanceAlong(ray) ? std::optional{distance_} : std::nullopt;
  }

 private:
  float distance_;
};

Vec2 slotCentre(int index) {
  const Vec2 place = glm::ivec2{index / kRows, index % kRows};
  return Vec2{place.x - 1.f, 0.5f - place.y} * kSlotPitch;
}

// A child whose own axes are unstretched and scaled alike; under the tray's stretch a turned panel would shear.
Object& addUnstretched(Object& tray, std::string name, Vec3 position, float scale) {
  Object& child = tray.addChild(std::move(name));
  child.setLocalPosition(position / kTrayStretch);
  child.setLocalScale(scale / kTrayStretch);
  return child;
}

void addShelf(Object& tray, int panelCount) {
  const Widget shelf{addUnstretched(tray, "Shelf", {0.f, 0.f, kWellDepth}, 1.f)};
  shelf.child("Plate", {0.f, kShelfTop - kShelfSize.y / 2.f}, kShelfSize).plate(theme::kBar);
  shelf.child("Edge", {0.f, kShelfTop}, {kShelfSize.x, 0.02f}).plate(theme::kLine);
  for (int index = 0; index < std::max(panelCount, kSlotsInView); ++index) {
    const Color color = theme::kCard.withAlpha(index < panelCount ? 1.f : 0.22f);
    shelf.child("Well", slotCentre(index), kWellSize).plate(color, kWellRadius);
  }
}

// All of a stage's slots share one scale, so that its panels compare truly and the largest still fits.
float slotScale(const std::vector<PanelData>& panels, float pitch) {
  float reach = kPanelRoom;
  for (const PanelData& panel : panels) reach = std::max(reach, panelRadius(panel, pitch) * kTrayScale);
  return kPanelRoom / reach;
}

Object& addSlot(Object& tray, int index, float scale) {
  const Vec3 position{slotCentre(index), kWellDepth - kSilhouetteDepth * scale};
  Object& slot = addUnstretched(tray, kPanelName(index + 1), position, scale);
  // Slots meet each other, but the top row ends with its wells, whose upper edge is seen just below the tray's line.
  const float trim = index % kRows == 0 ? (kSlotPitch - kWellSize.y) / 2.f : 0.f;
  slot.add<BackdropCollider>(Vec2{kSlotPitch, kSlotPitch - trim} / scale,
                             Vec3{0.f, -trim / 2.f / scale, kSilhouetteDepth}, kSlotDistance);
  return slot;
}

}  // namespace

void addTray(World& world, const std::vector<PanelData>& panels, float pitch) {
  world.create("underline").setLocalPosition({0.f, kLineY, kTrayHome.z});

  Object& tray = world.create("underbar");
  tray.setLocalPosition(kTrayHome);
  tray.setLocalScale(kTrayStretch);
  const Vec3 shelfCentre{0.f, kShelfTop - kShelfSize.y / 2.f, kWellDepth};
  tray.add<BackdropCollider>(kShelfSize / Vec2{kTrayStretch}, shelfCentre, kShelfDistance);

  const int count = static_cast<int>(panels.size());
  const float scale = slotScale(panels, pitch);
  for (int index = 0; index < count; ++index) addPanel(addSlot(tray, index, scale), index + 1, panels[index], pitch);
  addShelf(tray, count);
  addTrayScrollBar(tray, count);
  Resize::layerto8(tray);
}

}  // namespace tenon
