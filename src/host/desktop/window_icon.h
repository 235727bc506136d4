// The window's icon: a cube seen from one corner.
#pragma once

#include <SDL.h>

namespace tenon {

void setWindowIcon(SDL_Window& window);

}  // namespace tenon
