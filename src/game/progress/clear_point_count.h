// The progress record: stores each clear of a stage.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tenon {

void logInterstitialCount(Log& log, int count);

class ClearPointCount : public Component {
 public:
  void clearpointrecord();

 private:
  bool asksForReview() const;
  void recordFirstClear(const std::string& stagenumclear);

  int ClearPoint = 0;  // distinct stages cleared
};

}  // namespace tenon
