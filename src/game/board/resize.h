// Switches the dragged panel between its small self in the tray and its full size on the board as the pointer crosses
// the tray line, and puts a panel that is let go in the tray back onto its silhouette.
#pragma once

#include <array>

#include "game/board/step_order.h"
#include "game/common/panel_table.h"

namespace tenon {

class Main;

inline constexpr float kTrayScale = 0.6f;
inline constexpr float kTrayDepth = -0.69f;  // a panel's local z in its slot

class Resize : public Component {
 public:
  // By panel, from 0: 0 in the tray state, 1 in the board state.
  std::array<int, kMostPanels> resizeonpanel{};

  bool inTray(int panel) const { return resizeonpanel[panel - 1] == 0; }

  // The tray's layer, which touches nothing.
  static void layerto8(Object& obj);
  // The board's layers: rays pass the dragged panel's root and meet its blocks.
  void layerto0(Object& obj);

  int stepOrder() const override { return kResizeOrder; }
  void firstFrame() override;
  void everyFrame() override;

 private:
  void intoTray(const Panel& dragged);
  void ontoBoard(const Panel& dragged);
  static void snapToSilhouette(const Panel& dragged);

  Ref<Main> ma;
  Ref<Object> MainCube;
  std::vector<Ref<Object>> panel;  // the slots
  Vec3 ulp{0.f};                   // the position of the tray line
  Vec3 touchpos{0.f};
};

}  // namespace tenon
