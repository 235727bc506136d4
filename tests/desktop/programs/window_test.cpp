// The real program in a real window, worked by real pointer events.
#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <glm/geometric.hpp>
#include <thread>

#include "desktop/support/virtual_display.h"
#include "engine/ui/text.h"
#include "host/native/sqlite_store.h"
#include "host/offscreen/offscreen_renderer.h"
#include "support/play.h"

namespace tenon {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;

// The window's size when no flag asks for another and the display has room.
constexpr glm::ivec2 kPhone{450, 800};
// Twelve frames at 60 a second.
constexpr std::chrono::milliseconds kDozenFrames{200};

// Which pixels around the title have its colour. What drifts behind it does not matter.
std::vector<bool> titleInk(const Picture& picture, HeadlessGame& game) {
  constexpr glm::ivec2 kReach{100, 30};
  const glm::ivec2 centre = screenAt(game, "TitleText");
  const Color ink = game.world().require("TitleText").get<Text>().color;
  std::vector<bool> inked;
  for (int y = centre.y - kReach.y; y < centre.y + kReach.y; ++y) {
    for (int x = centre.x - kReach.x; x < centre.x + kReach.x; ++x) {
      // The game counts y from the bottom and the picture stores its top row first: in a picture
      // 800 high, y = 799 is row 0.
      const Vec3 pixel = picture.pixels.at((picture.size.y - 1 - y) * picture.size.x + x);
      // 0.02 on a scale of 0 to 1 allows about 5 steps of 255.
      inked.push_back(glm::distance(pixel / 255.f, Vec3(ink.r, ink.g, ink.b)) < 0.02f);
    }
  }
  return inked;
}

// Compares the shared ink with all the ink in either picture, so that the large area without ink
// cannot make two different titles look alike. With 100 pixels shared, 105 in all pass (100 >
// 94.5) and 112 fail (100 < 100.8). Two pictures without ink are not alike, as 0 > 0 is false.
// Both lists must be equally long.
bool mostlyAlike(const std::vector<bool>& seen, const std::vector<bool>& expected) {
  int both = 0;
  int either = 0;
  for (std::size_t i = 0; i < seen.size(); ++i) {
    both += seen[i] && expected[i];
    either += seen[i] || expected[i];
  }
  return both > 0.9 * either;
}

// One run of the program. The same game without a window says what is where.
class GameWindow : public testing::Test {
 protected:
  // Words for env(1), so the changes to the environment must stand before the program and its
  // flags after it. The two unset variables could send SDL to another display than the virtual
  // one.
  Words command(const Words& flags) const {
    // The display's and the sound's own libraries keep memory to the end.
    Words words{"-uWAYLAND_DISPLAY",
                "-uSDL_VIDEODRIVER",
                display->variable(),
                "ALSOFT_DRIVERS=" + audioDriver,
                "ASAN_OPTIONS=detect_leaks=0",
                "XDG_DATA_HOME=" + data.path().string(),
                TENON_GAME};
    words.insert(words.end(), flags.begin(), flags.end());
    return words;
  }

  // Returns once the window is visible. `window` holds its id, which the other helpers need, so a
  // test calls this first.
  void launch(const Words& flags = {}) {
    game.emplace(command(flags));
    window = display->windowCalled("Tenon");
  }

  bool showsTitle(glm::ivec2 screen) const {
    HeadlessGame twin({.screen = screen});
    const std::vector<bool> expected = titleInk(OffscreenRenderer().render(twin.engine().picture(), screen), twin);
    return eventually([&] {
      // The size is compared first: titleInk() works out its indices for `screen` and would read
      // wrong or absent pixels in a picture of another size.
      const Picture seen = display->pictureOf(window);
      return seen.size == screen && mostlyAlike(titleInk(seen, twin), expected);
    });
  }

  // Whether the window comes to show just what the twin does.
  bool showsTheSameAs(HeadlessGame& twin) const {
    const Picture expected = OffscreenRenderer().render(twin.engine().picture(), twin.device().screen);
    const auto alike = [](Vec3 a, Vec3 b) { return glm::distance(a, b) < 16.f; };
    // Pictures with different numbers of pixels are unequal, so this also waits for a resize to
    // arrive. Colours may differ by less than 16 of 255 steps.
    return eventually([&] { return std::ranges::equal(display->pictureOf(window).pixels, expected.pixels, alike); });
  }

