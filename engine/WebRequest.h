#pragma once
// Web requests, polled once per frame on the main thread: GET, form POST and byte POST with
// headers. A request never finishes inside the call that makes it; its state changes only in the
// frame poll. "file:///" URLs and plain absolute paths (the packaged files) are read directly;
// http and https go through the transport (libcurl's multi interface unless a test installs a
// scripted fake). TLS certificates and host names are verified, redirects stay on https (or http
// for a plain-http start), a POST follows no redirect to another scheme, host or port (the request
// fails instead), and every response is capped in size.
#include "engine/Asset.h"
#include "engine/AssetBundle.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kt::engine {

using WebHeaders = std::vector<std::pair<std::string, std::string>>;

// What a transport works on: the request going out and the answer coming back.
struct WebJob {
    enum class Method { Get, Post };
    Method method = Method::Get;
    std::string url;
    std::vector<uint8_t> body;
    WebHeaders headers;
    // Largest answer this request accepts; 0 for the global limit (the smaller of the two holds).
    uint64_t maxBytes = 0;

    // A streamed GET: the body is taken out piece by piece as it arrives (WWW::takeBytes) and
    // the transport holds back while `maxBuffered` bytes wait to be taken.
    bool stream = false;
    size_t maxBuffered = size_t(2) << 20;

    bool done = false;
    std::optional<std::string> error;
    int32_t status = 0;
    // The status and the response headers are final once this is set (at the first body byte,
    // or at the end of a transfer without a body).
    bool headersDone = false;
    WebHeaders responseHeaders;
    std::vector<uint8_t> response;
    float progress = 0.0f;
    bool cancelled = false;
    bool oversize = false; // failed because the answer was larger than the limit

    // The limit in force for this request.
    uint64_t limit() const;
};

class WebTransport {
public:
    virtual ~WebTransport() = default;
    // Starts a transfer; the job is only changed by later calls of poll.
    virtual void start(const std::shared_ptr<WebJob>& job) = 0;
    // Abandons a transfer; the job is not touched again.
    virtual void cancel(WebJob& job) = 0;
    // Advances every transfer without blocking.
    virtual void poll() = 0;
};

// Ordered form fields, sent as application/x-www-form-urlencoded; a form that holds a file part
// is sent as multipart/form-data, its parts in the order they were added.
class WWWForm {
public:
    void AddField(std::string name, std::string value) {
        m_parts.push_back({std::move(name), std::move(value), {}, {}});
    }
    void AddBinaryData(std::string name, const std::vector<uint8_t>& bytes, std::string fileName,
                       std::string mimeType = "application/octet-stream") {
        m_parts.push_back(
            {std::move(name), std::string(bytes.begin(), bytes.end()), std::move(fileName), std::move(mimeType)});
    }
    bool isMultipart() const;
    std::string encoded() const;
    // The body as sent and its content type (with the multipart boundary).
    std::vector<uint8_t> body() const;
    std::string contentType() const;

private:
    struct Part {
        std::string name;
        std::string value;
        std::string fileName; // empty for a text field
        std::string mimeType;
    };
    // A boundary that occurs in no part.
    std::string boundary() const;
    std::vector<Part> m_parts;
};

class WWW {
public:
    static std::shared_ptr<WWW> Get(std::string url);
    // A GET that fails (tooLarge) once the answer passes `maxBytes`.
    static std::shared_ptr<WWW> Get(std::string url, uint64_t maxBytes);
    static std::shared_ptr<WWW> Post(std::string url, const WWWForm& form);
    // A raw body; `headers` none sends no extra header.
    static std::shared_ptr<WWW> Post(std::string url, std::vector<uint8_t> body,
                                     const std::optional<WebHeaders>& headers);
    // A streamed GET with extra request headers (a byte range, say): the body is not kept whole
    // but handed over by takeBytes, so a large download never sits in memory at once.
    static std::shared_ptr<WWW> GetStream(std::string url, WebHeaders headers = {});
    ~WWW();

