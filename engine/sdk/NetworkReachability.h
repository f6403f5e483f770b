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

}  // namespace engine
