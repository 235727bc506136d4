// The flat shapes that an image can show. An icon fills the largest square that fits its image.
#pragma once

namespace tenon {

enum class Shape {
  kRectangle,  // with rounded corners, so also pills and discs
  kPlay,
  kPause,
  kClose,
  kChevronLeft,
  kHome,
  kGrid,
  kStar,
  kLock,
  kBulb,
  kMusic,
  kSpeaker,
  kSlash,  // laid over another icon to say "off"
  kVideo,
  kGift,
};

}  // namespace tenon
