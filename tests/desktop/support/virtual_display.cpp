/*
 * Runs an X server without a screen and works on the windows in it. Pointer, keyboard focus and
 * window size go through the xdotool program, while pictures, blackening and covering use a short
 * Xlib connection of their own. Both find the server by the name that the constructor reads from
 * its output, so nothing else works before that.
 */
#include "virtual_display.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <memory>

namespace tenon {
namespace {

// Larger than any window used here; the server clips what lies outside.
constexpr unsigned kEverywhere = 4096;  // pixels

std::string firstLineOf(const std::string& text) { return text.substr(0, text.find('\n')); }

// The connection closes with the pointer. Closing also sends the requests that Xlib has buffered,
// which is why the callers below need no flush.
auto connectTo(const std::string& name) {
  std::unique_ptr<Display, decltype(&XCloseDisplay)> display(XOpenDisplay(name.c_str()), XCloseDisplay);
  if (!display) throw std::runtime_error("cannot open the display " + name);
  return display;
}

}  // namespace

// With -displayfd 1 the server picks a free number and writes it to its standard output; "99" and
// a line break become ":99". The line break shows that the number is complete. -noreset keeps the
// server from resetting whenever the last client leaves.
VirtualDisplay::VirtualDisplay(glm::ivec2 size)
    : server_({"Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-dpi", "96", "-screen", "0",
               std::to_string(size.x) + 'x' + std::to_string(size.y) + "x24"}) {
  if (!eventually([this] { return server_.output().ends_with('\n'); })) {
    throw std::runtime_error("Xvfb did not start: " + server_.errors());
  }
  name_ = ':' + firstLineOf(server_.output());
}

std::string VirtualDisplay::xdotool(Words words) const {
  words.insert(words.begin(), {variable(), "xdotool"});
  Process tool(words);
  // The first two words are the display variable and the program, so words[2] is the xdotool
  // command.
  if (tool.wait() != 0) throw std::runtime_error("xdotool " + words[2] + " failed: " + tool.errors());
  return firstLineOf(tool.output());
}

std::string VirtualDisplay::windowCalled(const std::string& title) const {
  return xdotool({"search", "--sync", "--onlyvisible", "--name", '^' + title + '$'});
}

Picture VirtualDisplay::pictureOf(const std::string& window) const {
  const auto display = connectTo(name_);
  XWindowAttributes frame{};
  XGetWindowAttributes(display.get(), std::stoul(window), &frame);
  const auto destroy = [](XImage* image) { XDestroyImage(image); };
  // Read from the root window, so the picture shows what is on the screen at that place, including
  // anything that covers the window.
  const std::unique_ptr<XImage, decltype(destroy)> image(
      XGetImage(display.get(), frame.root, frame.x, frame.y, frame.width, frame.height, AllPlanes, ZPixmap));

  Picture picture{{frame.width, frame.height}, {}};
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      // On this 24-bit screen red starts at bit 16, green at bit 8 and blue at bit 0.
      const unsigned long rgb = XGetPixel(image.get(), x, y);
      picture.pixels.emplace_back(rgb >> 16, rgb >> 8, rgb, 255);
    }
  }
  return picture;
}

void VirtualDisplay::blacken(const std::string& window) const {
  const auto display = connectTo(name_);
  // The default graphics context draws in black. Drawing from outside does not tell the game that
  // anything was lost, so it has no cause to repaint.
  XFillRectangle(display.get(), std::stoul(window), XDefaultGC(display.get(), 0), 0, 0, kEverywhere, kEverywhere);
}

// The window goes with the connection.
void VirtualDisplay::coverAndUncover() const {
  const auto display = connectTo(name_);
  const Window root = XDefaultRootWindow(display.get());
  // When the window goes, the server tells those beneath it that they need drawing again.
  XMapRaised(display.get(), XCreateSimpleWindow(display.get(), root, 0, 0, kEverywhere, kEverywhere, 0, 0, 0));
}

void VirtualDisplay::takeFocusAway() const { XSetInputFocus(connectTo(name_).get(), None, RevertToNone, CurrentTime); }

}  // namespace tenon
