#pragma once

#include <string_view>

namespace engine {

// Whether the routing tables name a usable default route: up, not a reject route, not on the loopback
// interface. The texts are /proc/net/route and /proc/net/ipv6_route.
bool HasDefaultRouteIpv4(std::string_view routeTable);
bool HasDefaultRouteIpv6(std::string_view routeTable);

// True when the device has a route to the internet over IPv4 or IPv6, read from the kernel's routing
// tables at the moment of the call. Reading /proc never blocks and sends nothing.
bool IsInternetReachable();
// The same from the two tables' files (a file that cannot be read has no route). Read through a buffer
// on the stack: adverts report in play, and the check must not allocate.
bool HasDefaultRouteInFiles(const char* ipv4Table, const char* ipv6Table);

}  // namespace engine
