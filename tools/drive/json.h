// JSON as tenon-drive writes it: fields in the order given, and numbers in the game's own single precision.
#pragma once

#include <nlohmann/json.hpp>

namespace tenon {

using Json =
    nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

}  // namespace tenon
