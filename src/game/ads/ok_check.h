// Sets the analytics switch by whether the device is online. Once stage 1 is cleared the switch stays as it is.
#pragma once

#include "engine/scene/component.h"
#include "game/common/keys.h"

namespace tenon {

class OkCheck : public Component {
 public:
  void firstFrame() override {
    if (store().getInt(kStageClearKey(1)) != 0) return;
    const bool online = device().online();
    store().setInt(kAnalyticsSwitchKey, online ? 1 : 0);
    if (online) log().message("チェック");
  }
};

}  // namespace tenon
