// One line of input, read word by word. Whatever is not as asked for throws std::invalid_argument.
#pragma once

#include <string>
#include <string_view>

namespace tenon {

class Words {
 public:
  explicit Words(std::string_view line);

  // `what` names the argument in the error.
  std::string word(std::string_view what);
  int integer(std::string_view what, int least, int most);
  float decimal(std::string_view what, int least, int most);
  // All that is left, blanks included.
  std::string rest(std::string_view what);
  // Nothing may be left.
  void end() const;

 private:
  std::string take(std::size_t length, std::string_view what);

  std::string_view left_;
};

}  // namespace tenon
