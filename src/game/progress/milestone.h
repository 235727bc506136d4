// The stage analytics event, which tells that a persisted key has just been set for the first time.
#pragma once

#include "engine/services/services.h"
#include "game/common/keys.h"

namespace tenon {

inline void reportMilestone(const Services& services, const std::string& key) {
  if (services.store.getInt(kAnalyticsSwitchKey) == 1) services.analytics.logSelectContent("StageClearAndroid110", key);
}

}  // namespace tenon
