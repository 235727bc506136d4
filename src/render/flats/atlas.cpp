/*
 * Fills one single-channel texture bit by bit. A request for a letter or icon looks in its map
 * first, and only a new entry has its field made, packed and uploaded. Adding a sprite leaves the
 * atlas bound.
 */
#include "render/flats/atlas.h"

#include <limits>

#include "render/flats/icons.h"

namespace tenon {

Atlas::Atlas() {
  stbrp_init_target(&packer_, kSide, kSide, packerNodes_.data(), kSide);
  const std::vector<std::uint8_t> blank(std::size_t{kSide} * kSide);
  bind();
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kSide, kSide, 0, GL_RED, GL_UNSIGNED_BYTE, blank.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Atlas::bind() const { glBindTexture(GL_TEXTURE_2D, texture_.name()); }

const Sprite& Atlas::letter(Weight weight, char character) {
  const auto [entry, isNew] = letters_.try_emplace({weight, Font::shown(character)});
  if (isNew) entry->second = add(font(weight).field(character));
  return entry->second;
}

const Sprite& Atlas::icon(Shape shape) {
  const auto [entry, isNew] = icons_.try_emplace(shape);
  if (isNew) entry->second = add(iconField(shape));
  return entry->second;
}

Sprite Atlas::add(const Field& field) {
  stbrp_rect place{};
  place.w = field.size.x;
  place.h = field.size.y;
  // The empty sprite stays in the map, so a space or a field that finds no room is not tried
  // again.
  if (field.samples.empty() || stbrp_pack_rects(&packer_, &place, 1) == 0) return {};

  bind();
  // The rows are packed bytes, and the default alignment of 4 would misread a width such as 30.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, place.x, place.y, place.w, place.h, GL_RED, GL_UNSIGNED_BYTE, field.samples.data());

  const Vec2 corner(place.x, place.y);
  // The samples span 255 / 16 = 15.94 sample widths, which is about 0.25 em for a letter with 64
  // samples per em.
  const float sampleWidth = field.bounds.size().x / static_cast<float>(field.size.x);
  return {field.bounds,
          {corner / float{kSide}, (corner + Vec2(field.size)) / float{kSide}},
          std::numeric_limits<std::uint8_t>::max() / kFieldSlope * sampleWidth};
}

}  // namespace tenon
