// The game's one palette, and the frames that its screens are laid out in.
#pragma once

#include <array>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace tenon::theme {

inline constexpr Color kSkyTop = rgb(35, 43, 85);
inline constexpr Color kSkyBottom = rgb(18, 22, 49);
inline constexpr Color kBar = rgb(27, 33, 69);       // headers and the tray
inline constexpr Color kCard = rgb(44, 53, 102);     // dialogs
inline constexpr Color kControl = rgb(68, 80, 142);  // buttons of the second rank
inline constexpr Color kLine = rgb(255, 255, 255, 22);
inline constexpr Color kScrim = rgb(9, 11, 28, 110);
inline constexpr Color kShadow = rgb(4, 6, 20, 120);
inline constexpr Color kGlow = rgb(110, 130, 255, 44);

inline constexpr Color kAccent = rgb(255, 193, 69);  // the one thing on a screen that the player most likely wants
inline constexpr Color kInk = rgb(27, 28, 58);       // on light ground
inline constexpr Color kText = kWhite;
inline constexpr Color kMuted = rgb(174, 184, 226);
inline constexpr Color kDisabled = rgb(124, 134, 182);

// By panel. The first few, which every stage has, lie farthest apart.
inline constexpr std::array<Color, 10> kPanelColors{
    rgb(255, 72, 84),  rgb(48, 132, 255), rgb(255, 212, 46),  rgb(24, 190, 96),  rgb(164, 92, 255),
    rgb(255, 134, 28), rgb(44, 226, 236), rgb(255, 140, 208), rgb(178, 240, 72), rgb(164, 108, 72),
};

// Nearly every canvas counts in these units.
inline constexpr Vec2 kMenuFrame{320.f, 569.f};
inline constexpr Vec2 kTallMenuFrame{300.f, 684.f};
inline constexpr float kHeaderHeight = 60.f;
inline constexpr float kHeaderY = (kMenuFrame.y - kHeaderHeight) / 2.f;

// Which canvas lies over which.
enum Order { kMenu, kStageHeader, kDialog, kPrompt, kBannerAd, kFullScreenAd };

}  // namespace tenon::theme
