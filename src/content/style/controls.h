// The buttons, headers and cards that the screens share. They are made in menu units.
#pragma once

#include "content/style/theme.h"
#include "content/style/widget.h"

namespace tenon {

// The top-level "Canvas" of a menu.
Widget menuCanvas(World& world);

// The wide button in the accent colour.
Widget mainButton(Widget parent, std::string name, Vec2 position, Shape icon, const std::string& label);
// A disc with an icon, and a caption beneath it.
Widget roundButton(Widget parent, std::string name, Vec2 position, Shape icon, const std::string& caption);
// A smaller disc, for headers and corners.
Widget cornerButton(Widget parent, std::string name, Vec2 position, Shape icon);

// The bar at the top of a menu. Its children are called `line`, "Text" and `back`.
Widget menuHeader(Widget canvas, const std::string& title, std::string line, std::string back, Handler goBack);

// A card on a dimmed screen. No tap reaches a button behind them, but beside the card the board can still be played.
// Gives the card, "Panel".
Widget dialog(Widget canvas, Vec2 position, Vec2 size);

// A bulb, "lightimage", with the count beside it, "HintNum/HintNumText".
void hintCounter(Widget parent, Vec2 position);

}  // namespace tenon
