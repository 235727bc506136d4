/*
 * Collects changed integers in memory until a commit writes them to local storage, all or none.
 * Reads look among the unsaved values first, so a new value counts at once, even if storage
 * refuses it.
 */
#include "host/web/local_store.h"

#include <emscripten/html5.h>

#include <charconv>
#include <optional>
#include <utility>
#include <vector>

#include "host/web/browser.h"

namespace tenon {
namespace {

std::string itemOf(const std::string& key) { return "tenon." + key; }

int integerOrZero(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  // The whole text must be a number: "12" gives 12, but "12x" gives 0. An empty or too large
  // number leaves the value at its initial 0.
  return std::from_chars(text.data(), end, value).ptr == end ? value : 0;
}

struct Snapshot {
  void restore() const {
    if (text) {
      browser::writeItem(item, *text);
    } else {
      browser::removeItem(item);
    }
  }

  std::string item;
  std::optional<std::string> text;
};

}  // namespace

int LocalStore::getInt(const std::string& key) const {
  if (const auto found = unsaved_.find(key); found != unsaved_.end()) return found->second;
  return integerOrZero(browser::readItem(itemOf(key)).value_or(""));
}

void LocalStore::setInt(const std::string& key, int value) {
  unsaved_[key] = value;
  changed_ = true;
}

void LocalStore::commit() {
  // The flag is cleared even if the writing then fails, so the next attempt waits for another
  // setInt.
  if (!std::exchange(changed_, false)) return;
  if (writeAllOrNone()) {
    unsaved_.clear();
  } else if (!std::exchange(warned_, true)) {
    emscripten_console_warn("Storage is blocked or full: progress lasts only as long as this page is open.");
  }
}

bool LocalStore::writeAllOrNone() const {
  std::vector<Snapshot> before;
  for (const auto& [key, value] : unsaved_) {
    const std::string item = itemOf(key);
    // Recorded before the write, so a failure puts this item back too.
    before.push_back({item, browser::readItem(item)});
    if (browser::writeItem(item, std::to_string(value))) continue;
    // Newest first, so that each old value finds the room that it had.
    for (; !before.empty(); before.pop_back()) before.back().restore();
    return false;
  }
  return true;
}

}  // namespace tenon
