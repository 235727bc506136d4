/*
 * Draws the board as text, its z layers side by side and one letter for each panel, between a
 * heading and a line of angles. Letters and angles both follow the order of `stage.panels`, which
 * ties them together.
 */
#include "stagegen/stage_writer.h"

#include "content/stage_data/layer_text.h"
#include "stagegen/solid.h"

namespace tenon {
namespace {

constexpr std::string_view kGap = "  ";

// The rows, from the top.
std::vector<std::string> drawPicture(const StageData& stage) {
  const Bounds bounds = boundsOf(stage.cells);
  const std::string layer = std::string(kGap) + std::string(bounds.size.x, kNoCell);
  std::string emptyRow;
  for (int z = 0; z < bounds.size.z; ++z) emptyRow += layer;

  std::vector<std::string> rows(bounds.size.y, emptyRow);
  char letter = 'a';
  for (const PanelData& panel : stage.panels) {
    for (const glm::ivec3 cell : panel.cells) {
      const glm::ivec3 at = cell - bounds.low;
      // Rows run downwards while y runs upwards, hence the reversal. On a board 3 wide and 2 high
      // a layer takes 5 characters, so the cell (1, 0, 1) from the low corner goes to row 1,
      // column 5 + 2 + 1 = 8.
      rows[bounds.size.y - 1 - at.y][at.z * layer.size() + kGap.size() + at.x] = letter;
    }
    ++letter;
  }
  return rows;
}

std::string writeAngles(glm::ivec3 angles) {
  return std::to_string(angles.x) + ',' + std::to_string(angles.y) + ',' + std::to_string(angles.z);
}

}  // namespace

std::string writeStage(int number, std::string_view name, const StageData& stage) {
  std::string text = "stage " + std::to_string(number) + ' ' + std::string(name) + '\n';
  for (const std::string& row : drawPicture(stage)) text += row + '\n';
  text += "angles";
  for (const PanelData& panel : stage.panels) text += ' ' + writeAngles(panel.angles);
  return text;
}

}  // namespace tenon
