// The content server's answer to the bundle download, on arbitrary bytes, through the direct
// download as the first run drives it: a partial file of some length waits, the request asks for
// the rest, and the answer's status, Content-Range and Content-Length and its body stream in.
//
// Input: one byte for the length of the partial file already on disk, one byte for the chunk size
// the body arrives in (its top bit: the connection breaks after the body), then the answer as
// text: a status line, header lines "Name: value", an empty line, the body.
//  - The request asks for a range exactly when a partial file waits, from its end.
//  - A download that finishes was answered 200 (and holds the body alone) or 206 with a range that
//    starts where the partial file ends (and holds the partial file and the body); with a length
//    announced it holds exactly that many bytes of the answer. Anything else leaves the earlier
//    final file as it was.
//  - A 416 answer removes the partial file; nothing is written outside the download's folder.
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/WebRequest.h"
#include "fuzz/FuzzSupport.h"
#include "launcher/update/BundleDownloader.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
constexpr const char* URL = "http://cdn.test/1/bundle.zip";
constexpr std::string_view OLD_FINAL = "the earlier download";

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::optional<int64_t> number(std::string_view s) {
    int64_t v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || p != s.data() + s.size()) {
        return std::nullopt;
    }
    return v;
}

std::string trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) {
        s.remove_prefix(1);
    }
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) {
        s.remove_suffix(1);
    }
    return std::string(s);
}

struct Answer {
    int32_t status = 200;
    kt::engine::WebHeaders headers;
    std::string body;
};

Answer readAnswer(std::string_view text) {
    Answer a;
    auto line = [&text]() -> std::optional<std::string_view> {
        if (text.empty()) {
            return std::nullopt;
        }
        const size_t nl = text.find('\n');
        std::string_view l = text.substr(0, nl);
        text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
        return l;
    };
    if (auto first = line()) {
        if (auto s = number(trimmed(*first)); s && *s >= 0 && *s < 1000) {
            a.status = static_cast<int32_t>(*s);
        }
    }
    while (auto l = line()) {
        if (trimmed(*l).empty()) {
            break;
        }
        const size_t colon = l->find(':');
        if (colon != std::string_view::npos && a.headers.size() < 64) {
            a.headers.emplace_back(trimmed(l->substr(0, colon)), trimmed(l->substr(colon + 1)));
        }
    }
    a.body = std::string(text);
    return a;
}

std::optional<std::string> header(const kt::engine::WebHeaders& headers, std::string_view name) {
    for (const auto& [k, v] : headers) {
        if (kt::engine::toLowerAscii(k) == kt::engine::toLowerAscii(name)) {
            return v;
        }
    }
    return std::nullopt;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kt::fuzz::quiet();
    if (size < 2) {
        return 0;
    }
    (void)kt::engine::Engine::instance();
    const size_t partialLength = data[0];
    const size_t chunk = data[1] & 0x7f;
    const bool breaks = (data[1] & 0x80) != 0;
    const Answer answer = readAnswer(kt::fuzz::asText(data + 2, size - 2));

    const fs::path dir = kt::fuzz::scratch("download_answers");
    const fs::path final = dir / "bundle.zip";
    const fs::path part = dir / "bundle.zip.dltemp";
    std::string partial;
    for (size_t i = 0; i < partialLength; ++i) {
        partial += static_cast<char>('a' + i % 26);
    }
    kt::fuzz::check(static_cast<bool>(kt::engine::writeFileAtomic(final.string(), OLD_FINAL)));
    if (!partial.empty()) {
        std::ofstream(part, std::ios::binary) << partial;
    }

    auto transport = std::make_shared<kt::engine::FakeWebTransport>();
    kt::engine::FakeWebTransport::Response r;
    r.status = answer.status;
    r.body.assign(answer.body.begin(), answer.body.end());
    r.headers = answer.headers;
    r.chunkBytes = chunk;
    if (breaks) {
        r.error = "connection reset";
    }
    transport->respond(URL, r);
    kt::engine::WebRequests::setTransport(transport);

    bool finished = false;
    {
        kt::SocketDownload download;
        kt::fuzz::check(download.init(URL, final.string()));
        kt::fuzz::check(transport->requests().size() == 1);
        const auto range = header(transport->requests()[0].headers, "Range");
        kt::fuzz::check(partial.empty() ? !range : range == "bytes=" + std::to_string(partial.size()) + "-");
        // Frames of a second: a download that stalls fails within the stall limit.
        for (int i = 0; i < 400; ++i) {
            kt::engine::Engine::instance().runFrame(1000.0);
            if (download.loop() < 0) {
                break;
            }
            if (download.isFinish()) {
                finished = true;
                break;
            }
        }
    }
    kt::engine::WebRequests::reset();

    const std::string got = readAll(final);
    if (finished) {
        const auto contentRange = header(answer.headers, "Content-Range");
        const bool resumed = answer.status == 206 && !partial.empty();
        kt::fuzz::check(answer.status == 200 || resumed);
        if (resumed) {
            kt::fuzz::check(contentRange &&
                            contentRange->rfind("bytes " + std::to_string(partial.size()) + "-", 0) == 0);
        }
        const std::string expected = (resumed ? partial : std::string()) + answer.body;
        const auto length = header(answer.headers, "Content-Length");
        const auto announced = length ? number(*length) : std::nullopt;
        if (announced && *announced >= 0) {
            kt::fuzz::check(got.size() == (resumed ? partial.size() : 0) + static_cast<size_t>(*announced));
            kt::fuzz::check(expected.compare(0, got.size(), got) == 0);
        } else {
            kt::fuzz::check(!breaks && got == expected);
        }
        kt::fuzz::check(!fs::exists(part));
    } else {
        kt::fuzz::check(got == OLD_FINAL);
        if (answer.status == 416) {
            kt::fuzz::check(!fs::exists(part));
        }
    }
    kt::fuzz::checkFenced("download_answers", {"bundle.zip", "bundle.zip.dltemp"});
    return 0;
}
