// Every stage, cleared by pointer alone.
#include <gmock/gmock.h>

#include "game/ads/ad_manager.h"
#include "game/common/keys.h"
#include "support/play.h"
#include "support/stage_player.h"

namespace tenon {
namespace {

// Phones, tall phones (one of them at a resolution that shrinks the board) and tablets.
const std::array<DeviceSettings, 7> kDevices{{
    {.screen = {320, 568}},
    {.screen = {375, 667}, .platform = Platform::kIos},
    {.screen = {450, 800}},
    {.screen = {360, 840}, .platform = Platform::kAndroid},
    {.screen = {375, 812}, .resolution = glm::ivec2{1125, 2436}},
    {.screen = {768, 1024}},
    {.screen = {1180, 820}},
}};

class AllStages : public testing::TestWithParam<int> {};

TEST_P(AllStages, AreClearedByPointer) {
  HeadlessGame game{kDevices[GetParam()]};
  for (int stage = GetParam() + 1; stage <= kStageCount; stage += kDevices.size()) {
    ASSERT_TRUE(game.load(kStageScene(stage)));
    // As a tile or Next would; on a small screen it covers the strip that scrolls the tray.
    Admanager::in(game.world()).hidebannersyoki();
    StagePlayer{game}.solve();
    EXPECT_TRUE(isCleared(game.store(), stage)) << "stage " << stage;
    if (canTap(game, "androidreview.ReviewNo")) tapButton(game, "androidreview.ReviewNo");
  }
  EXPECT_THAT(eventsOf(game, Event::Kind::kError), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Screens, AllStages, testing::Range<int>(0, kDevices.size()));

}  // namespace
}  // namespace tenon
