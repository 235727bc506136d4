#include "host/native/analytics_file.h"

#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>

namespace tenon {

void AnalyticsFile::logSelectContent(const std::string& contentType, const std::string& itemId) {
  const nlohmann::ordered_json event{
      {"time", std::time(nullptr)}, {"event", "select-content"}, {"contentType", contentType}, {"itemId", itemId}};
  // One write for the whole line, so that the lines of two running copies do not mix.
  std::ofstream(path_, std::ios::app) << event.dump() + '\n';
}

}  // namespace tenon
