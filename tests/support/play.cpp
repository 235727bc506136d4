/*
 * Turns a tester's wishes into presses, moves and releases on a headless game, and reads back what
 * it shows. Buttons are looked up among those a tap can reach at that moment, so a hidden or
 * covered one counts as absent.
 */
#include "support/play.h"

#include <stdexcept>

#include "engine/ui/hit_test.h"
#include "engine/ui/placement.h"
#include "engine/ui/text.h"

namespace tenon {
namespace {

bool goesBy(const Button& button, std::string_view name) {
  // The slash in front of both makes whole names match: "Header/Back" fits "Top/Header/Back" but
  // not "Top/SubHeader/Back".
  return button.handlerName == name || ('/' + button.object().path()).ends_with('/' + std::string{name});
}

}  // namespace

void tap(HeadlessGame& game, Vec2 position) {
  game.down(position);
  game.up();
}

void drag(HeadlessGame& game, Vec2 from, Vec2 to, int steps) {
  game.down(from);
  for (int step = 1; step <= steps; ++step) {
    // The last step has a share of 1 and so lands exactly on `to`.
    game.move(glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps)));
  }
  game.up();
}

std::optional<Vec2> placeOfButton(World& world, std::string_view name) {
  for (const Hit& hit : reachableButtons(world)) {
    // Where several buttons go by the name, the first in the order of `reachableButtons` wins.
    if (goesBy(*hit.button, name)) return hit.area.centre();
  }
  return std::nullopt;
}

bool canTap(HeadlessGame& game, std::string_view button) { return placeOfButton(game.world(), button).has_value(); }

void tapButton(HeadlessGame& game, std::string_view button) {
  const std::optional<Vec2> place = placeOfButton(game.world(), button);
  if (!place) throw std::runtime_error("No tap reaches " + inQuotes(button) + " in " + game.world().sceneName());
  tap(game, *place);
  game.step();
}

std::vector<std::string> eventsOf(const HeadlessGame& game, Event::Kind kind) { return game.eventLog().valuesOf(kind); }

std::string textAt(HeadlessGame& game, std::string_view path) { return game.world().require(path).get<Text>().text; }

Vec2 screenAt(HeadlessGame& game, std::string_view path) { return placementOf(game.world().require(path)).position; }

}  // namespace tenon
