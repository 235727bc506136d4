/*
 * Runs a program in a child process, with its input and output in files of a temporary folder, so
 * that neither side can block on a full pipe. The constructor starts it, and wait() or terminate()
 * collects its exit status once and keeps it. eventually() does the waiting for wait(), and for
 * tests, by polling.
 */
#include "process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

namespace tenon {

Process::Process(Words words, const std::string& input) {
  words.insert(words.begin(), "/usr/bin/env");
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  // execv() needs the closing null. The pointers lead into `words`, which must not change from
  // here on.
  arguments.push_back(nullptr);

  const std::string in = files_.path() / "input";
  const std::string out = files_.path() / "output";
  const std::string errors = files_.path() / "errors";
  writeFile(in, input);

  id_ = fork();
  if (id_ < 0) throw std::runtime_error("cannot start a process");
  if (id_ > 0) return;
  // Linux kills the child if the thread that started it ends first.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  dup2(open(in.c_str(), O_RDONLY), STDIN_FILENO);
  dup2(creat(out.c_str(), S_IRUSR | S_IWUSR), STDOUT_FILENO);
  dup2(creat(errors.c_str(), S_IRUSR | S_IWUSR), STDERR_FILENO);
  execv(arguments.front(), arguments.data());
  // Reached only if execv() fails. _exit() skips the exit handlers copied from the test.
  _exit(EXIT_FAILURE);
}

int Process::wait() {
  if (status_) return *status_;
  int status = 0;
  // waitpid() gives 0 while the child runs. After a minute it is killed, which makes the status
  // 128 + 9 = 137.
  if (!eventually([&] { return waitpid(id_, &status, WNOHANG) != 0; })) {
    kill(id_, SIGKILL);
    waitpid(id_, &status, 0);
  }
  status_ = WIFEXITED(status) ? WEXITSTATUS(status) : kSignalled + WTERMSIG(status);
  return *status_;
}

int Process::terminate() {
  // Once the status is collected, the id may belong to another process.
  if (!status_) kill(id_, SIGTERM);
  return wait();
}

bool eventually(const std::function<bool()>& condition) {
  using namespace std::chrono_literals;
  const auto limit = std::chrono::steady_clock::now() + 60s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > limit) return false;
    std::this_thread::sleep_for(10ms);
  }
  return true;
}

}  // namespace tenon
