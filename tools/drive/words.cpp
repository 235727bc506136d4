/*
 * Splits one line into arguments from left to right. The constructor rejects a line that is not
 * text; each read then goes through take, which cuts a piece off the front and trims the
 * remainder. What is left is a view into the caller's line, which must outlive the object.
 */
#include "drive/words.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/step_error.h"

namespace tenon {
namespace {

constexpr std::string_view kBlanks = " \t\r";

std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

bool isText(std::string_view line) {
  try {
    // With its default error handler, dump throws on text that is not UTF-8.
    nlohmann::json(line).dump();
  } catch (const nlohmann::json::type_error&) {
    return false;
  }
  // NUL is valid UTF-8, so it needs a test of its own.
  return line.find('\0') == std::string_view::npos;
}

template <class Number>
Number numberIn(const std::string& word, std::string_view what, int least, int most) {
  Number number{};
  const char* const last = word.data() + word.size();
  const auto [stop, error] = std::from_chars(word.data(), last, number);
  // The whole word must be used up, so "12x" fails. NaN fails the comparisons and so is refused
  // too.
  if (error == std::errc{} && stop == last && number >= least && number <= most) return number;
  throw std::invalid_argument(std::string{what} + " must be a " + (std::is_integral_v<Number> ? "whole " : "") +
                              "number from " + std::to_string(least) + " to " + std::to_string(most));
}

}  // namespace

Words::Words(std::string_view line) : left_(trimmed(line)) {
  if (!isText(line)) throw std::invalid_argument("The line is not UTF-8 text");
}

// For the last word the search gives npos, and take then cuts off all that is left.
std::string Words::word(std::string_view what) { return take(left_.find_first_of(kBlanks), what); }

int Words::integer(std::string_view what, int least, int most) { return numberIn<int>(word(what), what, least, most); }

float Words::decimal(std::string_view what, int least, int most) {
  return static_cast<float>(numberIn<double>(word(what), what, least, most));
}

std::string Words::rest(std::string_view what) { return take(left_.size(), what); }

void Words::end() const {
  if (!left_.empty()) throw std::invalid_argument("Unexpected " + inQuotes(left_));
}

std::string Words::take(std::size_t length, std::string_view what) {
  if (left_.empty()) throw std::invalid_argument("Missing " + std::string{what});
  std::string taken{left_.substr(0, length)};
  left_ = trimmed(left_.substr(taken.size()));
  return taken;
}

}  // namespace tenon
