/*
 * Runs web requests as jobs that the frame loop moves forward. A WWW factory fills a WebJob and
 * launches it; addresses on http or https go to the transport, and the rest wait in a queue that
 * poll() reads from disk or refuses. The transport writes status, headers, body and error into the
 * shared job, where the WWW accessors read them. A job must be complete before launch, because the
 * transport may read it at once. Two transports are here: one on libcurl, and one that answers
 * from scripts and folders.
 */
#include "engine/WebRequest.h"

#include "engine/Console.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Text.h"

#include <algorithm>
#include <cstdlib>
#include <curl/curl.h>
#include <mutex>
#include <unordered_map>

namespace kt::engine {
namespace {

// 256 MiB, or 268,435,456 bytes.
constexpr uint64_t DEFAULT_MAX_RESPONSE = UINT64_C(256) << 20;

struct WebState {
    std::shared_ptr<WebTransport> transport;
    std::vector<std::shared_ptr<WebJob>> fileJobs; // read directly on the next poll
    // Weak, so this list does not keep a job alive; an expired entry is dropped by poll().
    std::vector<std::weak_ptr<WebJob>> netJobs;
    uint64_t maxBytes = DEFAULT_MAX_RESPONSE;
    Connection poller;
};

WebState& ws() {
    // Allocated once and not freed, so a WWW destroyed while the process exits can still reach it.
    static auto* s = new WebState();
    return *s;
}

// The local file a URL names directly, if it names one.
std::optional<std::string> directPath(const std::string& url) {
    if (url.rfind("file://", 0) == 0) {
        return url.substr(7);
    }
    if (!url.empty() && url.front() == '/') {
        return url;
    }
    return std::nullopt;
}

const char* reasonPhrase(int32_t status) {
    switch (status) {
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 408:
        return "Request Timeout";
    case 413:
        return "Payload Too Large";
    case 429:
        return "Too Many Requests";
    case 500:
        return "Internal Server Error";
    case 502:
        return "Bad Gateway";
    case 503:
        return "Service Unavailable";
    case 504:
        return "Gateway Timeout";
    default:
        return "HTTP Error";
    }
}

} // namespace

std::string WWWForm::encoded() const {
    std::string out;
    for (const Part& p : m_parts) {
        // The separator test works even for a first part with an empty name, since its "=" has
        // already made the text non-empty.
        if (!out.empty()) {
            out.push_back('&');
        }
        out += text::percentEncode(p.name);
        out.push_back('=');
        out += text::percentEncode(p.value);
    }
    return out;
}

bool WWWForm::isMultipart() const {
    // One part with a file name turns the whole form into multipart, plain fields included.
    return std::any_of(m_parts.begin(), m_parts.end(), [](const Part& p) { return !p.fileName.empty(); });
}

std::string WWWForm::boundary() const {
    std::string b = "----KetravoFormBoundary";
    for (uint32_t n = 0;; ++n) {
        const std::string candidate = b + std::to_string(n);
        // A candidate found inside a part's name or value would cut the body there, so the number
        // goes up until none holds it. The result depends only on the parts; contentType() and
        // body() each work it out for themselves and must arrive at the same one.
        const bool clash = std::any_of(m_parts.begin(), m_parts.end(), [&](const Part& p) {
            return p.value.find(candidate) != std::string::npos || p.name.find(candidate) != std::string::npos;
        });
        if (!clash) {
            return candidate;
        }
    }
}

std::string WWWForm::contentType() const {
    return isMultipart() ? "multipart/form-data; boundary=" + boundary() : "application/x-www-form-urlencoded";
}

std::vector<uint8_t> WWWForm::body() const {
    std::string out;
    if (!isMultipart()) {
        out = encoded();
        return {out.begin(), out.end()};
    }
    // Names and file names are the client's own; quotes and line breaks would still end the header.
    auto quoted = [](const std::string& v) {
        std::string q;
        for (char c : v) {
            // The character is dropped, not escaped: a"b becomes ab.
            if (c != '"' && c != '\r' && c != '\n') {
                q.push_back(c);
            }
        }
        return q;
    };
    const std::string b = boundary();
    for (const Part& p : m_parts) {
        out += "--" + b + "\r\nContent-Disposition: form-data; name=\"" + quoted(p.name) + "\"";
        if (!p.fileName.empty()) {
            out += "; filename=\"" + quoted(p.fileName) + "\"\r\nContent-Type: " + quoted(p.mimeType);
        }
        // The blank line ends the part's headers. The value follows byte for byte, and the line
        // break after it belongs to the next boundary.
        out += "\r\n\r\n";
        out += p.value;
        out += "\r\n";
    }
    // The two dashes after the boundary mark the end of the form.
    out += "--" + b + "--\r\n";
    return {out.begin(), out.end()};
}

// WWW

std::shared_ptr<WWW> WWW::make(std::string url, std::shared_ptr<WebJob> job) {
    std::shared_ptr<WWW> w(new WWW());
    w->m_url = std::move(url);
    w->m_job = std::move(job);
    // Comes last because start() reads the address, the body and the headers of the job.
    WebRequests::launch(w->m_job);
    return w;
}

std::shared_ptr<WWW> WWW::Get(std::string url) {
    // 0 means no limit of its own, so the global one applies.
    return Get(std::move(url), 0);
}

std::shared_ptr<WWW> WWW::Get(std::string url, uint64_t maxBytes) {
    auto job = std::make_shared<WebJob>();
    job->url = url;
    job->maxBytes = maxBytes;
    return make(std::move(url), std::move(job));
}

uint64_t WebJob::limit() const {
    const uint64_t global = WebRequests::maxResponseBytes();
    // A job can lower the global limit but not raise it: 1000 under a global 256 MiB gives 1000,
    // and 1 GiB gives 256 MiB.
    return maxBytes == 0 ? global : std::min(maxBytes, global);
}

std::shared_ptr<WWW> WWW::Post(std::string url, const WWWForm& form) {
    auto job = std::make_shared<WebJob>();
    job->method = WebJob::Method::Post;
    job->url = url;
    job->body = form.body();
    job->headers.emplace_back("Content-Type", form.contentType());
    return make(std::move(url), std::move(job));
}

std::shared_ptr<WWW> WWW::GetStream(std::string url, WebHeaders headers) {
    auto job = std::make_shared<WebJob>();
    job->url = url;
    // With this set, bytes are meant to be drained with takeBytes() while the transfer runs. The
    // libcurl transport holds the transfer back when the buffer reaches maxBuffered, so a reader
    // that stops draining also stops the download.
    job->stream = true;
    job->headers = std::move(headers);
    return make(std::move(url), std::move(job));
}

std::shared_ptr<WWW> WWW::Post(std::string url, std::vector<uint8_t> body, const std::optional<WebHeaders>& headers) {
    auto job = std::make_shared<WebJob>();
    job->method = WebJob::Method::Post;
    job->url = url;
    job->body = std::move(body);
    if (headers) {
        job->headers = *headers;
    }
    return make(std::move(url), std::move(job));
}

WWW::~WWW() {
    Dispose();
}

bool WWW::isDone() const {
    // False after Dispose(), even for a job that had finished, so a loop waiting for it must not
    // outlive the disposal.
    return !m_disposed && m_job->done;
}

std::optional<std::string> WWW::error() const {
    return m_disposed ? std::nullopt : m_job->error;
}

bool WWW::tooLarge() const {
    return !m_disposed && m_job->oversize;
}

float WWW::progress() const {
    if (m_disposed) {
        return 0.0f;
    }
    return m_job->done ? 1.0f : m_job->progress;
}

int32_t WWW::responseCode() const {
    return m_disposed ? 0 : m_job->status;
}

const std::vector<uint8_t>& WWW::bytes() const {
    static const std::vector<uint8_t> none;
    // A whole body shows only when the job is done. The reference points into the job's buffer,
    // which Dispose() empties and takeBytes() drains.
    return (m_disposed || !m_job->done) ? none : m_job->response;
}

bool WWW::headersReceived() const {
    // The done test covers local files, whose jobs finish without headersDone being set.
    return !m_disposed && (m_job->headersDone || m_job->done);
}

std::optional<std::string> WWW::responseHeader(std::string_view name) const {
    if (m_disposed) {
        return std::nullopt;
    }
    // Header names compare without regard to ASCII case. When a name is repeated, the first one
    // received is returned.
    const std::string wanted = toLowerAscii(name);
    for (const auto& [k, v] : m_job->responseHeaders) {
        if (toLowerAscii(k) == wanted) {
            return v;
        }
    }
    return std::nullopt;
}

std::vector<uint8_t> WWW::takeBytes(size_t max) {
    if (m_disposed) {
        return {};
    }
    std::vector<uint8_t>& buf = m_job->response;
    // If everything fits, the buffer is handed over by a swap without copying. Otherwise the front
    // is copied out and the rest moves down: with 10 bytes held and a maximum of 4, 4 are returned
    // and 6 stay.
    if (buf.size() <= max) {
        std::vector<uint8_t> all;
        all.swap(buf);
        return all;
    }
    std::vector<uint8_t> part(buf.begin(), buf.begin() + static_cast<std::ptrdiff_t>(max));
    buf.erase(buf.begin(), buf.begin() + static_cast<std::ptrdiff_t>(max));
    return part;
}

size_t WWW::bufferedBytes() const {
    return m_disposed ? 0 : m_job->response.size();
}

std::string WWW::text() const {
    const auto& b = bytes();
    return std::string(text::stripByteOrderMark(b));
}

std::unique_ptr<AssetBundle> WWW::assetBundle() const {
    // A running, failed or disposed request gives null, and so does a body that does not load as a
    // bundle.
    if (!isDone() || error()) {
        return nullptr;
    }
    return AssetBundle::LoadFromMemory(bytes()).valueOr(nullptr);
}

AssetRef<AudioClip> WWW::audioClip() const {
    if (!isDone() || error()) {
        return {};
    }
    std::string name = redactUrl(m_url);
    size_t slash = name.find_last_of('/');
    name = slash == std::string::npos ? name : name.substr(slash + 1);
    // The name carries the format to the loader. Without a wav or ogg extension the clip is named
    // as MP3, so "voice" becomes "voice.mp3".
    if (toLowerAscii(fileExtension(name)) != "wav" && toLowerAscii(fileExtension(name)) != "ogg") {
        name += ".mp3";
    }
    return AssetStore::fromBytes(name, bytes()).valueOr(nullptr).as<AudioClip>();
}

void WWW::Dispose() {
    if (m_disposed) {
        return;
    }
    // Set before anything is released, so that the accessors stop looking into the job. A second
    // call, such as the destructor's after an explicit one, returns early.
    m_disposed = true;
    if (m_job) {
        WebRequests::abandon(*m_job);
        m_job->response.clear();
        m_job->response.shrink_to_fit();
    }
}

// WebRequests

void WebRequests::setTransport(std::shared_ptr<WebTransport> transport) {
    ws().transport = std::move(transport);
}

std::shared_ptr<WebTransport> WebRequests::transport() {
    WebState& s = ws();
    // Made on first use, so a transport set before the first web request is the only one built.
    if (!s.transport) {
        s.transport = makeCurlTransport();
    }
    return s.transport;
}

void WebRequests::setMaxResponseBytes(uint64_t bytes) {
    // At least 1, because libcurl reads a maximum file size of 0 as no limit at all.
    ws().maxBytes = std::max<uint64_t>(1, bytes);
}

uint64_t WebRequests::maxResponseBytes() {
    return ws().maxBytes;
}

size_t WebRequests::runningCount() {
    WebState& s = ws();
    size_t n = s.fileJobs.size();
    for (auto& w : s.netJobs) {
        // Finished and cancelled jobs can stay listed until the next poll(), so they are left out
        // here.
        if (auto j = w.lock(); j && !j->done && !j->cancelled) {
            ++n;
        }
    }
    return n;
}

void WebRequests::launch(const std::shared_ptr<WebJob>& job) {
    WebState& s = ws();
    // The first launch hooks poll() into the frame loop; after reset() has cut the connection, the
    // next launch makes it again.
    if (!s.poller.connected()) {
        s.poller = Engine::instance().onFrame(FramePhase::Systems, [] { poll(); });
    }
    if (directPath(job->url) || !text::isWebAddress(job->url)) {
        // An address that is neither local nor http(s) is queued here too, so its error arrives on
        // the next poll, as a file's result does.
        s.fileJobs.push_back(job);
        return;
    }
    // Listed before the start, so that runningCount() and reset() know the job as soon as the
    // transport has it.
    s.netJobs.push_back(job);
    Engine::instance().guarded("web request", [&] { transport()->start(job); });
}

void WebRequests::abandon(WebJob& job) {
    if (job.cancelled) {
        return;
    }
    // The flag is needed besides the removal below: poll() takes the file queue into a local list,
    // and there only the flag makes it skip a job.
    job.cancelled = true;
    WebState& s = ws();
    std::erase_if(s.fileJobs, [&](const std::shared_ptr<WebJob>& j) { return j.get() == &job; });
    if (!job.done && s.transport) {
        Engine::instance().guarded("web cancel", [&] { s.transport->cancel(job); });
    }
}

void WebRequests::poll() {
    WebState& s = ws();
    // The queue is taken out first, so a job added from here on waits for the next poll. The
    // clear() that follows makes the moved-from vector certainly empty.
    auto files = std::move(s.fileJobs);
    s.fileJobs.clear();
    for (auto& job : files) {
        if (job->cancelled) {
            continue;
        }
        auto path = directPath(job->url);
        if (!path) {
            job->error = "unsupported URL: " + redactUrl(job->url);
        } else if (job->method == WebJob::Method::Post) {
            job->error = "cannot post to a local file: " + *path;
        } else {
            auto r = readWholeFile(*path, job->limit());
            if (r) {
                job->response = std::move(*r);
                // A file that was read reports 200, so callers can test the status as they would
                // for a web answer.
                job->status = 200;
            } else {
                job->error = r.error().message;
                // A Range error from the reader counts as the size limit being passed, which is
                // what tooLarge() reports.
                job->oversize = r.error().kind == ErrorKind::Range;
            }
        }
        job->progress = 1.0f;
        job->done = true;
    }
    // Uses the stored pointer, not transport(), so that polling for local files alone does not
    // create a libcurl transport.
    if (s.transport) {
        Engine::instance().guarded("web poll", [&] { s.transport->poll(); });
    }
    std::erase_if(s.netJobs, [](const std::weak_ptr<WebJob>& w) {
        auto j = w.lock();
        return !j || j->done || j->cancelled;
    });
}

void WebRequests::reset() {
    WebState& s = ws();
    for (auto& w : s.netJobs) {
        // The lock keeps the job alive while cancel() makes the transport drop its own reference.
        // This has to come before the transport is released below.
        if (auto j = w.lock()) {
            j->cancelled = true;
            if (s.transport && !j->done) {
                s.transport->cancel(*j);
            }
        }
    }
    s.netJobs.clear();
    s.fileJobs.clear();
    s.transport.reset();
    s.maxBytes = DEFAULT_MAX_RESPONSE;
    s.poller.disconnect();
}

// libcurl

namespace {

// Drives its transfers through one libcurl multi handle, without threads of its own. The callbacks
// run inside the libcurl calls made by poll(), so they write to the jobs on the polling thread.
// Each transfer belongs to m_transfers from start() until it completes, is cancelled or the
// transport is destroyed.
class CurlTransport final : public WebTransport {
public:
    CurlTransport() {
        static std::once_flag once;
        // libcurl's global set-up is done once for the process, however many transports are made.
        std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        m_multi = curl_multi_init();
    }
    ~CurlTransport() override {
        for (auto& [easy, t] : m_transfers) {
            // libcurl wants each easy handle taken out of the multi handle before it is freed, and
            // the multi handle freed last.
            curl_multi_remove_handle(m_multi, easy);
            finishTransfer(easy, t);
        }
        m_transfers.clear();
        curl_multi_cleanup(m_multi);
    }

