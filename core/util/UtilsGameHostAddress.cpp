// Host look-up: the first IPv4 address of a host name.
#include "core/util/UtilsGame.h"

#include "core/log/LoggerHelper.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <memory>
#include <netdb.h>
#include <stdexcept>
#include <sys/socket.h>

namespace kt {

namespace {
struct AddrInfoFree {
    void operator()(addrinfo* a) const { freeaddrinfo(a); }
};

// The first IPv4 address of the host, none when it has none; fails when resolution fails.
Expected<std::optional<in_addr>> firstIPv4(const std::string& hostName) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* raw = nullptr;
    const int rc = getaddrinfo(hostName.c_str(), nullptr, &hints, &raw);
    if (rc != 0) {
        return fail(ErrorKind::Network, rc == EAI_SYSTEM ? std::strerror(errno) : gai_strerror(rc));
    }
    std::unique_ptr<addrinfo, AddrInfoFree> list(raw);
    for (addrinfo* a = list.get(); a; a = a->ai_next) {
        if (a->ai_family == AF_INET && a->ai_addr) {
            return std::optional<in_addr>(reinterpret_cast<const sockaddr_in*>(a->ai_addr)->sin_addr);
        }
    }
    return std::optional<in_addr>();
}
} // namespace

std::optional<std::string> UtilsGame::GetIPAddressString(const std::string& hostName) {
    Expected<std::optional<in_addr>> a = firstIPv4(hostName);
    if (!a) {
        LoggerHelper::Error("dns host:" + hostName + " error:" + a.error().message, true);
        return std::nullopt;
    }
    if (!*a) {
        return std::nullopt;
    }
    char text[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &**a, text, sizeof text);
    return std::string(text);
}

std::optional<std::array<uint8_t, 4>> UtilsGame::GetIPAddress(const std::string& hostName) {
    Expected<std::optional<in_addr>> a = firstIPv4(hostName);
    if (!a) {
        throw std::runtime_error(a.error().message);
    }
    if (!*a) {
        return std::nullopt;
    }
    std::array<uint8_t, 4> out{};
    std::memcpy(out.data(), &(*a)->s_addr, 4); // network order: the first byte is the first number
    return out;
}

} // namespace kt
