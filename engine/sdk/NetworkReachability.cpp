#include "engine/sdk/NetworkReachability.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace engine {
namespace {

constexpr std::uint32_t RouteUp = 0x0001;      // RTF_UP
constexpr std::uint32_t RouteReject = 0x0200;  // RTF_REJECT

// The first words of a line (split on blanks); `count` says how many there were, up to the array's size.
// Views into the line: the check runs when an advert reports, in play, and must not allocate.
template <std::size_t N>
struct Words {
    std::array<std::string_view, N> word{};
    std::size_t count = 0;

    explicit Words(std::string_view line) {
        std::size_t at = 0;
        while (count < N) {
            at = line.find_first_not_of(" \t\r\v\f", at);
            if (at == std::string_view::npos) {
                break;
            }
            const std::size_t end = std::min(line.find_first_of(" \t\r\v\f", at), line.size());
            word[count++] = line.substr(at, end - at);
            at = end;
        }
    }
};

bool ParseHex(std::string_view text, std::uint32_t& out) {
    if (text.empty()) {
        return false;
    }
    const char* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, out, 16);
    return parsed.ec == std::errc() && parsed.ptr == end;
}

bool Usable(std::string_view interface, std::string_view flagsText) {
    std::uint32_t flags = 0;
    return interface != "lo" && ParseHex(flagsText, flags) && (flags & RouteUp) != 0 &&
           (flags & RouteReject) == 0;
}

// Iface Destination Gateway Flags RefCnt Use Metric Mask MTU Window IRTT.
bool Ipv4DefaultRoute(std::string_view line) {
    const Words<8> words(line);
    if (words.count < 8) {
        return false;
    }
    std::uint32_t destination = 1;
    std::uint32_t mask = 1;
    return ParseHex(words.word[1], destination) && ParseHex(words.word[7], mask) && destination == 0 &&
           mask == 0 && Usable(words.word[0], words.word[3]);
}

// dest dest_len src src_len next_hop metric refcnt use flags iface.
bool Ipv6DefaultRoute(std::string_view line) {
    const Words<10> words(line);
    if (words.count < 10) {
        return false;
    }
    const bool anyDestination =
        words.word[0] == std::string_view("00000000000000000000000000000000") && words.word[1] == "00";
    return anyDestination && Usable(words.word[9], words.word[8]);
}

// Calls `visit` with each line of `text` until it returns true; whether one did.
template <class Visit>
bool AnyLine(std::string_view text, Visit visit) {
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        if (visit(line)) {
            return true;
        }
        if (end == std::string_view::npos) {
            break;
        }
        text.remove_prefix(end + 1);
    }
    return false;
}

// The same over a file, read through a buffer on the stack; a line longer than the buffer is skipped.
template <class Visit>
bool AnyLineOfFile(const char* path, Visit visit) {
    const int file = ::open(path, O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        return false;
    }
    std::array<char, 4096> buffer;
    std::size_t held = 0;
    bool skipping = false;  // inside a line that did not fit
    bool found = false;
    for (;;) {
        const ssize_t got = ::read(file, buffer.data() + held, buffer.size() - held);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        const bool ended = got <= 0;
        held += ended ? 0 : static_cast<std::size_t>(got);
        std::string_view text(buffer.data(), held);
        std::size_t end = 0;
        while (!found && (end = text.find('\n')) != std::string_view::npos) {
            found = !skipping && visit(text.substr(0, end));
            skipping = false;
            text.remove_prefix(end + 1);
        }
        if (found || ended) {
            found = found || (!skipping && !text.empty() && visit(text));
            break;
        }
        if (text.size() == buffer.size()) {
            skipping = true;  // no line end in a full buffer: drop what is held of this line
            held = 0;
            continue;
        }
        std::memmove(buffer.data(), text.data(), text.size());
        held = text.size();
    }
    ::close(file);
    return found;
}

}  // namespace

bool HasDefaultRouteIpv4(std::string_view routeTable) {
    // The first line is a header.
    const std::size_t headerEnd = routeTable.find('\n');
    if (headerEnd == std::string_view::npos) {
        return false;
    }
    return AnyLine(routeTable.substr(headerEnd + 1), Ipv4DefaultRoute);
}

bool HasDefaultRouteIpv6(std::string_view routeTable) {
    // No header.
    return AnyLine(routeTable, Ipv6DefaultRoute);
}

bool HasDefaultRouteInFiles(const char* ipv4Table, const char* ipv6Table) {
    bool header = true;
    const bool ipv4 = AnyLineOfFile(ipv4Table, [&header](std::string_view line) {
        if (header) {
            header = false;
            return false;
        }
        return Ipv4DefaultRoute(line);
    });
    return ipv4 || AnyLineOfFile(ipv6Table, Ipv6DefaultRoute);
}

bool IsInternetReachable() {
    return HasDefaultRouteInFiles("/proc/net/route", "/proc/net/ipv6_route");
}

}  // namespace engine