    void start(const std::shared_ptr<WebJob>& job) override {
        CURL* easy = curl_easy_init();
        if (!easy) {
            // Reported through the job like any other failure, so the caller needs no separate
            // path for it.
            job->error = "cannot start a transfer";
            job->done = true;
            return;
        }
        Transfer t;
        t.job = job;
        // Fixed at the start: a later change of the global limit does not touch a running
        // transfer.
        t.cap = job->limit();
        // The entry must be in the map before the options are set, since libcurl is given pointers
        // to it and to its error buffer.
        auto& tr = m_transfers[easy] = std::move(t);
        tr.errbuf[0] = '\0';
        curl_easy_setopt(easy, CURLOPT_URL, job->url.c_str());
        // Keeps libcurl from using signals for its timeouts, which would disturb a program with
        // several threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        const auto parts = text::parseUrl(job->url);
        const bool https = parts && parts->scheme == "https";
        // A request that began on https may be redirected only to https; one that began on http
        // may go to either.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, https ? "https" : "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        // A sixth redirect in a row fails the transfer.
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        tr.easy = easy;
        // This option stops an answer whose declared length is over the cap. One that declares no
        // length is stopped by the count in onWrite().
        if (!job->stream) {
            // A streamed body is handed on as it comes, so only whole bodies are capped.
            curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(tr.cap));
        }
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &CurlTransport::onHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, &tr);
        curl_easy_setopt(easy, CURLOPT_USERAGENT, "ketravo");
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, tr.errbuf);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlTransport::onWrite);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &tr);
        // libcurl calls the progress function only when this is 0.
        curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &CurlTransport::onProgress);
        curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &tr);
        if (job->method == WebJob::Method::Post) {
            tr.post = true;
            curl_easy_setopt(easy, CURLOPT_POST, 1L);
            // The size is given explicitly, so a body with zero bytes in it is sent whole.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(job->body.size()));
            // libcurl keeps this pointer and does not copy the data, so the body must stay
            // unchanged until the transfer ends; the transfer's reference to the job keeps it
            // alive. An empty body is passed as "" because with a null pointer libcurl would ask a
            // read callback for the data.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS,
                             job->body.empty() ? "" : reinterpret_cast<const char*>(job->body.data()));
            // A name with nothing after the colon removes the header. Without it libcurl may send
            // "Expect: 100-continue" and wait for the server before sending the body.
            tr.headers = curl_slist_append(tr.headers, "Expect:");
        }
        for (auto& [k, v] : job->headers) {
            // A header line is one line: a value carrying a line break is refused.
            if (k.find_first_of("\r\n:") != std::string::npos || v.find_first_of("\r\n") != std::string::npos) {
                // Only the name is logged, not the value, and the request goes out without this
                // header. A colon in the name is refused as well, since it would end the name
                // early.
                Console::error("web request: header refused: " + k);
                continue;
            }
            tr.headers = curl_slist_append(tr.headers, (k + ": " + v).c_str());
        }
        if (tr.headers) {
            // libcurl does not copy the list, so it is freed only in finishTransfer().
            curl_easy_setopt(easy, CURLOPT_HTTPHEADER, tr.headers);
        }
        // This only registers the transfer; poll() is what moves it along.
        curl_multi_add_handle(m_multi, easy);
    }

    void cancel(WebJob& job) override {
        // The map is keyed by handle, so the job is searched for by address. An unknown or
        // finished job is simply not found.
        for (auto it = m_transfers.begin(); it != m_transfers.end(); ++it) {
            if (it->second.job.get() == &job) {
                curl_multi_remove_handle(m_multi, it->first);
                finishTransfer(it->first, it->second);
                m_transfers.erase(it);
                return;
            }
        }
    }

    void poll() override {
        // A held-back stream goes on once its reader has taken enough.
        for (auto& [easy, t] : m_transfers) {
            if (t.paused && t.job->response.size() < t.job->maxBuffered) {
                // Cleared before the call, because libcurl may deliver the held bytes from inside
                // curl_easy_pause(), and onWrite() may then set the flag again.
                t.paused = false;
                curl_easy_pause(easy, CURLPAUSE_CONT);
            }
        }
        int running = 0;
        // Does what can be done without waiting and returns, so a frame is not held up by a slow
        // server.
        curl_multi_perform(m_multi, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(m_multi, &left)) {
            if (msg->msg != CURLMSG_DONE) {
                continue;
            }
            // The handle and the result are copied out first: the message is no longer valid once
            // the handle is removed from the multi handle.
            CURL* easy = msg->easy_handle;
            CURLcode result = msg->data.result;
            auto it = m_transfers.find(easy);
            if (it == m_transfers.end()) {
                curl_multi_remove_handle(m_multi, easy);
                curl_easy_cleanup(easy);
                continue;
            }
            Transfer& t = it->second;
            WebJob& job = *t.job;
            long status = 0;
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
            job.status = static_cast<int32_t>(status);
            // Tested before the result code. A refused redirect ends as a general write error in
            // libcurl, whose text would hide the real reason.
            if (!t.refusedRedirect.empty()) {
                job.error = "redirect refused: a POST is not sent on to another host (" + t.refusedRedirect + ")";
                job.response.clear();
            } else if (result != CURLE_OK) {
                // When onWrite() stops a transfer, libcurl reports a write error, so the flag is
                // what marks it as a size failure. The other code comes from a declared length
                // over the cap.
                if (t.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
                    job.error = "response larger than " + std::to_string(t.cap) + " bytes";
                    job.oversize = true;
                } else {
                    std::string detail = t.errbuf[0] ? std::string(": ") + t.errbuf : std::string();
                    job.error = std::string(curl_easy_strerror(result)) + detail;
                }
                if (!job.stream) {
                    // A streamed body keeps what arrived before the failure: it is good data.
                    job.response.clear();
                }
            } else if (status >= 400) {
                // For example "404 Not Found". The body is kept, so a caller can still read what
                // the server said.
                job.error = std::to_string(status) + " " + reasonPhrase(job.status);
            }
            // Set here as well, because an answer without a body never reaches onWrite(), the
            // other place that sets it.
            job.headersDone = true;
            job.progress = 1.0f;
            job.done = true;
            curl_multi_remove_handle(m_multi, easy);
            // t refers to the map entry, so the entry is erased only after its resources are
            // released.
            finishTransfer(easy, t);
            m_transfers.erase(it);
        }
    }