  // Whether the window, once blackened, stays so for a dozen frames' time.
  bool drawsNothing() const {
    // A single frame drawn by the game would cover the black, so a window still black after the
    // wait has not been drawn.
    display->blacken(window);
    std::this_thread::sleep_for(kDozenFrames);
    return std::ranges::all_of(display->pictureOf(window).pixels, [](Vec3 pixel) { return pixel == Vec3{0.f}; });
  }

  void pointAt(glm::ivec2 place, glm::ivec2 screen) const {
    // xdotool counts y from the top: at a height of 800, the game's y = 200 becomes 600.
    display->xdotool({"mousemove", "--window", window, std::to_string(place.x), std::to_string(screen.y - place.y)});
  }

  void pointAtPlayButton(glm::ivec2 screen) const {
    HeadlessGame twin({.screen = screen});
    pointAt(placeOfButton(twin.world(), "button.movetoLevelSelect").value(), screen);
  }

  // The level chooser logs the screen's width and height.
  bool reachesChooser(glm::ivec2 screen) const {
    // Searches everything written so far, so the answer stays true once the chooser has opened.
    const std::string lines = std::to_string(screen.x) + '\n' + std::to_string(screen.y) + '\n';
    return eventually([&] { return game->output().find(lines) != std::string::npos; });
  }

  // Whether the main thread goes a dozen frames' time without being run.
  bool isAtRest() const {
    const auto switches = [this] {
      const std::string status = contentsOf("/proc/" + std::to_string(game->id()) + "/status");
      // The text from here to the end holds both counts, voluntary and involuntary switches. A
      // main thread that wakes and sleeps again raises one of them, so equal text means it did not
      // run in between.
      return status.substr(status.find("voluntary_ctxt_switches"));
    };
    const std::string before = switches();
    std::this_thread::sleep_for(kDozenFrames);
    return switches() == before;
  }

  void expectRefusal(const Words& words, const std::string& line) const {
    Process refused(words);
    EXPECT_THAT(refused.wait(), testing::AnyOf(1, 2));
    // The expression has to match both streams together, so the program may write exactly one
    // line, ending in a line break.
    EXPECT_THAT(refused.output() + refused.errors(), MatchesRegex("tenon: [^\n]*" + line + "[^\n]*\n"));
  }

