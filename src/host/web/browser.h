// What the game asks of the browser beyond emscripten's own headers. browser.js has the other half.
#pragma once

#include <optional>
#include <string>

namespace tenon::browser {

// Local storage. While it is blocked, nothing is found; while it is blocked or full, writing fails.
std::optional<std::string> readItem(const std::string& name);
bool writeItem(const std::string& name, const std::string& text);
void removeItem(const std::string& name);

// "Android", "iOS" or "".
std::string system();
std::string model();
std::string language();
bool online();
bool onCarrierData();
void openUrl(const std::string& url);

bool audioRuns();

}  // namespace tenon::browser