private:
    struct Transfer {
        std::shared_ptr<WebJob> job;
        CURL* easy = nullptr;
        curl_slist* headers = nullptr;
        uint64_t cap = 0;
        bool tooLarge = false;
        bool paused = false;
        bool post = false;
        long answerStatus = 0; // of the answer whose headers are coming in
        // Not empty once a redirect has been refused; poll() turns it into the job's error.
        std::string refusedRedirect;
        char errbuf[CURL_ERROR_SIZE] = {};
    };

    // A POST carries passwords and receipts: it follows a redirect only within its own scheme,
    // host and port. The target, for the error, when this one leaves them.
    static std::optional<std::string> leavesOrigin(CURL* easy, std::string_view location) {
        char* current = nullptr;
        // The address that gave this answer, which after earlier redirects is no longer the job's
        // own.
        curl_easy_getinfo(easy, CURLINFO_EFFECTIVE_URL, &current);
        CURLU* from = curl_url();
        CURLU* to = curl_url();
        std::optional<std::string> out;
        const std::string loc(location);
        auto origin = [](CURLU* u) {
            std::string o;
            for (auto [part, flags] : {std::pair{CURLUPART_SCHEME, 0u}, std::pair{CURLUPART_HOST, 0u},
                                       std::pair{CURLUPART_PORT, unsigned(CURLU_DEFAULT_PORT)}}) {
                char* v = nullptr;
                if (curl_url_get(u, part, &v, flags) == CURLUE_OK && v) {
                    o += toLowerAscii(v);
                    curl_free(v);
                }
                o += '|';
            }
            return o;
        };
        const bool fromOk = current && curl_url_set(from, CURLUPART_URL, current, 0) == CURLUE_OK;
        // A relative location is taken against the address it answers.
        const bool toOk = fromOk && curl_url_set(to, CURLUPART_URL, current, 0) == CURLUE_OK &&
                          curl_url_set(to, CURLUPART_URL, loc.c_str(), 0) == CURLUE_OK;
        if (!toOk) {
            // A target that can't be parsed counts as leaving, so the redirect is refused.
            out = redactUrl(loc);
        } else if (origin(from) != origin(to)) {
            char* full = nullptr;
            out = curl_url_get(to, CURLUPART_URL, &full, 0) == CURLUE_OK && full ? redactUrl(full) : redactUrl(loc);
            // full is still null if the address could not be built, and curl_free() accepts that.
            curl_free(full);
        }
        curl_url_cleanup(from);
        curl_url_cleanup(to);
        return out;
    }

    // One header line of the answer; a status line starts a new answer (after a redirect or an
    // interim answer), so the headers gathered so far are dropped.
    static size_t onHeader(char* data, size_t size, size_t n, void* user) {
        auto* t = static_cast<Transfer*>(user);
        const size_t bytes = size * n;
        std::string_view line(data, bytes);
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
            line.remove_suffix(1);
        }
        WebJob& job = *t->job;
        if (line.rfind("HTTP/", 0) == 0) {
            job.responseHeaders.clear();
            const size_t space = line.find(' ');
            // The three characters after the first space are the status: "HTTP/1.1 302 Found"
            // gives 302.
            t->answerStatus =
                space == std::string_view::npos ? 0 : std::atol(std::string(line.substr(space + 1, 3)).c_str());
            return bytes;
        }
        const size_t colon = line.find(':');
        // Location matters only in a 3xx answer to a POST. In a 201, for instance, it names the
        // new resource and is stored like any other header.
        if (t->post && t->answerStatus >= 300 && t->answerStatus < 400 && colon != std::string_view::npos &&
            toLowerAscii(line.substr(0, colon)) == "location") {
            std::string_view target = line.substr(colon + 1);
            while (!target.empty() && (target.front() == ' ' || target.front() == '\t')) {
                target.remove_prefix(1);
            }
            if (auto away = leavesOrigin(t->easy, target)) {
                t->refusedRedirect = *away;
                return 0; // ends the transfer before anything is sent there
            }
        }
        // At most 256 headers are kept per answer and later ones are dropped. The blank line that
        // ends the headers has no colon and is passed over.
        if (colon != std::string_view::npos && job.responseHeaders.size() < 256) {
            std::string_view value = line.substr(colon + 1);
            while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) {
                value.remove_prefix(1);
            }
            job.responseHeaders.emplace_back(std::string(line.substr(0, colon)), std::string(value));
        }
        // libcurl takes any count other than the one it passed in as a failure, so lines that are
        // not stored still report their full size.
        return bytes;
    }

    static size_t onWrite(char* data, size_t size, size_t n, void* user) {
        auto* t = static_cast<Transfer*>(user);
        size_t bytes = size * n;
        WebJob& job = *t->job;
        // The first body bytes publish the status, so a reader of a stream can see the answer's
        // code and headers before the end.
        if (!job.headersDone) {
            long status = 0;
            curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
            job.status = static_cast<int32_t>(status);
            job.headersDone = true;
        }
        if (job.stream) {
            // The fill level is tested before the new bytes are added, so the buffer can pass
            // maxBuffered by up to one delivery.
            if (bytes > 0 && job.response.size() >= job.maxBuffered) {
                t->paused = true;
                // libcurl keeps the refused bytes and delivers them again after the resume in
                // poll(), so nothing is lost.
                return CURL_WRITEFUNC_PAUSE;
            }
            job.response.insert(job.response.end(), data, data + bytes);
            return bytes;
        }
        // Reaching the cap exactly is allowed: with a cap of 100 and 90 bytes held, 10 more fit
        // and 11 end the transfer.
        if (t->job->response.size() + bytes > t->cap) {
            t->tooLarge = true;
            return 0;
        }
        t->job->response.insert(t->job->response.end(), data, data + bytes);
        return bytes;
    }

    static int onProgress(void* user, curl_off_t dltotal, curl_off_t dlnow, curl_off_t, curl_off_t) {
        auto* t = static_cast<Transfer*>(user);
        // The total is 0 while the length is unknown, and the progress then stays as it was. It
        // stops at 0.99 because 1.0 is left for poll() to set on completion.
        if (dltotal > 0) {
            t->job->progress =
                std::clamp(static_cast<float>(static_cast<double>(dlnow) / static_cast<double>(dltotal)), 0.0f, 0.99f);
        }
        // Any other value would make libcurl abort the transfer.
        return 0;
    }

    static void finishTransfer(CURL* easy, Transfer& t) {
        // The easy handle still refers to the header list, so it is freed first. Callers must
        // already have removed it from the multi handle.
        curl_easy_cleanup(easy);
        if (t.headers) {
            curl_slist_free_all(t.headers);
            t.headers = nullptr;
        }
    }

    CURLM* m_multi = nullptr;
    // libcurl holds pointers to these entries. An unordered_map does not move its elements when it
    // grows, so they stay valid until the entry is erased; a container that moves its elements
    // would break the callbacks.
    std::unordered_map<CURL*, Transfer> m_transfers;
};

} // namespace

