// What the search last found for the dragged panel.
#pragma once

#include <string_view>

namespace tenon {

enum class SearchResult { kNone, kWholeFit, kPartialFit, kNoFit };

constexpr std::string_view nameOf(SearchResult result) {
  switch (result) {
    case SearchResult::kWholeFit:
      return "pattern1";
    case SearchResult::kPartialFit:
      return "pattern2";
    case SearchResult::kNoFit:
      return "pattern3";
    case SearchResult::kNone:
      break;
  }
  return "";
}

}  // namespace tenon
