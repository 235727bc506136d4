// The bar below the slots that shows that, and how far, the tray scrolls. It is hidden while all slots are in view.
#pragma once

#include "engine/scene/object.h"

namespace tenon {

void addTrayScrollBar(Object& tray, int panelCount);

}  // namespace tenon