std::shared_ptr<WebTransport> makeCurlTransport() {
    return std::make_shared<CurlTransport>();
}

// Fake

void FakeWebTransport::respond(std::string url, Response r) {
    m_scripts.emplace_back(std::move(url), std::move(r));
}

void FakeWebTransport::respondText(std::string url, std::string_view body, int32_t afterPolls) {
    Response r;
    r.body.assign(body.begin(), body.end());
    r.afterPolls = afterPolls;
    respond(std::move(url), std::move(r));
}

void FakeWebTransport::fail(std::string url, std::string error, int32_t afterPolls) {
    Response r;
    r.error = std::move(error);
    r.afterPolls = afterPolls;
    respond(std::move(url), std::move(r));
}

void FakeWebTransport::hang(std::string url) {
    Response r;
    // The job stays live without progress until it is cancelled.
    r.never = true;
    respond(std::move(url), std::move(r));
}

void FakeWebTransport::serveFolder(std::string urlPrefix, std::string folder) {
    m_folders.emplace_back(std::move(urlPrefix), std::move(folder));
}

void FakeWebTransport::start(const std::shared_ptr<WebJob>& job) {
    // Every request is noted before an answer is looked up, so those that end in 404 are listed
    // too.
    m_seen.push_back({job->method, job->url, job->body, job->headers});
    Response r;
    if (const Response* found = scriptFor(job->url)) {
        // A copy, so scripts added later do not change an answer already under way.
        r = *found;
    } else {
        // Stands unless a folder below has the file.
        r.status = 404;
        for (auto& [prefix, folder] : m_folders) {
            if (job->url.rfind(prefix, 0) != 0) {
                continue;
            }
            std::string rel = job->url.substr(prefix.size());
            // The query and fragment are cut before decoding: "a.txt?v=2" gives "a.txt", while an
            // encoded "%3F" stays part of the file name.
            rel = rel.substr(0, rel.find_first_of("?#"));
            auto path = resolveUnder(folder, text::percentDecode(rel).valueOr(std::string()));
            if (path) {
                if (auto bytes = readWholeFile(*path)) {
                    r.status = 200;
                    r.body = std::move(*bytes);
                }
            }
            // The first folder whose prefix matches decides, even if the file isn't there; later
            // folders are not tried.
            break;
        }
    }
    m_live.push_back({job, std::move(r), 0, 0});
}

