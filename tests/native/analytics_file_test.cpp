/*
 * Logs one event from each of two AnalyticsFile objects on the same folder, then reads the file
 * back as JSON, one event a line.
 */
#include "host/native/analytics_file.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "temporary_folder.h"

namespace tenon {
namespace {

TEST(AnalyticsFile, AppendsOneLineOfJsonAnEventFromRunToRun) {
  const TemporaryFolder folder;
  AnalyticsFile(folder.path()).logSelectContent("Clear", "stage1clear");
  AnalyticsFile(folder.path()).logSelectContent("Clear", "a \"quoted\"\nitem");

  std::vector<std::string> items;
  std::ifstream file(folder.path() / AnalyticsFile::kFileName);
  // The second item holds a newline; unescaped, it would split the event and parse would throw.
  for (std::string line; std::getline(file, line);) {
    const auto event = nlohmann::json::parse(line);
    EXPECT_EQ(event.at("contentType"), "Clear");
    items.push_back(event.at("itemId"));
  }
  EXPECT_THAT(items, testing::ElementsAre("stage1clear", "a \"quoted\"\nitem"));
}

}  // namespace
}  // namespace tenon
