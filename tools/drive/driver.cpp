/*
 * Turns lines of text into calls on a headless game and reports each outcome as JSON. A line goes
 * from answer to run, which looks up its first word in the command table and hands the remaining
 * words to that command's method. The methods act on the game, its world or the store, and refuse
 * a bad command by throwing, which answer turns into an error field. Each answer also carries the
 * scene as it stands afterwards and the events logged by the store and the game.
 */
#include "drive/driver.h"

#include <array>
#include <fstream>
#include <limits>
#include <stdexcept>

#include "drive/describe.h"
#include "host/native/sqlite_store.h"

namespace tenon {
namespace {

// Whole numbers up to this are exact in a float, which holds them all up to 2^24.
constexpr int kFarthestPixel = 1'000'000;
constexpr int kMostFrames = 1'000'000;
// Has to exceed the longest usage, since resize cuts as well as pads. The longest now, such as "
// load NAME", takes 11 characters and so leaves a gap of 3.
constexpr std::size_t kUsageColumn = 14;

std::unique_ptr<Store> storeFor(const LaunchOptions& options, Log& log) {
  if (options.save) return std::make_unique<SqliteStore>(*options.save, log);
  return std::make_unique<MemoryStore>();
}

DeviceSettings deviceFor(const LaunchOptions& options) {
  DeviceSettings device{.platform = options.platform, .offline = options.offline};
  if (options.screen) device.screen = *options.screen;
  if (options.language) device.language = *options.language;
  return device;
}

// Checks for leftover words before the point is used, so "down 1 2 3" throws without a press.
Vec2 pointIn(Words& words) {
  const float x = words.decimal("X", -kFarthestPixel, kFarthestPixel);
  const float y = words.decimal("Y", -kFarthestPixel, kFarthestPixel);
  words.end();
  return {x, y};
}

}  // namespace

Driver::Driver(const LaunchOptions& options)
    : store_(storeFor(options, storeLog_)), game_(*store_, deviceFor(options)) {
  // Connected before the scene opens, so that analytics logged while it loads are passed on too.
  // analytics_ is declared ahead of game_ and so outlives it.
  if (options.save) game_.eventLog().passAnalyticsTo(analytics_.emplace(*options.save));
  if (options.scene) open(*options.scene);
}

std::span<const Driver::Command> Driver::commands() {
  static constexpr auto kCommands = std::to_array<Command>({
      {"down", "X Y", "press there, in pixels from the bottom left, and run one frame", &Driver::down},
      {"move", "X Y", "move the pointer and run one frame", &Driver::move},
      {"up", "", "release and run one frame", &Driver::up},
      {"step", "N", "run N frames", &Driver::step},
      {"load", "NAME", "load a scene and run its first frame", &Driver::load},
      {"get", "KEY", "read a persisted integer", &Driver::get},
      {"set", "KEY N", "write a persisted integer", &Driver::set},
      {"find", "PATH", "describe a shown object", &Driver::find},
      {"buttons", "", "list the buttons that a tap can reach now", &Driver::buttons},
      {"stage", "", "describe the board and the panels", &Driver::stage},
      {"shot", "FILE", "write a picture of the screen as a PNG", &Driver::shot},
  });
  return kCommands;
}

std::string Driver::help() {
  std::string text = "Tenon without a window. Reads one command a line and answers each with one line of JSON.\n\n";
  for (const Command& command : commands()) {
    std::string usage = "  " + std::string{command.name} + ' ' + std::string{command.arguments};
    usage.resize(kUsageColumn, ' ');
    text.append(usage).append(command.effect).append("\n");
  }
  return text;
}

std::string Driver::answer(std::string_view line) {
  // The fields are made first, as nulls, to fix their order; later assignments keep their places.
  // An error is added after them, and the result then stays null.
  Json answer{{"scene", nullptr}, {"events", nullptr}, {"result", nullptr}};
  try {
    answer["result"] = run(line);
  } catch (const std::exception& fault) {
    answer["error"] = fault.what();
  }
  // Read after the command, so a load is answered with the new scene's name. A failed command gets
  // it too.
  answer["scene"] = game_.world().sceneName();
  answer["events"] = takeEvents();
  // A line of the log may quote a file name, which need not be UTF-8.
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json Driver::run(std::string_view line) {
  Words words{line};
  const std::string name = words.word("command");
  for (const Command& command : commands()) {
    if (command.name == name) return (this->*command.run)(words);
  }
  throw std::invalid_argument("Unknown command " + inQuotes(name));
}

// All the store's events come before the game's, whichever happened first.
Json Driver::takeEvents() {
  Json events = Json::array();
  for (const Event& event : storeLog_.take()) events.push_back(describeEvent(event));
  for (const Event& event : game_.takeEvents()) events.push_back(describeEvent(event));
  return events;
}

void Driver::open(const std::string& scene) {
  if (!game_.load(scene)) throw std::invalid_argument("Unknown scene " + inQuotes(scene));
}

Json Driver::down(Words& words) {
  game_.down(pointIn(words));
  return {};
}

Json Driver::move(Words& words) {
  game_.move(pointIn(words));
  return {};
}

Json Driver::up(Words& words) {
  words.end();
  game_.up();
  return {};
}

Json Driver::step(Words& words) {
  const int frames = words.integer("N", 0, kMostFrames);
  words.end();
  game_.step(frames);
  return {};
}

Json Driver::load(Words& words) {
  open(words.rest("NAME"));
  return {};
}

Json Driver::get(Words& words) {
  const std::string key = words.word("KEY");
  words.end();
  return store_->getInt(key);
}

Json Driver::set(Words& words) {
  const std::string key = words.word("KEY");
  const int value = words.integer("N", std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  words.end();
  store_->setInt(key, value);
  // Commits here, so that the write does not hang on a later commit by the game.
  store_->commit();
  return {};
}

// An object that is not found gives a null result, not an error.
Json Driver::find(Words& words) {
  const Object* object = game_.world().find(words.rest("PATH"));
  return object ? describeObject(*object) : Json{};
}

Json Driver::buttons(Words& words) {
  words.end();
  return describeButtons(game_.world());
}

Json Driver::stage(Words& words) {
  words.end();
  return describeStage(game_.world());
}

Json Driver::shot(Words& words) {
  const std::string file = words.rest("FILE");
  // Kept for later pictures. If it cannot be made, the throw comes before the file is touched, and
  // the next shot tries again.
  if (!renderer_) renderer_.emplace();
  // Taking the picture may run a new scene's first frame, which a bad command must not.
  if (!std::ofstream{file, std::ios::app}) throw std::invalid_argument("Cannot write " + inQuotes(file));
  // The check above opens for appending, which leaves the contents of an old picture alone.
  writePng(renderer_->render(game_.engine().picture(), game_.world().services().device.resolution()), file);
  return {};
}

}  // namespace tenon
