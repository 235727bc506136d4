/*
 * Cuts text into sections, lines and words, and reads numbers and layered pictures from them. The
 * pieces are views into the text that was passed in, so that text must outlive them. Lines are
 * split by the same routine as words, which is why neither is ever empty, and picture reading
 * relies on that when it looks at the first word of a row.
 */
#include "content/stage_data/layer_text.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string>

namespace tenon {
namespace {

// Where the next line that begins with `heading` starts, or the end of the text.
size_t findHeading(std::string_view text, std::string_view heading, size_t from) {
  size_t at = text.find(heading, from);
  while (at != std::string_view::npos && at > 0 && text[at - 1] != '\n') at = text.find(heading, at + 1);
  return std::min(at, text.size());
}

bool isShapedLike(const Words& row, const Words& first) {
  const auto isAsWide = [&](std::string_view layer) { return layer.size() == first[0].size(); };
  return row.size() == first.size() && std::all_of(row.begin(), row.end(), isAsWide);
}

void readRow(const Words& row, int y, std::vector<DrawnCell>& cells) {
  for (size_t z = 0; z < row.size(); ++z) {
    for (size_t x = 0; x < row[z].size(); ++x) {
      if (row[z][x] != kNoCell) cells.push_back({glm::ivec3(x, y, z), row[z][x]});
    }
  }
}

}  // namespace

std::vector<std::string_view> splitSections(std::string_view text, std::string_view heading) {
  std::vector<std::string_view> sections;
  for (size_t begin = findHeading(text, heading, 0); begin < text.size();) {
    // Starts one character on, or the search would find the same heading again.
    const size_t end = findHeading(text, heading, begin + 1);
    sections.push_back(text.substr(begin, end - begin));
    begin = end;
  }
  return sections;
}

Words splitWords(std::string_view text, std::string_view separators) {
  Words words;
  for (size_t begin = text.find_first_not_of(separators); begin != std::string_view::npos;) {
    const size_t end = text.find_first_of(separators, begin);
    // After the last word end is npos: substr then stops at the end of the text, and the next
    // search finds nothing, which ends the loop.
    words.push_back(text.substr(begin, end - begin));
    begin = text.find_first_not_of(separators, end);
  }
  return words;
}

std::vector<Words> splitLines(std::string_view text) {
  std::vector<Words> lines;
  for (const std::string_view line : splitWords(text, "\n")) {
    Words words = splitWords(line);
    if (!words.empty() && !words[0].starts_with("//")) lines.push_back(std::move(words));
  }
  return lines;
}

int readNumber(std::string_view word) {
  int number = 0;
  const char* end = word.data() + word.size();
  const std::from_chars_result result = std::from_chars(word.data(), end, number);
  // Parsing stops at the first character that does not fit, so "12a" yields 12 with the pointer
  // short of the end. Numbers too large for an int are caught by the error code.
  if (result.ec != std::errc() || result.ptr != end) {
    throw std::invalid_argument("'" + std::string(word) + "' is not a number");
  }
  return number;
}

std::vector<DrawnCell> readPicture(std::span<const Words> rows) {
  std::vector<DrawnCell> cells;
  for (size_t row = 0; row < rows.size(); ++row) {
    if (!isShapedLike(rows[row], rows[0])) throw std::invalid_argument("row " + std::to_string(row + 1) + " is ragged");
    // The top row gets the greatest y: of three rows, the first is at y = 2 and the last at 0.
    readRow(rows[row], static_cast<int>(rows.size() - 1 - row), cells);
  }
  return cells;
}

}  // namespace tenon
