// The save on disk: one SQLite table of integers. It is open only for the length of one transaction, so it does not
// matter what another running copy, or anything else, does to the file in between.
#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace tenon {

using SavedValues = std::map<std::string, int>;

// The file is there, but is not a sound save. Any other failure is a plain std::runtime_error, and may pass.
class DamagedSave : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Opening begins the transaction. Closing without `commit` leaves the file as it was.
class SaveFile {
 public:
  enum class Access { kRead, kWrite };

  // `patience` is how long to wait for another copy's transaction. Throws DamagedSave before anything is written.
  SaveFile(const std::filesystem::path& path, Access access, std::chrono::milliseconds patience);

  SavedValues read();
  void write(const SavedValues& values);
  void commit();

  // Renames the file to a name that is not yet taken, and gives that name.
  static std::filesystem::path moveAside(const std::filesystem::path& path);

 private:
  struct Close {
    void operator()(sqlite3* database) const;
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, Close>;

  void checkSoundness(const std::filesystem::path& path);
  Statement prepare(const char* sql);
  // Tells whether the statement has given a row.
  bool step(const Statement& statement);
  void run(const char* sql) { step(prepare(sql)); }
  int number(const char* sql);
  void check(int status) const;

  std::unique_ptr<sqlite3, Close> database_;
};

}  // namespace tenon
