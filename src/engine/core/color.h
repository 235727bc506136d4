// A colour as it appears on the screen: red, green, blue and alpha in 0..1, not premultiplied.
#pragma once

namespace tenon {

struct Color {
  float r = 0.f;
  float g = 0.f;
  float b = 0.f;
  float a = 0.f;

  constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color darkened(float factor) const { return {r * factor, g * factor, b * factor, a}; }
  constexpr bool operator==(const Color&) const = default;
};

// The colour whose components are the given fractions of 255.
constexpr Color rgb(int r, int g, int b, int a = 255) {
  const auto fraction = [](int n) { return static_cast<float>(n) / 255.f; };
  return {fraction(r), fraction(g), fraction(b), fraction(a)};
}

inline constexpr Color kWhite{1.f, 1.f, 1.f, 1.f};

}  // namespace tenon
