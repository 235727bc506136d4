// The game is killed before each of its steps towards the disk in turn, from a first launch to the first clear.
#include <gmock/gmock.h>

#include <csignal>
#include <sstream>

#include "desktop/support/process.h"
#include "host/native/sqlite_store.h"
#include "support/stage_player.h"

namespace tenon {
namespace {

using testing::AnyOf;
using testing::Each;

// Writes down what the pointer does in each frame, as a command of tenon-drive.
class PointerRecorder : public Component {
 public:
  explicit PointerRecorder(std::ostream& commands) : commands_(commands) {}

  void everyFrame() override {
    const Pointer& now = pointer();
    if (now.released) {
      commands_ << "up\n";
    } else {
      commands_ << (now.pressed ? "down " : "move ") << now.position.x << ' ' << now.position.y << '\n';
    }
  }

 private:
  std::ostream& commands_;
};

std::string commandsThatClear(const std::string& scene) {
  std::ostringstream commands;
  commands << std::fixed << "load " << scene << '\n';
  HeadlessGame game;
  game.load(scene);
  game.world().create("Recorder").add<PointerRecorder>(commands);
  StagePlayer(game).solve();
  return commands.str();
}

// Opens the save as the next launch would, and gives every value that the clear of stage 1 raises from 0 to 1.
std::vector<int> clearSavedIn(const std::filesystem::path& folder) {
  EventLog log;
  const SqliteStore store(folder, log);
  EXPECT_THAT(log.valuesOf(Event::Kind::kError), testing::IsEmpty());
  return {store.getInt("stage1clear"), store.getInt("ClearPoint"), store.getInt("CleardPlayCount"),
          store.getInt("interstitialcount")};
}

int playUntilKilled(int step, const std::filesystem::path& save, const std::string& commands) {
  const Words words{"LD_PRELOAD=" TENON_KILL_SWITCH,
                    "TENON_KILL_AT=" + std::to_string(step),
                    "ASAN_OPTIONS=verify_asan_link_order=0",
                    TENON_DRIVE,
                    "--save",
                    save};
  return Process(words, commands).wait();
}

TEST(KilledGame, LeavesASaveWithTheWholeOfAClearOrNoneOfIt) {
  // A last write after the clear, so that the game is also killed once the clear is safe.
  const std::string commands = commandsThatClear("Stage1") + "set HadHint 9\nstep 1\n";
  int killedWithout = 0;
  int killedWith = 0;
  for (int step = 1;; ++step) {
    SCOPED_TRACE(step);
    const TemporaryFolder save;
    const int status = playUntilKilled(step, save.path(), commands);
    if (status == 0) break;
    ASSERT_EQ(status, Process::kSignalled + SIGKILL);

    const std::vector<int> clear = clearSavedIn(save.path());
    ASSERT_THAT(clear, AnyOf(Each(0), Each(1)));
    ++(clear.front() == 1 ? killedWith : killedWithout);
    ASSERT_TRUE(clear.front() == 1 || killedWith == 0) << "a saved clear was lost again";
  }
  EXPECT_GT(killedWithout, 0);
  EXPECT_GT(killedWith, 0);
  RecordProperty("kills", killedWithout + killedWith);
}

}  // namespace
}  // namespace tenon
