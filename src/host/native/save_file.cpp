/*
 * Reads and writes the save inside one SQLite transaction that lasts as long as the object. The
 * constructor opens the file, begins the transaction and looks for damage before any value is read
 * or written. `commit` makes the writes last; without it, closing the database rolls them back.
 * Statuses from SQLite go through `check`, which tells a damaged save from a failure that may
 * pass.
 */
#include "host/native/save_file.h"

#include <sqlite3.h>

namespace tenon {

namespace fs = std::filesystem;

SaveFile::SaveFile(const fs::path& path, Access access, std::chrono::milliseconds patience) {
  // Even a reader may have to write: it rolls back what a killed copy left half done.
  sqlite3* opened = nullptr;
  const int status = sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // SQLite usually gives a handle even when opening fails. Owning it before the check gets it
  // closed, and lets `check` ask it for the reason.
  database_.reset(opened);
  check(status);
  sqlite3_busy_timeout(opened, static_cast<int>(patience.count()));
  // IMMEDIATE takes the write lock at once, so no other copy can write between this one's read and
  // its write.
  run(access == Access::kWrite ? "BEGIN IMMEDIATE" : "BEGIN");
  checkSoundness(path);
}

SavedValues SaveFile::read() {
  SavedValues values;
  // A file that has just been created has no table yet, and counts as an empty save rather than a
  // damaged one.
  if (number("SELECT count(*) FROM sqlite_schema") == 0) return values;
  const Statement rows = prepare("SELECT key, value FROM saved");
  while (step(rows)) {
    if (sqlite3_column_type(rows.get(), 0) != SQLITE_TEXT || sqlite3_column_type(rows.get(), 1) != SQLITE_INTEGER) {
      throw DamagedSave("a row is not a key and an integer");
    }
    values[reinterpret_cast<const char*>(sqlite3_column_text(rows.get(), 0))] = sqlite3_column_int(rows.get(), 1);
  }
  return values;
}

void SaveFile::write(const SavedValues& values) {
  run("CREATE TABLE IF NOT EXISTS saved (key TEXT PRIMARY KEY, value INTEGER NOT NULL) WITHOUT ROWID");
  const Statement put = prepare("REPLACE INTO saved (key, value) VALUES (?1, ?2)");
  for (const auto& [key, value] : values) {
    // With a null destructor SQLite does not copy the key, so the text has to stay in place until
    // the step is done.
    check(sqlite3_bind_text(put.get(), 1, key.c_str(), -1, nullptr));
    check(sqlite3_bind_int(put.get(), 2, value));
    step(put);
    // A statement that has been stepped must be reset before it can take new values.
    check(sqlite3_reset(put.get()));
  }
}

void SaveFile::commit() { run("COMMIT"); }

fs::path SaveFile::moveAside(const fs::path& path) {
  const auto nameOf = [&path](int count) { return path.string() + ".damaged-" + std::to_string(count); };
  int count = 1;
  while (fs::exists(nameOf(count))) ++count;
  fs::rename(path, nameOf(count));
  return nameOf(count);
}

void SaveFile::checkSoundness(const fs::path& path) {
  if (number("SELECT quick_check = 'ok' FROM pragma_quick_check") == 0) throw DamagedSave("its pages are out of order");
  // SQLite pads a last page that is cut short with zeros, which can pass for values.
  if (fs::file_size(path) % number("PRAGMA page_size") != 0) throw DamagedSave("it is cut off");
}

SaveFile::Statement SaveFile::prepare(const char* sql) {
  sqlite3_stmt* prepared = nullptr;
  check(sqlite3_prepare_v2(database_.get(), sql, -1, &prepared, nullptr));
  return Statement(prepared);
}

bool SaveFile::step(const Statement& statement) {
  const int status = sqlite3_step(statement.get());
  check(status);
  return status == SQLITE_ROW;
}

int SaveFile::number(const char* sql) {
  const Statement query = prepare(sql);
  return step(query) ? sqlite3_column_int(query.get(), 0) : 0;
}

void SaveFile::check(int status) const {
  if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE) return;
  const char* reason = sqlite3_errmsg(database_.get());
  // Our statements are fixed, so a plain error means that the table is not the one we made.
  if (status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR) throw DamagedSave(reason);
  // A lock still held when the patience runs out ends here, so a sound file that is merely busy is
  // not taken for a damaged one.
  throw std::runtime_error(reason);
}

// sqlite3_close refuses while statements are open. They live only within the methods here, so they
// are finalised first.
void SaveFile::Close::operator()(sqlite3* database) const { sqlite3_close(database); }

void SaveFile::Close::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

}  // namespace tenon
