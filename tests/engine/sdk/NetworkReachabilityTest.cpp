#include <gtest/gtest.h>

#include <string>

#include "engine/sdk/NetworkReachability.h"

namespace {

constexpr const char* Ipv4Header =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";

TEST(NetworkReachabilityTest, OnlyAnUpDefaultRouteOffLoopbackCounts) {
    struct Case {
        const char* rows;
        bool reachable;
    };
    const Case cases[] = {
        {"eth0\t00000000\t0102A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n", true},
        // Only the local network: no default route.
        {"eth0\t0002A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0\n", false},
        // A default route that is down, or a reject route, or on loopback.
        {"eth0\t00000000\t0102A8C0\t0002\t0\t0\t100\t00000000\t0\t0\t0\n", false},
        {"eth0\t00000000\t00000000\t0201\t0\t0\t100\t00000000\t0\t0\t0\n", false},
        {"lo\t00000000\t00000000\t0001\t0\t0\t0\t00000000\t0\t0\t0\n", false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::HasDefaultRouteIpv4(std::string(Ipv4Header) + c.rows), c.reachable) << c.rows;
    }
    // The header alone never counts, even though it has the right number of words.
    EXPECT_FALSE(engine::HasDefaultRouteIpv4("00000000 x x 0001 0 0 0 00000000 0 0 0\n"));
}

TEST(NetworkReachabilityTest, Ipv6NeedsAnyDestinationUpAndNotTheUnreachableRoute) {
    const std::string any = "00000000000000000000000000000000 00 00000000000000000000000000000000 00 ";
    struct Case {
        std::string table;
        bool reachable;
    };
    const Case cases[] = {
        {any + "fe800000000000000000000000000001 00000400 00000001 00000000 00000003 wlan0\n", true},
        // The kernel's "no route" entry: on lo, with the reject flag.
        {any + "00000000000000000000000000000000 ffffffff 00000001 00000000 00200200 lo\n", false},
        {"fe800000000000000000000000000000 40 00000000000000000000000000000000 00 "
         "00000000000000000000000000000000 00000100 00000001 00000000 00000001 wlan0\n",
         false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::HasDefaultRouteIpv6(c.table), c.reachable) << c.table;
    }
}

}  // namespace
