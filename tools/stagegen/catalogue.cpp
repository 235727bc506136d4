/*
 * Expands drawn board designs into solids of many sizes. Each design is read into a drawing, which
 * is stretched along x, y and z in turn, so that the results of one axis are the input of the
 * next. The boards that fit the rules are then kept, unless an earlier one, from whichever design,
 * has the same form.
 */
#include "stagegen/catalogue.h"

#include <algorithm>
#include <numeric>
#include <set>
#include <stdexcept>

#include "content/stage_data/layer_text.h"
#include "stagegen/rules.h"

namespace tenon {
namespace {

// How many cells thick each slice of a drawing is along one axis, from the left, the bottom or the front.
using Thicknesses = std::vector<int>;

// Every choice that a word such as "1,2-3,1" allows.
std::vector<Thicknesses> readThicknesses(std::string_view word) {
  // Starts from one empty choice, which each slice extends by each of its thicknesses: "1,2-3,1"
  // gives {1,2,1} and {1,3,1}.
  std::vector<Thicknesses> choices(1);
  for (const std::string_view slice : splitWords(word, ",")) {
    // Without a dash, npos makes the first part the whole slice, and npos + 1 wraps to 0 and does
    // the same for the second: "3" reads as 3 to 3.
    const size_t dash = slice.find('-');
    const Range range{readNumber(slice.substr(0, dash)), readNumber(slice.substr(dash + 1))};
    std::vector<Thicknesses> longer;
    for (const Thicknesses& choice : choices) {
      for (int thickness = range.low; thickness <= range.high; ++thickness) {
        longer.emplace_back(choice).push_back(thickness);
      }
    }
    choices = std::move(longer);
  }
  return choices;
}

bool isMirroredAlong(const Solid& solid, int axis) {
  const int last = boundsOf(solid).size[axis] - 1;
  return std::all_of(solid.begin(), solid.end(), [&](glm::ivec3 cell) {
    cell[axis] = last - cell[axis];
    return std::find(solid.begin(), solid.end(), cell) != solid.end();
  });
}

Solid stretch(const Solid& solid, int axis, const Thicknesses& thicknesses) {
  Solid stretched;
  for (glm::ivec3 cell : solid) {
    const int slice = cell[axis];
    // A slice starts where the thicknesses before it end: with {1,3,1}, slice 1 fills 1 to 3 and
    // slice 2 goes to 4.
    cell[axis] = std::accumulate(thicknesses.begin(), thicknesses.begin() + slice, 0);
    for (int copy = 0; copy < thicknesses[slice]; ++copy, ++cell[axis]) stretched.push_back(cell);
  }
  return stretched;
}

// Every way to stretch one of `solids` along `axis` that keeps the mirror across it, if it has one.
std::vector<Solid> stretchAll(const std::vector<Solid>& solids, int axis, std::string_view word) {
  std::vector<Solid> all;
  for (Thicknesses& choice : readThicknesses(word)) {
    if (axis == 1) std::reverse(choice.begin(), choice.end());  // Rows are written from the top.
    // Across a mirror only choices that read the same both ways will do, such as {1,2,1} but not
    // {1,2,2}.
    const bool isEven = std::equal(choice.begin(), choice.end(), choice.rbegin());
    for (const Solid& solid : solids) {
      if (boundsOf(solid).size[axis] != std::ssize(choice)) {
        throw std::invalid_argument("'" + std::string(word) + "' does not match the picture");
      }
      if (isEven || !isMirroredAlong(solid, axis)) all.push_back(stretch(solid, axis, choice));
    }
  }
  return all;
}

Solid readDrawing(std::span<const Words> rows) {
  Solid drawing;
  for (const DrawnCell& drawn : readPicture(rows)) drawing.push_back(drawn.cell);
  if (drawing.empty() || !isConnected(drawing)) throw std::invalid_argument("the picture is not in one piece");
  // stretch and isMirroredAlong count slices from 0, so the drawing must begin there on each axis.
  if (boundsOf(drawing).low != glm::ivec3(0)) throw std::invalid_argument("the picture has an empty margin");
  if (!isSymmetric(drawing)) throw std::invalid_argument("the picture has no symmetry");
  return drawing;
}

// The lines are "board FAMILY COLUMNS ROWS LAYERS" and the picture.
std::vector<Solid> readSizes(std::span<const Words> lines) {
  constexpr size_t kFirstAxisWord = 2;
  const Words& heading = lines.front();
  if (heading.size() != kFirstAxisWord + 3) throw std::invalid_argument("the heading needs a name and three sizes");
  std::vector<Solid> sizes{readDrawing(lines.subspan(1))};
  for (int axis = 0; axis < 3; ++axis) sizes = stretchAll(sizes, axis, heading[kFirstAxisWord + axis]);
  return sizes;
}

// Symmetry is tested again, since uneven thicknesses along an axis without a mirror can break
// another symmetry of the drawing.
bool isUsable(const Solid& board) {
  return std::ssize(board) <= kLevelRules.back().cells.high && radiusOf(board) <= kMaxBoardRadius && isSymmetric(board);
}

}  // namespace

std::vector<CatalogueBoard> readCatalogue(std::string_view designs) {
  std::vector<CatalogueBoard> catalogue;
  std::set<Form> forms;
  for (const std::string_view design : splitSections(designs, "board ")) {
    const std::vector<Words> lines = splitLines(design);
    try {
      for (const Solid& board : readSizes(lines)) {
        // The form is recorded only for a usable board. insert reports false for one already
        // there, so the earliest design keeps it.
        if (isUsable(board) && forms.insert(formOf(board)).second)
          catalogue.push_back({std::string(lines[0][1]), board});
      }
    } catch (const std::invalid_argument& error) {
      throw std::invalid_argument(std::string(design.substr(0, design.find('\n'))) + ": " + error.what());
    }
  }
  return catalogue;
}

}  // namespace tenon
