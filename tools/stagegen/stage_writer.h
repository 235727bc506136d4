// Writes a stage in the form that StageFile reads.
#pragma once

#include <string>
#include <string_view>

#include "content/stage_data/stage_data.h"

namespace tenon {

// The text does not end in a line break.
std::string writeStage(int number, std::string_view name, const StageData& stage);

}  // namespace tenon
