// Holds stages to the rules, one by one and as a set.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/stage_data/stage_data.h"

namespace tenon {

// Why `stage` may not be stage `number`, or "" if it may.
std::string findStageFault(int number, const StageData& stage);

// What is wrong with a whole set of sound stages, taken together: its variety, its order and its difficulty.
std::vector<std::string> findSetFaults(const std::vector<StageData>& stages);

// Both of the above for a stage file. A fault of one stage reads "stage 17: <reason>".
std::vector<std::string> findFaults(std::string_view text);

}  // namespace tenon