    const std::string& url() const { return m_url; }
    bool isDone() const;
    // Present once the request failed (transport error, HTTP status of 400 or more, oversize reply).
    std::optional<std::string> error() const;
    // The request failed because its answer was over the size limit.
    bool tooLarge() const;
    // 0 to 1.
    float progress() const;
    int32_t responseCode() const;
    const std::vector<uint8_t>& bytes() const;
    // The status line and headers of the answer are in (see WebJob::headersDone).
    bool headersReceived() const;
    // A response header by name, in any letter case; none when the answer has no such header.
    std::optional<std::string> responseHeader(std::string_view name) const;
    // Streamed requests: up to `max` body bytes received so far, taken out of the request.
    std::vector<uint8_t> takeBytes(size_t max);
    size_t bufferedBytes() const;
    // The body as UTF-8 text, without a byte-order mark.
    std::string text() const;
    // The body opened as an asset bundle; none when it is not one.
    std::unique_ptr<AssetBundle> assetBundle() const;
    // The body as an audio clip named after the URL's last component.
    AssetRef<AudioClip> audioClip() const;

    // Releases the request: a running transfer is abandoned and nothing is read from it again.
    void Dispose();
    bool isDisposed() const { return m_disposed; }

private:
    WWW() = default;
    static std::shared_ptr<WWW> make(std::string url, std::shared_ptr<WebJob> job);
    std::string m_url;
    std::shared_ptr<WebJob> m_job;
    bool m_disposed = false;
};

class WebRequests {
public:
    // The transport for http and https (a scripted fake in tests); the libcurl one unless set.
    static void setTransport(std::shared_ptr<WebTransport> transport);
    static std::shared_ptr<WebTransport> transport();
    // Largest response accepted (256 MiB unless set); a larger one fails the request.
    static void setMaxResponseBytes(uint64_t bytes);
    static uint64_t maxResponseBytes();
    static size_t runningCount();
    // Engine reset: every request abandoned, the default transport and limit back.
    static void reset();

private:
    friend class WWW;
    static void launch(const std::shared_ptr<WebJob>& job);
    static void abandon(WebJob& job);
    static void poll();
};

// libcurl's multi interface.
std::shared_ptr<WebTransport> makeCurlTransport();

// A scripted transport for tests: answers by URL after a number of polls, records every request.
class FakeWebTransport : public WebTransport {
public:
    struct Response {
        int32_t status = 200;
        std::vector<uint8_t> body{};
        std::optional<std::string> error{}; // a transport error instead of an answer
        int32_t afterPolls = 1;           // polls before the answer (progress rises meanwhile)
        bool never = false;               // never finishes
        WebHeaders headers{};             // response headers
        // Streamed requests: body bytes handed over per poll after the answer starts (0: all at
        // once); the error, if any, comes after the whole body.
        size_t chunkBytes = 0;
    };
    struct Seen {
        WebJob::Method method;
        std::string url;
        std::vector<uint8_t> body;
        WebHeaders headers;
    };
    // Answers for `url`; a URL ending in "*" matches every URL starting with what comes before it.
    // The latest script for a URL wins; an unscripted URL fails with "404 Not Found".
    void respond(std::string url, Response r);
    void respondText(std::string url, std::string_view body, int32_t afterPolls = 1);
    void fail(std::string url, std::string error, int32_t afterPolls = 1);
    void hang(std::string url);
    // Unscripted URLs under `urlPrefix` answer with the file of that relative path under `folder`
    // (404 when there is none).
    void serveFolder(std::string urlPrefix, std::string folder);

    const std::vector<Seen>& requests() const { return m_seen; }
    size_t running() const { return m_live.size(); }

    void start(const std::shared_ptr<WebJob>& job) override;
    void cancel(WebJob& job) override;
    void poll() override;

private:
    struct Live {
        std::shared_ptr<WebJob> job;
        Response r;
        int32_t polls = 0;
        size_t sent = 0;
    };
    const Response* scriptFor(const std::string& url) const;
    std::vector<std::pair<std::string, Response>> m_scripts;
    std::vector<std::pair<std::string, std::string>> m_folders;
    std::vector<Live> m_live;
    std::vector<Seen> m_seen;
};

} // namespace kt::engine
