/*
 * Serves values from memory and brings them into step with the save file on `commit`. Reads prefer
 * `changed_` to `seen_`, and a successful save folds the changes into `seen_`. `synchronise` turns
 * a runtime error into a later try, beneath it `exchangePastDamage` starts over once without a
 * damaged file, and `exchange` loads or saves depending on whether anything has changed.
 */
#include "host/native/sqlite_store.h"

#include <algorithm>
#include <optional>

namespace tenon {
namespace {

namespace fs = std::filesystem;

// How long to wait for another running copy.
constexpr std::chrono::milliseconds kPatienceOutsidePlay{3000};
constexpr std::chrono::milliseconds kPatienceInPlay{250};
constexpr std::chrono::milliseconds kNoPatience{0};

std::optional<int> valueIn(const SavedValues& values, const std::string& key) {
  const auto found = values.find(key);
  return found == values.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace

SqliteStore::SqliteStore(const fs::path& folder, Log& log) : path_(fs::absolute(folder) / kFileName), log_(log) {
  synchronise(kPatienceOutsidePlay);
}

SqliteStore::~SqliteStore() {
  if (failing_ && !changed_.empty()) synchronise(kPatienceOutsidePlay);
}

int SqliteStore::getInt(const std::string& key) const {
  return valueIn(changed_, key).value_or(valueIn(seen_, key).value_or(0));
}

void SqliteStore::setInt(const std::string& key, int value) {
  // An unknown key reads as 0, so setting it to 0 records nothing and causes no write.
  if (value != getInt(key)) changed_[key] = value;
}

void SqliteStore::commit() {
  if (failing_) {
    // The count falls once per call, so it measures frames only if `commit` is called once a
    // frame. A try is made even without changes, since the save may still be unread.
    if (--framesToNextTry_ == 0) synchronise(kNoPatience);
  } else if (!changed_.empty()) {
    synchronise(kPatienceInPlay);
  }
}

void SqliteStore::synchronise(Patience patience) {
  try {
    exchangePastDamage(patience);
    failing_ = false;
  } catch (const std::runtime_error& error) {
    if (!failing_) {
      log_.error("The save " + path_.string() + " cannot be written (" + error.what() +
                 "). Play goes on, and progress is saved as soon as it can be.");
    }
    failing_ = true;
    framesToNextTry_ = kFramesBetweenTries;
  }
}

void SqliteStore::exchangePastDamage(Patience patience) {
  try {
    exchange(patience);
  } catch (const DamagedSave& damage) {
    const fs::path aside = SaveFile::moveAside(path_);
    log_.error(std::string("The save is damaged (") + damage.what() + ") and was moved to " + aside.string());
    exchange(patience);
  }
}

void SqliteStore::exchange(Patience patience) {
  fs::create_directories(path_.parent_path());
  if (changed_.empty()) {
    load(patience);
  } else {
    save(patience);
  }
}

void SqliteStore::load(Patience patience) {
  // SaveFile would create a missing file, so a mere load checks first.
  if (fs::exists(path_)) seen_ = SaveFile(path_, SaveFile::Access::kRead, patience).read();
}

void SqliteStore::save(Patience patience) {
  SaveFile file(path_, SaveFile::Access::kWrite, patience);
  SavedValues onDisk = file.read();
  SavedValues news = newsFor(onDisk);
  file.write(news);
  file.commit();

  // `merge` adds only the keys that `news` lacks, so the result is what the file now holds.
  news.merge(onDisk);
  seen_ = std::move(news);
  // An exception before this point leaves the changes in place for the next try.
  changed_.clear();
}

SavedValues SqliteStore::newsFor(const SavedValues& onDisk) const {
  SavedValues news;
  for (const auto& [key, value] : seen_) {
    // Puts back values known from an earlier read, as when a damaged save has been replaced by an
    // empty one.
    if (!onDisk.contains(key)) news[key] = value;
  }
  for (const auto& [key, value] : changed_) {
    const std::optional<int> theirs = valueIn(onDisk, key);
    // Say 5 was seen and 7 set here. If the file still holds 5, it gets 7; if another copy wrote
    // 9, 9 stays; if it wrote 6, 7 wins. With no foreign change even a lower value is written.
    news[key] = theirs && theirs != valueIn(seen_, key) ? std::max(value, *theirs) : value;
  }
  return news;
}

}  // namespace tenon
