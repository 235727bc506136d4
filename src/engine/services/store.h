// The persistent store of integers.
#pragma once

#include <string>

namespace tenon {

class Store {
 public:
  virtual ~Store() = default;

  // The value under `key`; 0 if it was never written.
  virtual int getInt(const std::string& key) const = 0;
  virtual void setInt(const std::string& key, int value) = 0;

  // Called at the end of every frame: makes what the frame wrote last, all of it or none. Cheap when nothing changed.
  virtual void commit() = 0;
};

}  // namespace tenon
