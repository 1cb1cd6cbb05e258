/*
 * Checks hosts, ports and web addresses, and builds request addresses through libcurl's URL
 * parser. The checks answer with a reason text, or with nothing when the input passes. serverUrl
 * and withQuery run them first and turn a reason into a Refused error, so a caller gets either a
 * finished address or the cause. No state is kept between calls: each call makes its own parser
 * handle, and the owning wrappers free handles and libcurl's strings on early returns too.
 */
#include "net/ServerAddress.h"

#include <arpa/inet.h>
#include <charconv>
#include <curl/curl.h>
#include <fmt/format.h>
#include <memory>

namespace kt {

namespace {

struct UrlDeleter {
    void operator()(CURLU* u) const { curl_url_cleanup(u); }
};
using UrlHandle = std::unique_ptr<CURLU, UrlDeleter>;

struct TextDeleter {
    void operator()(char* p) const { curl_free(p); }
};
using CurlText = std::unique_ptr<char, TextDeleter>;

// The limits of a DNS name in text form: 253 characters for the whole name, 63 for each part
// between dots.
constexpr size_t MAX_HOST_LENGTH = 253;
constexpr size_t MAX_LABEL_LENGTH = 63;

// inet_pton takes only four plain decimal parts, so a shorthand such as "127.1" is no match here.
bool isIpv4(const std::string& s) {
    in_addr a{};
    return inet_pton(AF_INET, s.c_str(), &a) == 1;
}

// inet_pton knows no brackets, so a caller has to strip them first.
bool isIpv6(const std::string& s) {
    in6_addr a{};
    return inet_pton(AF_INET6, s.c_str(), &a) == 1;
}

// The empty text needs its own test: with nothing to search, find_first_not_of also answers npos.
bool allDigits(std::string_view s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

// A host as the URL parser wants it: IPv6 literals in brackets.
std::string urlHost(std::string_view host) {
    // front() has a character to read here, because a ':' was found first.
    if (host.find(':') != std::string_view::npos && host.front() != '[') {
        return "[" + std::string(host) + "]";
    }
    return std::string(host);
}

Expected<std::string> urlOf(CURLU* u) {
    char* raw = nullptr;
    CURLUcode rc = curl_url_get(u, CURLUPART_URL, &raw, 0);
    // Wrapped before the result is tested, so the text is freed on both paths; raw is still null
    // if the call failed.
    CurlText text(raw);
    if (rc != CURLUE_OK || !text) {
        return fail(ErrorKind::Refused, fmt::format("no address could be built: {}", curl_url_strerror(rc)));
    }
    return std::string(text.get());
}

Expected<UrlHandle> parsed(std::string_view url) {
    UrlHandle u(curl_url());
    if (!u) {
        return fail(ErrorKind::Internal, "out of memory");
    }
    // The copy supplies the terminating zero that a string_view may lack. The flag lets schemes
    // libcurl does not support parse too, so webUrlProblem can refuse them with its own reason.
    CURLUcode rc = curl_url_set(u.get(), CURLUPART_URL, std::string(url).c_str(), CURLU_NON_SUPPORT_SCHEME);
    if (rc != CURLUE_OK) {
        return fail(ErrorKind::Refused, fmt::format("not an address: {}", curl_url_strerror(rc)));
    }
    return u;
}

} // namespace

std::optional<std::string> ServerAddress::hostProblem(std::string_view host) {
    if (host.empty()) {
        return "the host is empty";
    }
    // The 2 leaves room for the brackets of an IPv6 literal; a plain name is measured again below
    // without it.
    if (host.size() > MAX_HOST_LENGTH + 2) {
        return "the host is too long";
    }
    if (host.front() == '[') {
        // A lone "[" fails the test of the last character, so substr runs only with at least two
        // characters. "[]" yields an empty literal, which isIpv6 refuses.
        if (host.back() != ']' || !isIpv6(std::string(host.substr(1, host.size() - 2)))) {
            return "the host is not an IPv6 literal";
        }
        return std::nullopt;
    }
    if (host.find(':') != std::string_view::npos) {
        // Either a bare IPv6 literal or a host with a port glued on.
        if (!isIpv6(std::string(host))) {
            return "the host carries a port or is no IPv6 literal";
        }
        return std::nullopt;
    }
    if (host.size() > MAX_HOST_LENGTH) {
        return "the host is too long";
    }
    if (host.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.-") !=
        std::string_view::npos) {
        return "the host holds characters of no host name (a path, a query or a user part)";
    }
    std::string_view last;
    size_t start = 0;
    // Takes the name apart at its dots. "a..b" gives an empty middle part and "a.b." an empty last
    // one, so both are refused, a trailing dot included.
    for (;;) {
        size_t dot = host.find('.', start);
        std::string_view label =
            host.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        if (label.empty() || label.size() > MAX_LABEL_LENGTH || label.front() == '-' || label.back() == '-') {
            return "the host is not a well-formed host name";
        }
        last = label;
        if (dot == std::string_view::npos) {
            break;
        }
        start = dot + 1;
    }
    // No top-level name is numeric: a numeric last part is an IPv4 literal, in its one plain form
    // (the parser's shorthands such as "0x7f.1" or "127.1" would name other hosts than they seem to).
    if (allDigits(last) && !isIpv4(std::string(host))) {
        return "the host is not a well-formed IPv4 literal";
    }
    return std::nullopt;
}

std::optional<std::string> ServerAddress::portProblem(std::string_view port) {
    // Five digits at most keep the value within 99999, so from_chars cannot overflow and its
    // result needs no test. Leading zeros pass: "00080" is port 80.
    if (!allDigits(port) || port.size() > 5) {
        return "the port is not a number";
    }
    uint32_t value = 0;
    std::from_chars(port.data(), port.data() + port.size(), value);
    if (value < 1 || value > 65535) {
        return "the port is not within 1-65535";
    }
    return std::nullopt;
}

std::optional<std::string> ServerAddress::webUrlProblem(std::string_view url) {
    auto u = parsed(url);
    if (!u) {
        return u.error().message;
    }
    char* raw = nullptr;
    // The result code is not needed: a failure leaves raw null, which the test of scheme catches.
    curl_url_get(u->get(), CURLUPART_SCHEME, &raw, 0);
    CurlText scheme(raw);
    raw = nullptr;
    if (!scheme || (std::string_view(scheme.get()) != "https" && std::string_view(scheme.get()) != "http")) {
        return "not a web address";
    }
    // Success is the bad case here, since the parser reports an error when the address has no user
    // part.
    if (curl_url_get(u->get(), CURLUPART_USER, &raw, 0) == CURLUE_OK) {
        curl_free(raw);
        return "the address carries a user part";
    }
    raw = nullptr;
    if (curl_url_get(u->get(), CURLUPART_HOST, &raw, 0) != CURLUE_OK) {
        return "the address has no host";
    }
    CurlText host(raw);
    // The parser returns an IPv6 host in its brackets, a form hostProblem accepts.
    if (auto why = hostProblem(host.get())) {
        return why;
    }
    return std::nullopt;
}

Expected<std::string> ServerAddress::serverUrl(bool secure, std::string_view host, std::string_view port,
                                               std::string_view path) {
    if (auto why = hostProblem(host)) {
        return fail(ErrorKind::Refused, *why);
    }
    if (auto why = portProblem(port)) {
        return fail(ErrorKind::Refused, *why);
    }
    UrlHandle u(curl_url());
    if (!u) {
        return fail(ErrorKind::Internal, "out of memory");
    }
    const std::string h = urlHost(host);
    const std::string p(port);
    const std::string at(path);
    if (curl_url_set(u.get(), CURLUPART_SCHEME, secure ? "https" : "http", 0) != CURLUE_OK ||
        curl_url_set(u.get(), CURLUPART_HOST, h.c_str(), 0) != CURLUE_OK ||
        curl_url_set(u.get(), CURLUPART_PORT, p.c_str(), 0) != CURLUE_OK ||
        curl_url_set(u.get(), CURLUPART_PATH, at.c_str(), 0) != CURLUE_OK) {
        return fail(ErrorKind::Refused, "the URL parser refused the host or port");
    }
    return urlOf(u.get());
}

Expected<std::string> ServerAddress::withQuery(std::string_view base, std::initializer_list<Param> params) {
    if (auto why = webUrlProblem(base)) {
        return fail(ErrorKind::Refused, *why);
    }
    KT_TRY_ASSIGN(auto u, parsed(base));
    for (const auto& [name, value] : params) {
        // With both flags the parser encodes everything but the first "=".
        const std::string pair = std::string(name) + "=" + std::string(value);
        if (curl_url_set(u.get(), CURLUPART_QUERY, pair.c_str(), CURLU_APPENDQUERY | CURLU_URLENCODE) != CURLUE_OK) {
            return fail(ErrorKind::Refused, "the URL parser refused a query value");
        }
    }
    return urlOf(u.get());
}

} // namespace kt
