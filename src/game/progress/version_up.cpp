#include "game/progress/version_up.h"

#include <array>

#include "game/common/keys.h"

namespace tenon {
namespace {

struct MovedStage {
  int from;
  int to;
};

constexpr std::array<MovedStage, 3> kMovedStages{{{5, 117}, {6, 118}, {7, 119}}};

}  // namespace

void versionup::firstFrame() {
  // A second run would take away the clears of today's stages 5 to 7.
  if (store().getInt(kMigratedKey) != 0) return;
  for (const MovedStage& stage : kMovedStages) {
    if (!isCleared(store(), stage.from)) continue;
    store().setInt(kStageClearKey(stage.to), 1);
    store().setInt(kStageClearKey(stage.from), 0);
  }
  store().setInt(kMigratedKey, 1);
}

}  // namespace tenon
