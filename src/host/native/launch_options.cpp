/*
 * Turns the command line into LaunchOptions, or ends the process. Flags that take a value go
 * through `addValue`, whose callback refuses empty text and stores the converted text, while the
 * field of an absent flag keeps its default. Converters refuse bad text by throwing
 * CLI::ValidationError, which `parseLaunchOptions` catches as a parse error and turns into a line
 * on stderr and an exit status.
 */
#include "host/native/launch_options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdlib>
#include <functional>
#include <iostream>

namespace tenon {
namespace {

constexpr int kShortestSide = 100;
constexpr int kLongestSide = 8192;
constexpr int kBadUsage = 2;

std::optional<int> sideOf(std::string_view text) {
  int side = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
  // The whole text has to be used up: "800px" stops early and is refused, as is a number too large
  // for an int. The limits themselves, 100 and 8192, pass.
  const bool isNumber = error == std::errc{} && end == text.data() + text.size();
  if (!isNumber || side < kShortestSide || side > kLongestSide) return std::nullopt;
  return side;
}

glm::ivec2 screenOf(const std::string& text) {
  // The split is at the first "x", so "450x800x2" leaves "800x2" as the height, which is no
  // number, and ends in the error below.
  if (const auto cross = text.find('x'); cross != std::string::npos) {
    const auto width = sideOf(text.substr(0, cross));
    const auto height = sideOf(text.substr(cross + 1));
    if (width && height) return {*width, *height};
  }
  throw CLI::ValidationError("--screen", "\"" + text + "\" is not a size such as 450x800, with sides from " +
                                             std::to_string(kShortestSide) + " to " + std::to_string(kLongestSide));
}

Platform platformOf(const std::string& name) {
  if (name == "android") return Platform::kAndroid;
  if (name == "ios") return Platform::kIos;
  if (name == "other") return Platform::kOther;
  throw CLI::ValidationError("--platform", "\"" + name + "\" is not android, ios or other");
}

// A flag whose text becomes the value of `field` by way of `convert`.
template <typename Field, typename Convert = std::identity>
CLI::Option* addValue(CLI::App& app, const std::string& flag, Field& field, Convert convert = {}) {
  // The callback runs during parsing and writes through the reference, so the options have to stay
  // where they are until then. The flag's name is copied, as the argument may be a temporary.
  return app.add_option_function<std::string>(flag, [flag, &field, convert](const std::string& text) {
    if (text.empty()) throw CLI::ValidationError(flag, "needs a value");
    field = convert(text);
  });
}

void addFlags(CLI::App& app, LaunchOptions& options) {
  addValue(app, "--save", options.save)->type_name("DIR")->description("Keep the progress in this folder");
  addValue(app, "--screen", options.screen, screenOf)->type_name("WxH")->description("Size in logical pixels");
  addValue(app, "--platform", options.platform, platformOf)->type_name("NAME")->description("android, ios or other");
  addValue(app, "--language", options.language)->type_name("TAG")->description("A language such as en-GB or ja");
  app.add_flag("--offline", options.offline, "Behave as if there were no network");
  addValue(app, "--scene", options.scene)->type_name("NAME")->description("Open this scene after starting up");
}

void addLicences(CLI::App& app, std::string_view licences) {
  const auto print = [licences] {
    std::cout << licences;
    // Leaves the parse by exception, so that the process ends in `parseLaunchOptions` with a
    // status of success.
    throw CLI::Success();
  };
  app.add_flag_callback("--licences", print, "Print the licences of what is embedded and exit");
}

}  // namespace

LaunchOptions parseLaunchOptions(const Program& program, int argc, const char* const* argv) {
  LaunchOptions options;
  CLI::App app(program.description, program.name);
  addFlags(app, options);
  if (!program.licences.empty()) addLicences(app, program.licences);
  try {
    // CLI::Success is itself a CLI::ParseError, so its handler has to come first; otherwise
    // --licences would end as bad usage.
    app.parse(argc, argv);
  } catch (const CLI::Success& done) {
    std::exit(app.exit(done));
  } catch (const CLI::ParseError& error) {
    std::cerr << program.name << ": " << error.what() << " (see --help)\n";
    std::exit(kBadUsage);
  }
  return options;
}

}  // namespace tenon
