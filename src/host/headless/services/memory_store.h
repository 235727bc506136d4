// A store that lasts only as long as it does itself, and touches no file.
#pragma once

#include <map>

#include "engine/services/store.h"

namespace tenon {

class MemoryStore : public Store {
 public:
  int getInt(const std::string& key) const override {
    const auto found = values_.find(key);
    return found == values_.end() ? 0 : found->second;
  }
  void setInt(const std::string& key, int value) override { values_[key] = value; }
  void commit() override {}

  // Every key that was ever written.
  const std::map<std::string, int>& values() const { return values_; }

 private:
  std::map<std::string, int> values_;
};

}  // namespace tenon
