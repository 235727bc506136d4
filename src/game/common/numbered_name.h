// Families of names such as "Stage12" or "panel3obj": a stem, a number from 1 and an ending.
#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

namespace tenon {

struct NumberedName {
  std::string_view stem;
  int last;
  std::string_view ending;

  std::string operator()(int number) const { return std::string{stem}.append(std::to_string(number)).append(ending); }

  // The number of the member that `name` equals, character for character.
  std::optional<int> numberOf(std::string_view name) const {
    if (!name.starts_with(stem)) return std::nullopt;
    int number = 0;
    std::from_chars(name.data() + stem.size(), name.data() + name.size(), number);
    if (number < 1 || number > last || name != (*this)(number)) return std::nullopt;
    return number;
  }
};

}  // namespace tenon
