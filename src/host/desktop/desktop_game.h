// The game in a window: the desktop's services, and the loop that runs and draws it.
#pragma once

#include <chrono>

#include "host/audio/openal_audio.h"
#include "host/common/frame_pacer.h"
#include "host/common/last_picture.h"
#include "host/desktop/console_log.h"
#include "host/desktop/desktop_device.h"
#include "host/desktop/pointer_events.h"
#include "host/desktop/threaded_game.h"
#include "host/desktop/window.h"
#include "host/native/analytics_file.h"
#include "host/native/launch_options.h"
#include "host/native/sqlite_store.h"
#include "render/renderer.h"

namespace tenon {

class DesktopGame {
 public:
  // Throws std::runtime_error, with a line for the player, if it cannot start.
  explicit DesktopGame(const LaunchOptions& options);

  // Returns when the window is closed.
  void run();

 private:
  using Clock = std::chrono::steady_clock;

  void takeEvents();
  void tick();
  void sleepUntilNextTick();
  // While the window cannot be seen, nothing runs, sounds or is drawn.
  void restWhileHidden();

  Window window_;
  Renderer renderer_;
  ConsoleLog log_;
  std::filesystem::path saveFolder_;
  SqliteStore store_{saveFolder_, log_};
  AnalyticsFile analytics_{saveFolder_};
  OpenAlAudio audio_;
  DesktopDevice device_;
  ThreadedGame game_{{.store = store_, .audio = audio_, .device = device_, .log = log_, .analytics = analytics_}};
  PointerEvents pointer_{game_.engine().input(), window_.size()};
  FramePacer pacer_;
  LastPicture lastPicture_;
  Clock::time_point nextTick_ = Clock::now();
  bool closed_ = false;
};

}  // namespace tenon
