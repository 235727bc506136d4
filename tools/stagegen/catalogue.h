// The boards that the generator chooses from: every design of boards.txt in every size that it allows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "stagegen/solid.h"

namespace tenon {

struct CatalogueBoard {
  std::string family;
  Solid cells;
};

// Leaves out the sizes that the scene has no room for, and every repeat of a form.
// Throws std::invalid_argument, which names the design, if one is damaged, unsymmetric or in pieces.
std::vector<CatalogueBoard> readCatalogue(std::string_view designs);

// The whole of boards.txt.
std::string_view boardDesignsText();

}  // namespace tenon
