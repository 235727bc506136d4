// The store in the browser's local storage: one item for each key. What the browser refuses to keep is remembered for
// this visit, and offered again with the next change.
#pragma once

#include <map>
#include <string>

#include "engine/services/store.h"

namespace tenon {

class LocalStore : public Store {
 public:
  // An item that holds no integer counts as never written.
  [[nodiscard]] int getInt(const std::string& key) const override;
  void setInt(const std::string& key, int value) override;
  void commit() override;

 private:
  [[nodiscard]] bool writeAllOrNone() const;

  // Nothing else is cached, so a second tab never writes back stale progress.
  std::map<std::string, int> unsaved_;
  bool changed_ = false;
  bool warned_ = false;
};

}  // namespace tenon
