// The panels of a stage, and the names by which the scene and the rules know them. Panels count from 1.
#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "game/common/numbered_name.h"

namespace tenon {

inline constexpr int kMostPanels = 10;
inline constexpr int kMostBlocks = 10;

inline constexpr NumberedName kPanelName{"panel", kMostPanels};  // its tray slot, and its mark on a cell
inline constexpr NumberedName kPanelRootName{"panel", kMostPanels, "obj"};
inline constexpr NumberedName kSilhouetteName{"panel", kMostPanels, "blankobj"};
inline constexpr NumberedName kSolutionName{"panel", kMostPanels, "pos"};
inline constexpr NumberedName kBlockPath{"Num/num", kMostBlocks};  // below the panel's root

// The tray holds a slot for each panel and two more children.
inline int panelsIn(const Object& underbar) { return underbar.childCount() - 2; }

struct Panel {
  int number = 0;
  Ref<Object> obj;         // its root
  Ref<Object> blankobj;    // its silhouette in the tray
  glm::ivec3 objangle{0};  // the quarter turns of its blocks, in degrees
};

struct PanelTable {
  int cubecount = 0;  // the number of panels
  std::vector<Panel> panel;

  const Panel& operator[](int number) const { return panel[number - 1]; }
  int size() const { return static_cast<int>(panel.size()); }

  // The panel with that root; null for any other object.
  const Panel* withRoot(const Object* root) const {
    for (const Panel& candidate : panel) {
      if (root && candidate.obj.get() == root) return &candidate;
    }
    return nullptr;
  }
};

}  // namespace tenon
