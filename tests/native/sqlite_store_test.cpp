/*
 * Runs SqliteStore on a real folder and checks what reaches the disk. Tests write through frame(),
 * which sets values and commits once, let frames pass with idle(), and read the result with
 * onDisk(), through a separate SaveFile. Between those steps they damage, block or lock the save,
 * and ErrorLines keeps what the store reported.
 */
#include "host/native/sqlite_store.h"

#include <gmock/gmock.h>

#include <thread>
#include <vector>

#include "temporary_folder.h"

namespace tenon {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

struct ErrorLines final : Log {
  void message(std::string_view /*line*/) override {}
  void error(std::string_view line) override { lines.emplace_back(line); }

  std::vector<std::string> lines;
};

void frame(Store& store, const SavedValues& writes) {
  for (const auto& [key, value] : writes) store.setInt(key, value);
  store.commit();
}

void idle(Store& store, int frames) {
  for (int i = 0; i < frames; ++i) store.commit();
}

// Enough to fill several pages.
SavedValues manyClears() {
  SavedValues values;
  for (int stage = 1; stage <= 420; ++stage) values["stage" + std::to_string(stage) + "clear"] = 1;
  return values;
}

class SqliteStoreTest : public testing::Test {
 protected:
  SqliteStore open() { return {folder, errors}; }
  // One whole session: the store is closed on return, so the file can then be damaged or replaced.
  void play(const SavedValues& writes) {
    SqliteStore store = open();
    frame(store, writes);
  }
  SavedValues onDisk() const { return SaveFile(file, SaveFile::Access::kRead, {}).read(); }
  fs::path aside(int count) const { return file.string() + ".damaged-" + std::to_string(count); }

  // Permissions do not stop every user, but a file in the folder's place does.
  void blockFolder() const {
    // Makes the folder first, so that there is something to move even before the first save; a
    // save already there moves along and comes back.
    fs::create_directories(folder);
    fs::rename(folder, root.path() / "away");
    writeFile(folder, "");
  }
  void unblockFolder() const {
    // The file has to go first, as a folder cannot be renamed onto it.
    fs::remove(folder);
    fs::rename(root.path() / "away", folder);
  }