const FakeWebTransport::Response* FakeWebTransport::scriptFor(const std::string& url) const {
    const Response* found = nullptr;
    // An exact address wins over every pattern, and the search runs backwards so that the script
    // added last wins among equals.
    for (auto it = m_scripts.rbegin(); it != m_scripts.rend() && !found; ++it) {
        if (it->first == url) {
            found = &it->second;
        }
    }
    size_t best = 0;
    for (auto it = m_scripts.rbegin(); it != m_scripts.rend() && !found; ++it) {
        const std::string& pat = it->first;
        if (!pat.empty() && pat.back() == '*' && url.rfind(pat.substr(0, pat.size() - 1), 0) == 0 &&
            pat.size() > best) {
            best = pat.size();
        }
    }
    if (!found && best > 0) {
        for (auto it = m_scripts.rbegin(); it != m_scripts.rend(); ++it) {
            if (it->first.size() == best && it->first.back() == '*' &&
                url.rfind(it->first.substr(0, best - 1), 0) == 0) {
                found = &it->second;
                break;
            }
        }
    }
    return found;
}

void FakeWebTransport::cancel(WebJob& job) {
    std::erase_if(m_live, [&](const Live& l) { return l.job.get() == &job; });
}

void FakeWebTransport::poll() {
    for (auto& l : m_live) {
        if (l.r.never) {
            continue;
        }
        // Counted before the comparison: with afterPolls 3, the first two polls report 1/3 and 2/3
        // and the third answers. Both 0 and 1 answer on the first poll.
        ++l.polls;
        WebJob& job = *l.job;
        if (l.polls < l.r.afterPolls) {
            job.progress = static_cast<float>(l.polls) / static_cast<float>(l.r.afterPolls);
            continue;
        }
        job.status = l.r.status;
        job.responseHeaders = l.r.headers;
        job.headersDone = true;
        // A stream answered with 400 or above skips this branch and fails in one go below.
        if (job.stream && l.r.status < 400) {
            // The body goes into the reader's buffer chunk by chunk; the error, if any, after it.
            const size_t left = l.r.body.size() - l.sent;
            // A chunk size of 0 sends all that is left. Ten bytes in chunks of 4 arrive as 4, 4
            // and 2 over three polls, and the job is done on the third.
            const size_t n = l.r.chunkBytes == 0 ? left : std::min(left, l.r.chunkBytes);
            job.response.insert(job.response.end(), l.r.body.begin() + static_cast<std::ptrdiff_t>(l.sent),
                                l.r.body.begin() + static_cast<std::ptrdiff_t>(l.sent + n));
            l.sent += n;
            if (l.sent < l.r.body.size()) {
                job.progress = static_cast<float>(l.sent) / static_cast<float>(l.r.body.size());
                continue;
            }
            job.error = l.r.error;
            job.progress = 1.0f;
            job.done = true;
            continue;
        }
        // A scripted error comes before the status, and the size limit is checked only for an
        // answer that would otherwise succeed.
        if (l.r.error) {
            job.error = l.r.error;
        } else if (l.r.status >= 400) {
            job.error = std::to_string(l.r.status) + " " + reasonPhrase(l.r.status);
        } else if (l.r.body.size() > job.limit()) {
            job.error = "response larger than " + std::to_string(job.limit()) + " bytes";
            job.oversize = true;
        } else {
            job.response = l.r.body;
        }
        job.progress = 1.0f;
        job.done = true;
    }
    // Finished entries go after the loop, because erasing inside it would invalidate the
    // iteration.
    std::erase_if(m_live, [](const Live& l) { return l.job->done; });
}

} // namespace kt::engine
