// The game's speeds and sizes beside their targets. scripts/bench builds and runs it.
#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "content/stage_data/stage_library.h"
#include "content/stage_scene/stage_scene.h"
#include "desktop/support/virtual_display.h"
#include "game/common/stage_numbers.h"
#include "host/offscreen/offscreen_renderer.h"
#include "support/stage_player.h"
#include "table_reporter.h"

namespace tenon {
namespace {

void expect(bool holds, const char* what) {
  if (!holds) throw std::logic_error(std::string{"The benchmark does not measure what it says: "} + what);
}

// The one with the most cells among those with the most panels.
std::string largestStage() {
  const auto size = [](int stage) { return std::pair{stageData(stage).panels.size(), stageData(stage).cells.size()}; };
  int largest = 1;
  for (int stage = 2; stage <= kStageCount; ++stage) {
    if (size(stage) > size(largest)) largest = stage;
  }
  return kStageScene(largest);
}

// All but the last panel are placed, and that one is held over the board.
void playToLastPanel(HeadlessGame& game) {
  game.load(largestStage());
  StagePlayer player{game};
  const int last = player.main().panels.size();
  for (int panel = 1; panel < last; ++panel) player.place(panel);
  player.grab(last);
  player.carryTo(kBoardHome);
}

double peakMegabytes() {
  std::ifstream status{"/proc/self/status"};
  std::string word;
  while (status >> word && word != "VmHWM:") continue;
  double kilobytes = 0;
  status >> kilobytes;
  return kilobytes / 1024;
}

void peakMemory(benchmark::State& state) {
  HeadlessGame game;
  for (auto _ : state) {
    for (int stage = 1; stage <= kStageCount; ++stage) {
      game.load(kStageScene(stage));
      StagePlayer{game}.solve();
      game.step(2);
    }
  }
  state.counters["MB"] = peakMegabytes();
  state.SetLabel("32 MB");
}

// On a row of 124 cells nearly every anchor fails only at the tenth block, which stands apart from the other nine. That
// block is also the only one near a cell, and its five nearest cells are filled.
void worstSearch(benchmark::State& state) {
  StageData stage{.panels = {{}}};
  for (int x = 0; x < kMostCells; ++x) stage.cells.emplace_back(x, 0, 0);
  for (int x = 0; x < kMostBlocks; ++x) stage.panels[0].cells.emplace_back(x, x + 1 < kMostBlocks ? 2 : 0, 0);
  HeadlessGame game;
  game.engine().open("Stage", [&](World& world) { buildStage(world, stage); });

  Main& main = Main::in(game.world());
  constexpr int kMiddle = kMostCells / 2;
  for (int cell = kMiddle - 2; cell <= kMiddle + 2; ++cell) main.cells.fill(cell, 2, "");
  Object& panel = *main.panels[1].obj;
  panel.setParent(main.MainCube.get());
  panel.setLocalScale(Vec3{1.f});
  panel.moveBy(main.cells.Blocklength[kMiddle]->position() - panel.below("Num/num10").position());
  main.search.childcount(main.panels[1]);

  float step = 0.05f;
  for (auto _ : state) {
    panel.moveBy({step = -step, 0.f, 0.f});
    expect(main.search.arraysort() == SearchResult::kNoFit, "the search finds a fit");
  }
  state.SetLabel("20 µs");
}

void dragFrame(benchmark::State& state) {
  HeadlessGame game;
  playToLastPanel(game);
  Vec2 finger = game.world().pointer().position;
  float step = 8.f;
  for (auto _ : state) game.move(finger += Vec2{step = -step, 0.f});
  expect(Main::in(game.world()).search.buttonupstyle != SearchResult::kNone, "the drag starts no search");
  state.SetLabel("100 µs");
}

// From the teardown of the scene before to the end of the first frame.
void loadStage(benchmark::State& state) {
  HeadlessGame game;
  const std::string scene = largestStage();
  for (auto _ : state) game.load(scene);
  state.SetLabel("2 ms");
}

// The most that the title, a stage, or a clear screen under its confetti takes.
void drawCalls(benchmark::State& state) {
  HeadlessGame game;
  OffscreenRenderer renderer;
  int most = 0;
  const auto draw = [&] {
    game.step(30);
    renderer.render(game.engine().picture(), game.device().screen);
    most = std::max(most, renderer.drawCalls());
  };
  for (auto _ : state) {
    draw();
    playToLastPanel(game);
    draw();
    game.up();
    expect(Main::in(game.world()).Clear != Main::kPlaying, "the stage is not cleared");
    draw();
  }
  state.counters["calls"] = most;
  state.SetLabel("12");
}

// With the reading back of the pixels, which is what waits for the drawing to end.
void drawnFrame(benchmark::State& state) {
  HeadlessGame game;
  playToLastPanel(game);
  OffscreenRenderer renderer;
  const auto frame = [&] {
    game.step();
    renderer.render(game.engine().picture(), game.device().screen);
  };
  frame();
  for (auto _ : state) frame();
  state.SetLabel("16 ms");
}

// The processor time that the real program, with all its threads, takes for three seconds of a scene.
double processorSeconds(const VirtualDisplay& display, const std::string& scene) {
  const TemporaryFolder save;
  const Process game({"-uWAYLAND_DISPLAY", display.variable(), "ALSOFT_DRIVERS=null", TENON_GAME, "--save", save.path(),
                      "--scene", scene});
  display.windowCalled("Tenon");
  const auto usedAfter = [&](int seconds) {
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    clockid_t clock{};
    timespec used{};
    expect(clock_getcpuclockid(game.id(), &clock) == 0 && clock_gettime(clock, &used) == 0, "the game has gone");
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
  };
  const double settled = usedAfter(2);
  return usedAfter(3) - settled;
}

// The dearer of the two.
void stillPicture(benchmark::State& state) {
  const VirtualDisplay display;
  for (auto _ : state) {
    const double still = std::max(processorSeconds(display, largestStage()), processorSeconds(display, kLevelScene(1)));
    state.counters["%"] = 100. * still / processorSeconds(display, kTitleScene);
  }
  state.SetLabel("10 %");
}

void launch(benchmark::State& state) {
  for (auto _ : state) expect(std::system("'" TENON_DRIVE "' </dev/null") == 0, "tenon-drive fails");
  state.SetLabel("100 ms");
}

// Memory comes first, before OpenGL has raised the peak.
BENCHMARK(peakMemory)->Name("peak memory, headless, over all 420 stages")->Iterations(1);
BENCHMARK(worstSearch)->Name("worst search")->Unit(benchmark::kMicrosecond);
BENCHMARK(dragFrame)->Name("a drag frame, without drawing")->Unit(benchmark::kMicrosecond);
BENCHMARK(loadStage)->Name("loading a stage")->Unit(benchmark::kMillisecond);
BENCHMARK(drawCalls)->Name("draw calls in a frame")->Iterations(1);
BENCHMARK(drawnFrame)
    ->Name("a frame at 450 × 800 with software rendering")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(stillPicture)
    ->Name("processor time of a still stage or menu in the window, against the title's")
    ->Iterations(1);
BENCHMARK(launch)->Name("launch to the first frame, headless")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace tenon

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  tenon::TableReporter table;
  benchmark::RunSpecifiedBenchmarks(&table);
}
