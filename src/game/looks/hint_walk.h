// Spends a hint on the first panel that has missing cells: cells of its own in the solution that it does not cover and
// that no hint has shown yet.
#pragma once

#include "engine/ui/text.h"
#include "game/common/panel_table.h"
#include "game/common/solution.h"
#include "game/looks/cell_looks.h"

namespace tenon {

class HintWalk {
 public:
  HintWalk(const CellTable& cells, const PanelTable& panels, CellLooks& looks)
      : cells_(cells), panels_(panels), looks_(looks) {}

  Ref<Text> HintTextNum;      // the count in the stage header
  Ref<Object> HintGetCanvas;  // the hint dialog
  int hinttouchok = 0;        // unless 0, a request that finds nothing in a panel moves one panel on and ends

  // Gives the reference block of the panel that it hinted, or null.
  Object* hinttouch(const Solution& answer, const Services& services);

 private:
  std::string answerscriptpanel() const { return kSolutionName(position_); }
  std::string mainscriptpanel() const { return kPanelName(position_); }

  void findMissingCells(const Solution& answer, Log& log);
  Object& hintcolorchange();
  void spendHint(Store& store);
  // Tells whether this request goes on with the next panel.
  bool walkOn(const Solution& answer);
  void rewind();

  const CellTable& cells_;
  const PanelTable& panels_;
  CellLooks& looks_;
  int position_ = 1;  // the panel that the walk has reached
  int HadHint = 0;
  std::vector<int> hintcubelist;  // the missing cells of that panel
};

}  // namespace tenon
