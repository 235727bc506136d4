// Reads the plain text in which solids are drawn: sections of lines of words, and pictures made of layers.
#pragma once

#include <glm/ext/vector_int3.hpp>
#include <span>
#include <string_view>
#include <vector>

namespace tenon {

using Words = std::vector<std::string_view>;

// The character that stands for empty space in a picture.
constexpr char kNoCell = '.';

// A cell of a picture and the character that it is drawn with.
struct DrawnCell {
  glm::ivec3 cell;
  char letter;
};

// The parts of `text` that each begin with a line that begins with `heading`. What precedes the first is dropped.
std::vector<std::string_view> splitSections(std::string_view text, std::string_view heading);

// The pieces of `text` between any of `separators`, without the empty ones.
Words splitWords(std::string_view text, std::string_view separators = " \t\r");

// The words of each line, without blank lines and "//" comment lines.
std::vector<Words> splitLines(std::string_view text);

// Throws std::invalid_argument unless `word` is a whole number.
int readNumber(std::string_view word);

// A picture's rows run from top to bottom, and a row has one word for each layer, from front to back.
// Throws std::invalid_argument if the rows are ragged.
std::vector<DrawnCell> readPicture(std::span<const Words> rows);

}  // namespace tenon
