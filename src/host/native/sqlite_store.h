// The store as a SQLite file. The game plays on values in memory, so no trouble with the file ever stops it.
//
// - A damaged save is moved aside, and a new one takes whatever values are known.
// - While the save cannot be read or written, it is tried again every few seconds, and once more at the end.
// - Where the save holds a value that this run has not seen (it could not be read, or another copy wrote it) and this
//   run changed the same key, the greater of the two stays: progress only counts up.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>

#include "engine/core/time.h"
#include "engine/services/log.h"
#include "engine/services/store.h"
#include "host/native/save_file.h"

namespace tenon {

class SqliteStore final : public Store {
 public:
  static constexpr const char* kFileName = "save.sqlite3";
  static constexpr int kFramesBetweenTries = framesIn(2.f);

  // The folder is made if it is missing.
  SqliteStore(const std::filesystem::path& folder, Log& log);
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;
  ~SqliteStore() override;

  int getInt(const std::string& key) const override;
  void setInt(const std::string& key, int value) override;
  void commit() override;

 private:
  using Patience = std::chrono::milliseconds;

  // Brings memory and file into step. A failure is reported once and sets the time of the next try.
  void synchronise(Patience patience);
  void exchangePastDamage(Patience patience);
  void exchange(Patience patience);
  void load(Patience patience);
  void save(Patience patience);
  // The values that a file holding `onDisk` has to be given.
  SavedValues newsFor(const SavedValues& onDisk) const;

  std::filesystem::path path_;
  Log& log_;
  SavedValues seen_;     // the file, when it was last read
  SavedValues changed_;  // written since then
  bool failing_ = false;
  int framesToNextTry_ = 0;
};

}  // namespace tenon
