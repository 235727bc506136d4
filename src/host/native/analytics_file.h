// Analytics as lines of JSON, appended to a file beside the save. Nothing leaves the device.
#pragma once

#include <filesystem>

#include "engine/services/analytics.h"

namespace tenon {

class AnalyticsFile final : public Analytics {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";

  explicit AnalyticsFile(const std::filesystem::path& saveFolder) : path_(saveFolder / kFileName) {}

  // An event is dropped while the folder cannot be written; the store has already said so.
  void logSelectContent(const std::string& contentType, const std::string& itemId) override;

 private:
  std::filesystem::path path_;
};

}  // namespace tenon
