// The cells of a stage's board: where each lies on the grid, and what fills it. A cell is known by its index.
#pragma once

#include <cmath>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/scene/object.h"

namespace tenon {

inline constexpr int kMostCells = 124;
// Grid coordinates count tenths of the board's own units.
inline constexpr float kGridUnits = 10.f;

struct Cell {
  glm::ivec3 grid{0};
  int blank = 0;      // 0 free, 1 filled
  std::string match;  // "panel<k>" while a whole fit of panel k covers it
  int filledBy = 0;   // the number of the panel whose drop filled it, by a whole or a partial fit
};

class CellTable {
 public:
  std::vector<Ref<Object>> Blocklength;  // the cells' objects
  std::vector<Cell> cube;
  int maincubecount = 0;  // the number of cells
  int trycountnum = 0;    // the last anchor rank
  int clearpoint = 0;     // the number of filled cells

  // Takes the board's children as the cells.
  void read(const Object& board);

  int size() const { return static_cast<int>(cube.size()); }
  bool isFree(int index) const { return cube[index].blank == 0; }
  bool isFull() const { return clearpoint == maincubecount; }
  bool holds(int panel) const;

  // The first cell at grid coordinates, once they are rounded with halves to the even neighbour.
  std::optional<int> at(Vec3 target) const {
    const auto found = byGrid_.find({std::lrint(target.x), std::lrint(target.y), std::lrint(target.z)});
    return found == byGrid_.end() ? std::nullopt : std::optional{found->second};
  }

  void fill(int index, int panel, std::string match);
  // Frees the cell if that panel's drop filled it.
  void freeFrom(int index, int panel);

 private:
  struct GridHash {
    std::size_t operator()(glm::ivec3 grid) const noexcept {
      constexpr std::size_t kRow = 1021;
      return (static_cast<std::size_t>(grid.x) * kRow + grid.y) * kRow + grid.z;
    }
  };

  std::unordered_map<glm::ivec3, int, GridHash> byGrid_;
};

}  // namespace tenon
