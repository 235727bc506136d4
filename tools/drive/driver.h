// One run of the headless game, and the commands that drive it.
#pragma once

#include <memory>
#include <optional>
#include <span>

#include "drive/json.h"
#include "drive/words.h"
#include "host/headless/headless_game.h"
#include "host/native/analytics_file.h"
#include "host/native/launch_options.h"
#include "host/offscreen/offscreen_renderer.h"

namespace tenon {

class Driver {
 public:
  // Without a save folder it touches no file. Throws std::invalid_argument if the scene to open is unknown.
  explicit Driver(const LaunchOptions& options);

  static std::string help();

  // Carries out one command and gives one line of JSON. A bad command gets an "error" and changes nothing.
  std::string answer(std::string_view line);

 private:
  struct Command {
    std::string_view name;
    std::string_view arguments;
    std::string_view effect;
    Json (Driver::*run)(Words&);
  };

  static std::span<const Command> commands();

  Json run(std::string_view line);
  Json takeEvents();
  void open(const std::string& scene);

  // Each reads all its arguments before it does anything.
  Json down(Words& words);
  Json move(Words& words);
  Json up(Words& words);
  Json step(Words& words);
  Json load(Words& words);
  Json get(Words& words);
  Json set(Words& words);
  Json find(Words& words);
  Json buttons(Words& words);
  Json stage(Words& words);
  Json shot(Words& words);

  EventLog storeLog_;  // the store is there before the game and its log
  std::unique_ptr<Store> store_;
  std::optional<AnalyticsFile> analytics_;
  HeadlessGame game_;
  std::optional<OffscreenRenderer> renderer_;  // made for the first picture, since nothing else needs OpenGL
};

}  // namespace tenon
