// A program that a test runs. It does not outlive the test.
#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "native/temporary_folder.h"

namespace tenon {

using Words = std::vector<std::string>;

class Process {
 public:
  static constexpr int kSignalled = 128;  // plus the signal, as a shell reports it

  // `words` are those of env(1): changes to the environment, then the command.
  explicit Process(Words words, const std::string& input = "");
  ~Process() { terminate(); }

  pid_t id() const { return id_; }
  // What it has written so far.
  std::string output() const { return contentsOf(files_.path() / "output"); }
  std::string errors() const { return contentsOf(files_.path() / "errors"); }

  // These give its exit status, once it has ended.
  int wait();
  int terminate();

 private:
  TemporaryFolder files_;
  pid_t id_ = 0;
  std::optional<int> status_;
};

// Whether `condition` comes true within a time that is generous even for a busy machine.
bool eventually(const std::function<bool()>& condition);

}  // namespace tenon
