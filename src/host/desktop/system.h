// What the desktop tells about its user and its network.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/services/device.h"

namespace tenon {

// Where the save goes. It may not exist yet.
std::filesystem::path userDataFolder();
std::string systemLanguage();
// Judged by the network interfaces alone; nothing is sent.
Reachability systemReachability();
// Whether `url` is an http or https link, which the system's opener can take for nothing but a page.
bool isWebLink(std::string_view url);

}  // namespace tenon
