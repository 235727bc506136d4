// The licence of the embedded typeface, which has to travel with every copy of it.
#pragma once

#include <string_view>

namespace tenon {

std::string_view fontLicence();

}  // namespace tenon