  TemporaryFolder root;
  fs::path folder = root.path() / "data" / "tenon";
  fs::path file = folder / SqliteStore::kFileName;
  ErrorLines errors;
};

TEST_F(SqliteStoreTest, KeepsWhatFinishedFramesWrote) {
  {
    SqliteStore store = open();
    frame(store, {{"hints", 3}, {"it's odd", -7}, {"mute", 1}});
    frame(store, {{"hints", 2}, {"mute", 0}});
    // Set but not committed, so it is readable in this session and gone in the next.
    store.setInt("unfinished", 1);
    EXPECT_EQ(store.getInt("unfinished"), 1);
  }
  const SqliteStore store = open();
  EXPECT_EQ(store.getInt("hints"), 2);
  EXPECT_EQ(store.getInt("it's odd"), -7);
  EXPECT_EQ(store.getInt("mute"), 0);
  EXPECT_EQ(store.getInt("unfinished"), 0);
  EXPECT_THAT(errors.lines, IsEmpty());
}

TEST_F(SqliteStoreTest, LeavesTheFileAloneWhenNothingChanged) {
  SqliteStore store = open();
  frame(store, {{"hints", 3}});
  // The file's absence is the sign: neither repeating a value nor setting an unknown key to 0
  // counts as a change.
  fs::remove(file);
  frame(store, {{"hints", 3}, {"mute", 0}});
  EXPECT_FALSE(fs::exists(file));
}

TEST_F(SqliteStoreTest, MovesEveryDamagedSaveAsideAndStartsFresh) {
  play(manyClears());
  const std::string sound = contentsOf(file);
  // Plain text, zeros, garbled bytes near the end, and a column renamed at equal length, which
  // leaves all offsets as they were.
  std::vector<std::string> damaged{"not a save at all", std::string(sound.size(), '\0'),
                                   std::string(sound).replace(sound.size() - 4096, 64, 64, '\xff'),
                                   std::string(sound).replace(sound.find("value INTEGER"), 5, "vague")};
  // The file cut short: 50 falls within SQLite's 100-byte header, 5000 a little behind the first
  // 4096 bytes, and the last loses a single byte.
  for (const std::size_t length : {1UL, 50UL, 4096UL, 5000UL, sound.size() - 4096, sound.size() - 1}) {
    damaged.push_back(sound.substr(0, length));
  }

  int count = 0;
  for (const std::string& bytes : damaged) {
    SCOPED_TRACE(++count);
    errors.lines.clear();
    writeFile(file, bytes);
    play({{"hints", count}});
    EXPECT_THAT(errors.lines, ElementsAre(HasSubstr(aside(count))));
    EXPECT_EQ(onDisk(), (SavedValues{{"hints", count}}));
  }
  for (int i = 0; i < count; ++i) EXPECT_TRUE(contentsOf(aside(i + 1)) == damaged[i]) << i + 1;
}

TEST_F(SqliteStoreTest, LosesNothingToDamageDuringPlay) {
  SavedValues expected = manyClears();
  play(expected);
  SqliteStore store = open();
  // The store has already read the clears, so the new file must get all 420 of them and not just
  // this frame's value.
  fs::resize_file(file, 6000);
  frame(store, {{"hints", 1}});

  expected["hints"] = 1;
  EXPECT_EQ(onDisk(), expected);
  EXPECT_EQ(fs::file_size(aside(1)), 6000U);
  EXPECT_THAT(errors.lines, ElementsAre(HasSubstr(aside(1))));
}

TEST_F(SqliteStoreTest, PlaysOnInAnUnwritableFolderAndCatchesUp) {
  blockFolder();
  SqliteStore store = open();
  frame(store, {{"points", 1}});
  idle(store, 3 * SqliteStore::kFramesBetweenTries);
  EXPECT_EQ(store.getInt("points"), 1);

  unblockFolder();
  frame(store, {{"hints", 2}});
  EXPECT_FALSE(fs::exists(file)) << "it tries in every frame";
  idle(store, SqliteStore::kFramesBetweenTries);
  EXPECT_EQ(onDisk(), (SavedValues{{"hints", 2}, {"points", 1}}));
  EXPECT_THAT(errors.lines, ElementsAre(HasSubstr("cannot be written")));
}

TEST_F(SqliteStoreTest, KeepsProgressThatItCouldNotReadAtTheStart) {
  play({{"points", 50}, {"stage50", 1}, {"hints", 1}});
  blockFolder();
  {
    SqliteStore store = open();
    frame(store, {{"points", 1}, {"stage1", 1}, {"hints", 3}});
    // No commit follows, so the write is left to the store's destructor. It merges: points keep 50
    // over 1, both stages stay, and hints take the session's 3.
    unblockFolder();
  }
  EXPECT_EQ(onDisk(), (SavedValues{{"points", 50}, {"stage1", 1}, {"stage50", 1}, {"hints", 3}}));
}

TEST_F(SqliteStoreTest, DoesNotTakeALockedSaveForADamagedOne) {
  SqliteStore store = open();
  frame(store, {{"points", 1}});
  {
    // An open writer locks the save, so this frame's write has to wait. It must be gone before
    // idle(), whose frames bring the next try.
    const SaveFile otherCopy(file, SaveFile::Access::kWrite, {});
    frame(store, {{"points", 2}});
  }
  idle(store, SqliteStore::kFramesBetweenTries);
  EXPECT_EQ(onDisk(), (SavedValues{{"points", 2}}));
  EXPECT_FALSE(fs::exists(aside(1)));
}

TEST_F(SqliteStoreTest, AStaleCopyDoesNotUndoTheOthersProgress) {
  SqliteStore stale = open();
  play({{"points", 10}, {"stage10", 1}});
  frame(stale, {{"points", 1}});
  EXPECT_EQ(onDisk(), (SavedValues{{"points", 10}, {"stage10", 1}}));
  EXPECT_EQ(stale.getInt("stage10"), 1);
}

TEST_F(SqliteStoreTest, TwoCopiesWritingAtOnceLoseNothing) {
  constexpr std::size_t kFrames = 40;
  // Each copy logs to its own list, as ErrorLines has no lock. Errors that do not speak of damage
  // are allowed.
  const auto copy = [this](const std::string& name) {
    ErrorLines own;
    SqliteStore store(folder, own);
    for (std::size_t i = 0; i < kFrames; ++i) frame(store, {{name + std::to_string(i), 1}});
    EXPECT_THAT(own.lines, testing::Each(Not(HasSubstr("damaged"))));
  };
  {
    // The threads join at the closing brace, so both stores are closed before the 80 keys are
    // counted.
    const std::jthread first(copy, "first");
    const std::jthread second(copy, "second");
  }
  EXPECT_EQ(onDisk().size(), 2 * kFrames);
}

}  // namespace
}  // namespace tenon
