/*
 * Asks the environment, SDL and the network interfaces about the user's data folder, language and
 * connection, and falls back to a default where they give no answer. It also decides which links
 * count as web links. Nothing is kept between calls.
 */
#include "host/desktop/system.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <algorithm>
#include <cctype>
#include <memory>

#include "host/desktop/sdl_owner.h"

namespace tenon {
namespace {

// Mobile broadband interfaces have names such as wwan0.
constexpr std::string_view kMobileInterfacePrefix = "ww";

std::filesystem::path folderNamedBy(const char* variable) {
  const char* value = SDL_getenv(variable);
  return value ? value : "";
}

bool leadsOutside(const ifaddrs& interface) {
  // Keeping the loopback bit in the mask lets one comparison demand that the interface is up and
  // running and also that it is not loopback.
  const unsigned state = interface.ifa_flags & (IFF_UP | IFF_RUNNING | IFF_LOOPBACK);
  if (state != (IFF_UP | IFF_RUNNING) || !interface.ifa_addr) return false;
  if (interface.ifa_addr->sa_family != AF_INET6) return interface.ifa_addr->sa_family == AF_INET;
  // Every interface gives itself a link-local address, connected or not.
  return !IN6_IS_ADDR_LINKLOCAL(&reinterpret_cast<const sockaddr_in6*>(interface.ifa_addr)->sin6_addr);
}

}  // namespace

// SDL_GetPrefPath names no folder when it cannot make it, but the store needs one to try again.
std::filesystem::path userDataFolder() {
  const std::filesystem::path data = folderNamedBy("XDG_DATA_HOME");
  // An unset variable gives an empty path, which is not absolute, so it is passed over just like a
  // relative one. With HOME at /home/user the result is /home/user/.local/share/tenon.
  return (data.is_absolute() ? data : folderNamedBy("HOME") / ".local/share") / "tenon";
}

std::string systemLanguage() {
  // SDL allocates the whole list as one block, so freeing its start frees it all. Only the first
  // choice is used: "de" with the country "AT" gives "de-AT".
  const SdlOwner<SDL_Locale, SDL_free> first(SDL_GetPreferredLocales());
  if (!first || !first->language) return "en";
  return first->country ? std::string(first->language) + '-' + first->country : first->language;
}

Reachability systemReachability() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return Reachability::kNotReachable;
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, freeifaddrs);

  Reachability found = Reachability::kNotReachable;
  for (const ifaddrs* interface = first; interface; interface = interface->ifa_next) {
    if (!leadsOutside(*interface)) continue;
    // One interface that is not mobile settles the answer. A mobile one is only noted, because a
    // later entry may still be a local network.
    if (!std::string_view(interface->ifa_name).starts_with(kMobileInterfacePrefix)) return Reachability::kLocalNetwork;
    found = Reachability::kCarrierData;
  }
  return found;
}

bool isWebLink(std::string_view url) {
  // Spaces and control characters fail the test. The letter is taken as unsigned because isgraph
  // is undefined for negative values other than EOF.
  const auto isVisible = [](unsigned char letter) { return std::isgraph(letter) != 0; };
  return (url.starts_with("http://") || url.starts_with("https://")) && std::all_of(url.begin(), url.end(), isVisible);
}

}  // namespace tenon
