// The fault that ends one step of one component. The engine logs it as an error line, and the game goes on.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace tenon {

class StepError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline std::string inQuotes(std::string_view name) { return '"' + std::string{name} + '"'; }

// The name of a class without its namespace, for error lines.
template <class T>
std::string typeName() {
  const std::string_view signature = __PRETTY_FUNCTION__;
  const std::size_t start = signature.find("T = ");
  const std::string_view qualified = signature.substr(start, signature.find_first_of(";]", start) - start);
  return std::string{qualified.substr(qualified.find_last_of(": ") + 1)};
}

}  // namespace tenon
