// The order in which the board's components take their steps, all ahead of the rest of the scene.
#pragma once

namespace tenon {

// A marker comes first, so that the set-up step has the last word on the number of cells.
inline constexpr int kMarkerOrder = -3;
inline constexpr int kMainOrder = -2;
inline constexpr int kResizeOrder = -1;

}  // namespace tenon
