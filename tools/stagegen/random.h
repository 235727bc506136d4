// Random choices that are the same with every compiler. The standard fixes its engines, but not its distributions
// or its shuffle.
#pragma once

#include <random>
#include <utility>
#include <vector>

namespace tenon {

class Random {
 public:
  explicit Random(int seed) : engine_(seed) {}

  int below(size_t limit) { return static_cast<int>(engine_() % limit); }

  template <typename T>
  void shuffle(std::vector<T>& items) {
    for (size_t left = items.size(); left > 1; --left) std::swap(items[left - 1], items[below(left)]);
  }

 private:
  std::mt19937 engine_;
};

}  // namespace tenon