  // Members go in reverse order: the game is ended first, then its display, and its data folder
  // last. Keep `game` below the two that it uses.
  TemporaryFolder data;
  std::string audioDriver = "null";
  // Optional so that a test can put a display of another size in its place before it launches.
  std::optional<VirtualDisplay> display{std::in_place};
  std::optional<Process> game;
  std::string window;
};

TEST_F(GameWindow, ShowsTheTitleAndAClickOnPlayOpensTheLevelChooser) {
  launch();
  ASSERT_TRUE(showsTitle(kPhone));
  pointAtPlayButton(kPhone);
  display->xdotool({"click", "1"});
  EXPECT_TRUE(reachesChooser(kPhone));

  // The program has to answer SIGTERM by closing down itself. Killed outright by the signal, it
  // would give 128 + 15 = 143. The save is read after this, when nothing writes to it any more.
  EXPECT_EQ(game->terminate(), 0);
  EXPECT_EQ(game->errors(), "");
  const auto save = data.path() / "tenon" / SqliteStore::kFileName;
  EXPECT_EQ(SaveFile(save, SaveFile::Access::kRead, {}).read()["openfirst"], 1);
}

TEST_F(GameWindow, LosingFocusEndsAPressWithoutAClickAndAResizeLaysOutAnew) {
  launch();
  ASSERT_TRUE(showsTitle(kPhone));
  pointAtPlayButton(kPhone);
  // The press begins on the play button with the focus on the window. Were its end taken for a
  // click, the chooser would open and the title would not show at the new size.
  display->xdotool({"windowfocus", "--sync", window, "mousedown", "1"});
  display->takeFocusAway();
  display->xdotool({"mouseup", "1"});

  // Events arrive in order, so a title of the new size is one that has seen the release.
  constexpr glm::ivec2 kTablet{600, 760};
  display->xdotool({"windowsize", window, "600", "760"});
  ASSERT_TRUE(showsTitle(kTablet));
  pointAtPlayButton(kTablet);
  display->xdotool({"click", "1"});
  EXPECT_TRUE(reachesChooser(kTablet));
}

TEST_F(GameWindow, RestsWhileHidden) {
  launch();
  ASSERT_TRUE(showsTitle(kPhone));
  display->xdotool({"windowunmap", window});
  // The program may need a moment to notice that it is hidden, so the check is repeated until it
  // rests.
  ASSERT_TRUE(eventually([this] { return isAtRest(); }));
  display->xdotool({"windowmap", "--sync", window});
  ASSERT_TRUE(showsTitle(kPhone));

  // Hidden once more, so that the request to end has to reach a program at rest.
  display->xdotool({"windowunmap", window});
  ASSERT_TRUE(eventually([this] { return isAtRest(); }));
  EXPECT_EQ(game->terminate(), 0);
}

TEST_F(GameWindow, DrawsAStillStageOnlyWhenTheWindowHasLostIt) {
  launch({"--scene", "Stage204", "--offline"});
  HeadlessGame twin({.offline = true});
  twin.load("Stage204");
  ASSERT_TRUE(showsTheSameAs(twin));

  const auto comesBackAfter = [&](const std::function<void()>& loss) {
    // The window is black when the loss happens, so showing the stage again proves that the loss
    // made the game draw. Repeating the check gives the first frames time to pass.
    if (!eventually([this] { return drawsNothing(); })) return testing::AssertionFailure() << "it keeps drawing";
    loss();
    return testing::AssertionResult{showsTheSameAs(twin)};
  };
  ASSERT_TRUE(comesBackAfter([&] { display->coverAndUncover(); }));
  ASSERT_TRUE(comesBackAfter([&] { display->xdotool({"windowunmap", "--sync", window, "windowmap", window}); }));
  for (const glm::ivec2 size : {glm::ivec2{600, 860}, {400, 700}}) {
    twin.device().screen = size;
    ASSERT_TRUE(comesBackAfter([&] {
      display->xdotool({"windowsize", window, std::to_string(size.x), std::to_string(size.y)});
    }));
  }
}

TEST_F(GameWindow, ShrinksToFitASmallDisplay) {
  // The window gets nine tenths of the display's height, 0.9 * 720 = 648, and keeps the phone's
  // shape: 648 * 450 / 800 = 364.5, rounded to 365.
  display.emplace(glm::ivec2{1280, 720});
  launch();
  EXPECT_TRUE(showsTitle({365, 648}));
}

TEST_F(GameWindow, TakesItsFlagsAndRunsWithoutAnAudioDevice) {
  audioDriver = "none-such";
  launch({"--screen", "390x844", "--scene", "LevelSelect", "--save", data.path() / "elsewhere"});
  EXPECT_TRUE(reachesChooser({390, 844}));
  EXPECT_THAT(game->output(), HasSubstr("no audio device"));
  EXPECT_EQ(game->terminate(), 0);
  // The given folder replaces the usual one, which must not even be created.
  EXPECT_TRUE(std::filesystem::exists(data.path() / "elsewhere" / SqliteStore::kFileName));
  EXPECT_FALSE(std::filesystem::exists(data.path() / "tenon"));
}

TEST_F(GameWindow, SaysInOneLineWhyItCannotStart) {
  expectRefusal(command({"--fullscreen"}), "--fullscreen");
  expectRefusal(command({"--scene", "Stage421"}), "Stage421");
  // Once with no display named and once with one that no server answers for. command() is not used
  // here, as it would name the virtual display.
  for (const char* noDisplay : {"-uDISPLAY", "DISPLAY=:4321"}) {
    expectRefusal({"-uWAYLAND_DISPLAY", "-uSDL_VIDEODRIVER", noDisplay, "ASAN_OPTIONS=detect_leaks=0", TENON_GAME},
                  "no display");
  }
}

TEST(GameProgram, PrintsItsLicencesWithoutADisplay) {
  Process game({"-uDISPLAY", TENON_GAME, "--licences"});
  EXPECT_EQ(game.wait(), 0);
  EXPECT_THAT(game.output(), HasSubstr("Open Font License"));
}

}  // namespace
}  // namespace tenon
