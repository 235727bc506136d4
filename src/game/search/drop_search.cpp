#include "game/search/drop_search.h"

#include <utility>

namespace tenon {
namespace {

// Along any one axis, from one call to the next. A slower drag starts no search.
constexpr float kLeastMove = 0.01f;

}  // namespace

void DropSearch::childcount(const Panel& picked) {
  geometry.childcount(picked);
  partial.pattern2selectnum = 0;
}

SearchResult DropSearch::arraysort() {
  const Vec3 num1posbefore = std::exchange(num1pos, geometry.num1().position());
  const bool arraymove = glm::any(glm::greaterThan(glm::abs(num1pos - num1posbefore), Vec3{kLeastMove}));
  if (!arraymove) return SearchResult::kNone;

  partial.restart();
  const SearchResult found = whole.run() ? SearchResult::kWholeFit : partial.pattern2();
  if (found != SearchResult::kNone) buttonupstyle = found;
  return found;
}

}  // namespace tenon
