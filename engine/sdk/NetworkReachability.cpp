/*
 * Decides whether the machine has a usable default route by reading the kernel's routing tables as
 * text. The two parsers take the table's contents as an argument, so they can be run on any text,
 * and IsInternetReachable feeds them the live files. A route shows that packets have a way out,
 * not that a server answers.
 */
#include "engine/sdk/NetworkReachability.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace engine {
namespace {

constexpr std::uint32_t RouteUp = 0x0001;      // RTF_UP
constexpr std::uint32_t RouteReject = 0x0200;  // RTF_REJECT

std::vector<std::string> Words(const std::string& line) {
    std::istringstream stream(line);
    return {std::istream_iterator<std::string>(stream), std::istream_iterator<std::string>()};
}

// The whole text must be hexadecimal: "0003" gives 3, while "00G0" stops after two digits and
// fails. stoul throws on empty or oversized input, which is caught and also gives false. `out` may
// have been written even when the result is false.
bool ParseHex(const std::string& text, std::uint32_t& out) {
    try {
        std::size_t used = 0;
        const unsigned long value = std::stoul(text, &used, 16);
        out = static_cast<std::uint32_t>(value);
        return used == text.size();
    } catch (...) {
        return false;
    }
}

// Flags 0003 pass because the up bit is set and the reject bit is not; 0201 has both and fails.
bool Usable(const std::string& interface, const std::string& flagsText) {
    std::uint32_t flags = 0;
    return interface != "lo" && ParseHex(flagsText, flags) && (flags & RouteUp) != 0 &&
           (flags & RouteReject) == 0;
}

// A file that cannot be opened gives an empty string, which the parsers treat as a table without
// routes.
std::string ReadFile(const char* path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace

bool HasDefaultRouteIpv4(std::string_view routeTable) {
    // Iface Destination Gateway Flags RefCnt Use Metric Mask MTU Window IRTT; the first line is a header.
    std::istringstream lines{std::string(routeTable)};
    std::string line;
    bool header = true;
    while (std::getline(lines, line)) {
        if (header) {
            header = false;
            continue;
        }
        const std::vector<std::string> words = Words(line);
        // The mask is the eighth word, so a shorter line cannot be checked.
        if (words.size() < 8) {
            continue;
        }
        std::uint32_t destination = 1;
        std::uint32_t mask = 1;
        // A default route matches every address, so both destination and mask must be zero. Zero
        // reads the same in either byte order, so the table's address format needs no conversion.
        if (ParseHex(words[1], destination) && ParseHex(words[7], mask) && destination == 0 && mask == 0 &&
            Usable(words[0], words[3])) {
            return true;
        }
    }
    return false;
}

bool HasDefaultRouteIpv6(std::string_view routeTable) {
    // dest dest_len src src_len next_hop metric refcnt use flags iface; no header.
    std::istringstream lines{std::string(routeTable)};
    std::string line;
    while (std::getline(lines, line)) {
        const std::vector<std::string> words = Words(line);
        if (words.size() < 10) {
            continue;
        }
        // The address is compared as text: 32 zero digits with a prefix length of 00 is the IPv6
        // default route.
        const bool anyDestination = words[0] == std::string(32, '0') && words[1] == "00";
        if (anyDestination && Usable(words[9], words[8])) {
            return true;
        }
    }
    return false;
}

bool IsInternetReachable() {
    // The IPv6 table is read only when the IPv4 one has no usable default route.
    return HasDefaultRouteIpv4(ReadFile("/proc/net/route")) ||
           HasDefaultRouteIpv6(ReadFile("/proc/net/ipv6_route"));
}

}  // namespace engine
