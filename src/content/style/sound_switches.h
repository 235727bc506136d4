// The music and effects switches of the title and the pause panel.
#pragma once

#include "content/style/widget.h"

namespace tenon {

void addSoundSwitches(Widget parent, Vec2 musicPosition, Vec2 effectsPosition);

}  // namespace tenon
