// The drawings of the icons: one filled, rounded family to go with the typeface.
#pragma once

#include "engine/draw/shape.h"
#include "render/flats/field.h"

namespace tenon {

Field iconField(Shape shape);

}  // namespace tenon
