// One value for each type that asks for one, made on first use.
#pragma once

#include <memory>
#include <vector>

namespace tenon {

class TypeSlots {
 public:
  template <class T>
  T& get() {
    static const std::size_t index = slotCount++;
    if (index >= slots_.size()) slots_.resize(index + 1);
    if (!slots_[index]) slots_[index] = std::make_shared<T>();
    return *static_cast<T*>(slots_[index].get());
  }

 private:
  static inline std::size_t slotCount = 0;

  std::vector<std::shared_ptr<void>> slots_;
};

}  // namespace tenon
