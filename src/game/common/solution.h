// Which panel covers which cell when the stage is solved, by the names "panel<k>pos".
#pragma once

#include <array>
#include <string>

#include "game/common/cell_table.h"

namespace tenon {

struct Solution {
  std::string lastanswerscriptpanel;                  // the last panel that the hint walk visits
  std::array<std::string, kMostCells + 1> cubematch;  // by cell index
};

}  // namespace tenon
