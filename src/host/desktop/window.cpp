/*
 * Opens an SDL window that fits the display, gives it an OpenGL ES 3.0 context, and converts
 * between SDL's window units and the game's logical pixels. The constructor settles the units per
 * logical pixel first, because the opening size, the minimum size and later measurements are all
 * scaled by it. SDL is started by the first member, so the display can be queried in the
 * constructor's body, and it shuts down only after the context and then the window are gone.
 */
#include "host/desktop/window.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <stdexcept>
#include <string>

#include "engine/core/math.h"
#include "host/desktop/window_icon.h"
#include "host/native/launch_options.h"

namespace tenon {
namespace {

constexpr glm::ivec2 kSmallestScreen{320, 480};
constexpr float kShareOfDisplay = 0.9f;  // leaves room for the title bar
constexpr float kPlainDotsPerInch = 96.f;
constexpr float kDensityStep = 0.25f;

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what + " (" + SDL_GetError() + ")"); }

// Rounds to whole numbers but never below 1, so that no side becomes zero: 3 times 0.1 gives 1.
glm::ivec2 scaled(glm::ivec2 size, float factor) { return glm::max(glm::round(Vec2(size) * factor), 1.f); }

// How many times `size` fits on the display.
float roomFor(glm::ivec2 size) {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1.f;
  // On a usable area of 1920x1080, a 450x800 window fits 1728/450 = 3.84 times across and 972/800
  // = 1.215 times down, so the result is 1.215.
  const Vec2 times = Vec2(usable.w, usable.h) * kShareOfDisplay / Vec2(size);
  return std::min(times.x, times.y);
}

// Wayland enlarges a window for a dense display by itself; X11 leaves that to us.
float displayDensity() {
  float dotsPerInch = 0.f;
  if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11") return 1.f;
  if (SDL_GetDisplayDPI(0, nullptr, nullptr, &dotsPerInch) != 0) return 1.f;
  // Rounds down to a quarter: 120 dots per inch give 1.25, and 110 give 1. A sparse display can
  // come out below 1, which the constructor raises to 1.
  return std::floor(dotsPerInch / kPlainDotsPerInch / kDensityStep) * kDensityStep;
}

// SDL reads these attributes when it creates the window and the context, so they have to be set
// before both.
void requestFramebuffer() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr colour : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(colour, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

}  // namespace

Window::Video::Video() {
  // Left to itself, SDL falls back to a driver that shows nothing, and the game would run unseen.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // A drag goes on outside the window.
  SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) fail("there is no display to open a window on");
}

Window::Window(std::optional<glm::ivec2> logicalSize) {
  const float room = roomFor(logicalSize.value_or(kDefaultScreen));
  // Density 2 with room for 1.2 gives 1.2, so enlarging does not push the window off the display.
  unitsPerLogicalPixel_ = std::max(1.f, std::min(displayDensity(), room));
  // Only the default size shrinks to fit: room for 0.5 gives 225x400, which is then raised to
  // 320x480.
  open(logicalSize.value_or(glm::max(scaled(kDefaultScreen, std::min(room, 1.f)), kSmallestScreen)));

  context_.reset(SDL_GL_CreateContext(window_.get()));
  if (!context_) fail("the display offers no OpenGL ES 3.0");
  SDL_GL_SetSwapInterval(1);
  measure();
}

void Window::open(glm::ivec2 logicalSize) {
  requestFramebuffer();
  const glm::ivec2 size = unitsOf(logicalSize);
  window_.reset(SDL_CreateWindow("Tenon", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                 SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window_) fail("cannot open a window");

  // A requested size below the smallest screen lowers the minimum too, so the window can keep that
  // size.
  const glm::ivec2 smallest = unitsOf(glm::min(kSmallestScreen, logicalSize));
  SDL_SetWindowMinimumSize(window_.get(), smallest.x, smallest.y);
  setWindowIcon(*window_);
}

glm::ivec2 Window::unitsOf(glm::ivec2 logicalSize) const { return scaled(logicalSize, unitsPerLogicalPixel_); }

void Window::measure() {
  SDL_GetWindowSize(window_.get(), &size_.units.x, &size_.units.y);
  SDL_GL_GetDrawableSize(window_.get(), &size_.pixels.x, &size_.pixels.y);
  size_.logical = scaled(size_.units, 1.f / unitsPerLogicalPixel_);
}

bool Window::visible() const {
  return (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

}  // namespace tenon
