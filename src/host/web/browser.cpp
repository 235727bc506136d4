/*
 * Wraps the C functions of the page's script in functions that take and return std::string, so
 * that callers neither pass raw pointers nor free memory.
 */
#include "host/web/browser.h"

#include <cstdlib>
#include <memory>

// A text that one of these returns is the caller's to free.
extern "C" {
char* browserReadItem(const char* name);
bool browserWriteItem(const char* name, const char* text);
void browserRemoveItem(const char* name);
char* browserSystem();
char* browserModel();
char* browserLanguage();
bool browserOnline();
bool browserOnCarrierData();
void browserOpenUrl(const char* url);
bool browserAudioRuns();
}

namespace tenon::browser {
namespace {

// The temporary pointer lives until the end of the full expression, so the text is copied into the
// result before it is freed. It must not be null, from which no std::string can be built.
std::string take(char* text) { return std::unique_ptr<char, decltype(&std::free)>(text, std::free).get(); }

}  // namespace

std::optional<std::string> readItem(const std::string& name) {
  // Null means that there is no item; an item with an empty text is still found.
  if (char* text = browserReadItem(name.c_str())) return take(text);
  return std::nullopt;
}

bool writeItem(const std::string& name, const std::string& text) {
  return browserWriteItem(name.c_str(), text.c_str());
}

void removeItem(const std::string& name) { browserRemoveItem(name.c_str()); }

std::string system() { return take(browserSystem()); }
std::string model() { return take(browserModel()); }
std::string language() { return take(browserLanguage()); }
bool online() { return browserOnline(); }
bool onCarrierData() { return browserOnCarrierData(); }
void openUrl(const std::string& url) { browserOpenUrl(url.c_str()); }

bool audioRuns() { return browserAudioRuns(); }

}  // namespace tenon::browser
