// The services of the outside world, as a host fills them in. They outlive the world that uses them.
#pragma once

#include "engine/services/ads.h"
#include "engine/services/analytics.h"
#include "engine/services/audio.h"
#include "engine/services/device.h"
#include "engine/services/log.h"
#include "engine/services/store.h"

namespace tenon {

struct Services {
  Store& store;
  Audio& audio;
  Device& device;
  Log& log;
  Analytics& analytics;
  Ads& ads;
};

}  // namespace tenon
