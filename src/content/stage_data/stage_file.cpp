/*
 * Indexes a text of stages by number and parses a single stage on request. The constructor only
 * cuts the text at its headings and keeps a view of each section. Parsing reads the angles first,
 * which fixes how many panels there are, and then hands each drawn cell to the panel of its
 * letter. The parsing helpers throw std::invalid_argument without knowing the stage, and their
 * callers turn that into a StageError with its number.
 */
#include "content/stage_data/stage_file.h"

#include <algorithm>
#include <numeric>

#include "content/stage_data/layer_text.h"

namespace tenon {
namespace {

constexpr std::string_view kHeading = "stage ";

int readHeading(std::string_view section, int expected) {
  section.remove_prefix(kHeading.size());
  try {
    return readNumber(section.substr(0, section.find_first_of(" \t\r\n")));
  } catch (const std::invalid_argument& error) {
    throw StageError(expected, error.what());
  }
}

int readAngle(std::string_view word) {
  const int angle = readNumber(word);
  if (angle < 0 || angle >= 360 || angle % 90 != 0) {
    throw std::invalid_argument("angle " + std::string(word) + " is not 0, 90, 180 or 270");
  }
  return angle;
}

// One panel, still without cells, for each "x,y,z" of the line "angles 0,90,0 270,0,180".
std::vector<PanelData> readPanels(const Words& line) {
  if (line[0] != "angles") throw std::invalid_argument("the last line must give the angles");
  std::vector<PanelData> panels;
  for (const std::string_view word : std::span(line).subspan(1)) {
    const Words angles = splitWords(word, ",");
    if (angles.size() != 3) throw std::invalid_argument("'" + std::string(word) + "' is not three angles");
    panels.push_back({.angles = {readAngle(angles[0]), readAngle(angles[1]), readAngle(angles[2])}});
  }
  return panels;
}

PanelData& panelDrawnAs(char letter, std::vector<PanelData>& panels) {
  // 'a' is panel 0. A character before 'a' wraps to a huge index, so the one comparison below
  // rejects it too.
  const auto index = static_cast<size_t>(letter - 'a');
  if (index >= panels.size()) throw std::invalid_argument(std::string("'") + letter + "' is not a panel with angles");
  return panels[index];
}

// The search for a landing place measures from block 1, so that is the block nearest to the panel's middle.
void putMiddleFirst(std::vector<glm::ivec3>& cells) {
  const glm::ivec3 sum = std::accumulate(cells.begin(), cells.end(), glm::ivec3(0));
  const auto offCentre = [&](glm::ivec3 cell) {
    // The distance from the mean, multiplied by the number of cells to stay in whole numbers.
    // Cells 0, 1 and 2 in a row have the sum 3 and give -3, 0 and 3, so cell 1 goes first.
    const glm::ivec3 d = cell * static_cast<int>(cells.size()) - sum;
    return d.x * d.x + d.y * d.y + d.z * d.z;
  };
  const auto isNearer = [&](glm::ivec3 a, glm::ivec3 b) { return offCentre(a) < offCentre(b); };
  // Needs at least one cell. On a tie the earliest cell wins.
  std::iter_swap(cells.begin(), std::min_element(cells.begin(), cells.end(), isNearer));
}

// The lines are the heading, the picture and the angles.
StageData readStage(std::span<const Words> lines) {
  // This must come before the picture is read: a section with nothing but its heading fails here,
  // before lines.size() - 2 could wrap below zero.
  StageData stage{.panels = readPanels(lines.back())};
  for (const DrawnCell& drawn : readPicture(lines.subspan(1, lines.size() - 2))) {
    stage.cells.push_back(drawn.cell);
    panelDrawnAs(drawn.letter, stage.panels).cells.push_back(drawn.cell);
  }
  if (stage.cells.empty()) throw std::invalid_argument("the board has no cells");
  char letter = 'a';
  for (PanelData& panel : stage.panels) {
    if (panel.cells.empty()) throw std::invalid_argument(std::string("panel ") + letter + " has no blocks");
    putMiddleFirst(panel.cells);
    ++letter;
  }
  return stage;
}

}  // namespace

StageError::StageError(int number, const std::string& reason)
    : std::runtime_error("stage " + std::to_string(number) + ": " + reason) {}

StageFile::StageFile(std::string_view text) {
  int number = 0;
  for (const std::string_view section : splitSections(text, kHeading)) {
    // An unreadable heading has no number to report, so the error names the one expected next:
    // after stage 16 it speaks of stage 17.
    number = readHeading(section, number + 1);
    if (!sections_.emplace(number, section).second) throw StageError(number, "the number is used twice");
  }
}

std::string_view StageFile::text(int number) const {
  if (!has(number)) throw StageError(number, "there is no such stage");
  const std::string_view section = sections_.at(number);
  return section.substr(0, section.find_last_not_of(" \t\r\n") + 1);
}

StageData StageFile::stage(int number) const {
  try {
    return readStage(splitLines(text(number)));
  } catch (const std::invalid_argument& error) {
    // A StageError from text() is not an invalid_argument, so it passes by this handler and is not
    // wrapped twice.
    throw StageError(number, error.what());
  }
}

}  // namespace tenon
