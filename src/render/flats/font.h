// One weight of the game's typeface: its measures, all in ems, and the fields of its letters.
#pragma once

#include <stb_truetype.h>

#include <string_view>

#include "engine/draw/draw_list.h"
#include "render/flats/field.h"

namespace tenon {

// It has printable ASCII; any other character shows as a question mark.
class Font {
 public:
  explicit Font(Weight weight);

  [[nodiscard]] float capitalHeight() const { return capitalHeight_; }
  // How far the pen moves from the character at `index` to the next, kerning included.
  [[nodiscard]] float advance(std::string_view line, std::size_t index) const;
  [[nodiscard]] float width(std::string_view line) const;
  [[nodiscard]] Field field(char character) const;

  // The character that is shown for this one.
  static char shown(char character) { return character >= ' ' && character <= '~' ? character : '?'; }

 private:
  stbtt_fontinfo info_{};
  float emsPerUnit_ = 0.f;
  float capitalHeight_ = 0.f;
};

}  // namespace tenon
