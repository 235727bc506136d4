// The whole game in process, without a window: for tests, benchmarks and tenon-drive. Time passes only in frames.
// Each one is a fresh run, static fields included, and starts like the game: at the title, after its first frame.
#pragma once

#include "content/game.h"
#include "host/headless/services/event_log.h"
#include "host/headless/services/headless_audio.h"
#include "host/headless/services/headless_device.h"
#include "host/headless/services/memory_store.h"

namespace tenon {

class HeadlessGame {
 public:
  // With an empty save of its own.
  explicit HeadlessGame(DeviceSettings settings = {}) : HeadlessGame(nullptr, std::move(settings)) {}
  // On a save that outlives it, so that another run can start on the same.
  explicit HeadlessGame(Store& store, DeviceSettings settings = {}) : HeadlessGame(&store, std::move(settings)) {}

  // Each of these sets the pointer and runs one frame.
  void down(Vec2 position);
  void move(Vec2 position);
  void up();

  void step(int frames = 1);
  // Loads a scene and runs its first frame. Tells whether there is such a scene; if not, nothing changes.
  bool load(const std::string& scene);

  Engine& engine() { return game_.engine(); }
  World& world() { return engine().world(); }
  Store& store() { return world().services().store; }
  // May be changed between frames, to resize the screen or to go offline.
  DeviceSettings& device() { return device_.settings; }

  // All that has happened since the start or the last `takeEvents`.
  EventLog& eventLog() { return events_; }
  const EventLog& eventLog() const { return events_; }
  const std::vector<Event>& events() const { return events_.events(); }
  std::vector<Event> takeEvents() { return events_.take(); }

 private:
  HeadlessGame(Store* store, DeviceSettings settings);

  MemoryStore ownStore_;
  EventLog events_;
  HeadlessAudio audio_{events_};
  HeadlessDevice device_;
  Game game_;
};

}  // namespace tenon
