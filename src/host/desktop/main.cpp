// Tenon in a desktop window.
#include <cstdlib>
#include <iostream>
#include <stdexcept>

#include "content/scenes.h"
#include "host/desktop/desktop_game.h"
#include "host/native/launch_options.h"
#include "render/font_licence.h"

// A std::exception thrown while the options are read or the game is built or run ends here, as one
// line on stderr and a failing exit code.
int main(int argc, char** argv) {
  using namespace tenon;
  try {
    const Program program{.name = "tenon",
                          .description = "Tenon, a 3D block puzzle: turn the board and drag the panels into it.",
                          .licences = fontLicence()};
    const LaunchOptions options = parseLaunchOptions(program, argc, argv);
    // The name is checked before the game is built, so an unknown scene is refused without opening
    // a window.
    if (options.scene && !sceneNamed(*options.scene)) {
      throw std::runtime_error("--scene: there is no scene \"" + *options.scene + '"');
    }
    DesktopGame(options).run();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::cerr << "tenon: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
