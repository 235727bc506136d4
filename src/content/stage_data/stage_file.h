// A text of numbered stages, as docs/stages.md describes it. A stage is parsed only when it is asked for.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "content/stage_data/stage_data.h"

namespace tenon {

// Reads "stage 17: <reason>".
class StageError : public std::runtime_error {
 public:
  StageError(int number, const std::string& reason);
};

// Every member throws StageError for a stage that is missing or damaged.
class StageFile {
 public:
  // `text` must outlive the object.
  explicit StageFile(std::string_view text);

  int size() const { return static_cast<int>(sections_.size()); }
  bool has(int number) const { return sections_.contains(number); }
  // The stage as it is written, without the blank lines after it.
  std::string_view text(int number) const;
  StageData stage(int number) const;

 private:
  std::map<int, std::string_view> sections_;
};

}  // namespace tenon
