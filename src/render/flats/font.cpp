/*
 * Takes measures and distance fields from the embedded font file through stb_truetype. The
 * constructor finds the scale from font units to ems, on which the other methods rely. The library
 * keeps pointing into the file's bytes, so these must outlive the font.
 */
#include "render/flats/font.h"

#include <memory>
#include <stdexcept>

namespace tenon {

// Embedded by the build.
std::string_view boldFontFile();
std::string_view mediumFontFile();

namespace {

constexpr float kSamplesPerEm = 64.f;

struct FreeSamples {
  void operator()(unsigned char* samples) const { stbtt_FreeSDF(samples, nullptr); }
};

}  // namespace

Font::Font(Weight weight) {
  const std::string_view file = weight == Weight::kBold ? boldFontFile() : mediumFontFile();
  if (stbtt_InitFont(&info_, reinterpret_cast<const unsigned char*>(file.data()), 0) == 0) {
    throw std::runtime_error("cannot read the embedded font");
  }
  emsPerUnit_ = stbtt_ScaleForMappingEmToPixels(&info_, 1.f);
  int top = 0;
  stbtt_GetCodepointBox(&info_, 'H', nullptr, nullptr, nullptr, &top);
  capitalHeight_ = static_cast<float>(top) * emsPerUnit_;
}

float Font::advance(std::string_view line, std::size_t index) const {
  int units = 0;
  stbtt_GetCodepointHMetrics(&info_, shown(line[index]), &units, nullptr);
  // The last character has no partner, so it moves the pen by its own advance alone.
  if (index + 1 < line.size())
    units += stbtt_GetCodepointKernAdvance(&info_, shown(line[index]), shown(line[index + 1]));
  return static_cast<float>(units) * emsPerUnit_;
}

float Font::width(std::string_view line) const {
  float width = 0.f;
  for (std::size_t i = 0; i < line.size(); ++i) width += advance(line, i);
  return width;
}

Field Font::field(char character) const {
  glm::ivec2 size{0};
  glm::ivec2 topLeft{0};  // with y down
  const std::unique_ptr<unsigned char, FreeSamples> samples(
      stbtt_GetCodepointSDF(&info_, emsPerUnit_ * kSamplesPerEm, shown(character), kFieldBorder, kFieldEdge,
                            kFieldSlope, &size.x, &size.y, &topLeft.x, &topLeft.y));
  // A character without an outline, such as a space, has no samples.
  if (!samples) return {};

  // Rows count downwards but the bounds go upwards: a top of -50 and a height of 58 put the bottom
  // at 50 - 58 = -8 samples, or -0.125 em.
  const Vec2 bottomLeft(topLeft.x, -topLeft.y - size.y);
  return {size,
          {samples.get(), samples.get() + static_cast<std::ptrdiff_t>(size.x) * size.y},
          {bottomLeft / kSamplesPerEm, (bottomLeft + Vec2(size)) / kSamplesPerEm}};
}

}  // namespace tenon
