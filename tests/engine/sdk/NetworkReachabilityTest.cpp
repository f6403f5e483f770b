#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/sdk/NetworkReachability.h"
#include "support/TempDir.h"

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

// The tables read from files through a fixed buffer: a route found however far down the file, across the
// buffer's edges, on a last line without a line end; a line too long for the buffer is skipped whole (its
// tail never read as a line of its own); a missing file has no route.
TEST(NetworkReachabilityTest, TheTableFilesAreReadWhateverTheirLengthAndLineEnds) {
    testing_support::TempDir dir;
    const std::string local = "eth0\t0002A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0\n";
    const std::string route = "eth0\t00000000\t0102A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0";
    std::string many;
    while (many.size() < 20000) {
        many += local;
    }
    const std::string noIpv6 = (dir.Path() / "absent").string();
    const struct {
        const char* what;
        std::string ipv4;
        bool reachable;
    } cases[] = {
        {"a route after many lines", Ipv4Header + many + route + "\n", true},
        {"a last line without its line end", Ipv4Header + many + route, true},
        {"only local routes", Ipv4Header + many, false},
        {"a route as the tail of a line too long to read",
         Ipv4Header + std::string(5000, 'x') + " " + route + "\n", false},
        {"a route after a line too long to read", Ipv4Header + std::string(9000, 'x') + "\n" + route + "\n",
         true},
        {"a route in the header's place", route + "\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file = (dir.Path() / "route").string();
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.ipv4;
        EXPECT_EQ(engine::HasDefaultRouteInFiles(file.c_str(), noIpv6.c_str()), c.reachable);
        EXPECT_EQ(engine::HasDefaultRouteIpv4(c.ipv4), c.reachable) << "the text and the file agree";
    }
    const std::string ipv6 = (dir.Path() / "ipv6_route").string();
    std::ofstream(ipv6) << "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
                           "fe800000000000000000000000000001 00000400 00000001 00000000 00000003 wlan0\n";
    EXPECT_TRUE(engine::HasDefaultRouteInFiles(noIpv6.c_str(), ipv6.c_str())) << "IPv6 alone";
    EXPECT_FALSE(engine::HasDefaultRouteInFiles(noIpv6.c_str(), noIpv6.c_str()));
}

}  // namespace
