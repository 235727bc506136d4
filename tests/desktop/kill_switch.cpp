// Preloaded into a program, this kills it just before its Nth step towards the disk. TENON_KILL_AT gives N.
#include <dlfcn.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

namespace {

void countStep() {
  static int stepsLeft = std::atoi(std::getenv("TENON_KILL_AT"));
  if (--stepsLeft == 0) std::raise(SIGKILL);
}

template <typename... Arguments>
auto step(const char* name, auto* function, Arguments... arguments) {
  countStep();
  return reinterpret_cast<decltype(function)>(dlsym(RTLD_NEXT, name))(arguments...);
}

}  // namespace

extern "C" {

ssize_t pwrite64(int file, const void* bytes, size_t count, off64_t offset) {
  return step("pwrite64", pwrite64, file, bytes, count, offset);
}
int fsync(int file) { return step("fsync", fsync, file); }
int fdatasync(int file) { return step("fdatasync", fdatasync, file); }
int unlink(const char* path) noexcept { return step("unlink", unlink, path); }
}
