#pragma once
// Every plain web request outside the game-server channel: GET, form POST and byte POST, each run
// as a frame-stepped routine that polls its request every 0.1 s of game time, gives up after its
// wait time, and ends with exactly one success or error callback, or none when the request was
// disposed (or replaced under its key) first. Callbacks never run inside the requesting call.
// Requests in flight are held by key so that callers can find, read and dispose them.
#include "core/KetravoBehaviour.h"
#include "core/OrderedMap.h"
#include "engine/WebRequest.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kt {

class WWWLoader : public KetravoBehaviour {
public:
    // Gets the finished request, which stays in the table until its owner disposes it.
    using OnSuccess = std::function<void(const std::shared_ptr<engine::WWW>& request)>;
    // Gets the error text; empty after a time-out without an error. The request is already gone.
    using OnError = std::function<void(const std::string& error)>;

    static WWWLoader* Instance() { return s_instance.get(); }
    // The store links' web requests, through whichever loader is awake when they ask (none
    // awake: the request is refused).
    static void installLinkWebServices();

    // A GET; returns its key.
    std::string load(const std::string& url, OnSuccess onSuccess, OnError onError, float waitTime);
    // A form POST; returns its key.
    std::string post(const std::string& url, const engine::WWWForm& form, OnSuccess onSuccess, OnError onError,
                     float waitTime);
    // A byte POST, held under the URL as key (a later one to the same URL replaces it).
    void post(const std::string& url, std::vector<uint8_t> body, OnSuccess onSuccess, OnError onError, float waitTime,
              const std::optional<engine::WebHeaders>& headers);

    // The request of a key; none (logged) when the key is missing.
    std::shared_ptr<engine::WWW> getWWWByKey(const std::string& key);
    // The first request in the table whose URL is exactly `url`, and its key.
    std::shared_ptr<engine::WWW> getWWW(const std::string& url) const;
    std::optional<std::string> getKey(const std::string& url) const;
    void dispose(const std::string& url, bool isError = false);
    void disposeByKey(const std::string& key, bool isError = false);
    size_t inFlight() const { return m_wwwDict.size(); }

    void _Awake() override;

private:
    enum class Kind { Get, Form, Bytes };
    struct Job;
    std::string start(std::shared_ptr<Job> job);
    // Removes and releases whatever stands under `key`.
    void drop(const std::string& key);
    void doCallback(Job& job, bool timedOut);

    OrderedMap<std::string, std::shared_ptr<engine::WWW>> m_wwwDict;
    static inline engine::Ref<WWWLoader> s_instance;
};

} // namespace kt
