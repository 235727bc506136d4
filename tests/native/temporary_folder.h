// A folder of a test's own, which goes with it, and whole files in it.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace tenon {

class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "tenon-XXXXXX";
    // mkdtemp makes the folder and writes its real name over the X's, so it needs a string of our
    // own to change.
    if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot make " + name);
    path_ = name;
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder() {
    // A destructor that throws would end the whole test program, so a failed removal is passed
    // over.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline std::string contentsOf(const std::filesystem::path& file) {
  std::ostringstream bytes;
  bytes << std::ifstream(file, std::ios::binary).rdbuf();
  return bytes.str();
}

inline void writeFile(const std::filesystem::path& file, const std::string& bytes) {
  // The stream closes at the end of the statement, so the bytes are written out on return.
  std::ofstream(file, std::ios::binary) << bytes;
}

}  // namespace tenon
