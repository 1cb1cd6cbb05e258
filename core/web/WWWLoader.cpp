/*
 * Runs web requests as coroutines that poll every 0.1 seconds and report through a success or an
 * error callback. Each call to load or post fills a Job, and start sends it and registers the
 * request in m_wwwDict under the job's key. That entry decides who is alive: a coroutine whose
 * request is no longer the registered one ends silently, which is how disposing and replacing
 * cancel a request. Failed and timed-out requests are removed before their callback, while
 * successful ones stay registered until disposed or replaced.
 */
#include "core/web/WWWLoader.h"

#include "core/Services.h"
#include "core/log/LoggerHelper.h"
#include "core/util/LinkWebServices.h"
#include "core/util/UtilsGame.h"
#include "engine/Console.h"
#include "engine/Files.h"

namespace kt {

// Everything one request needs between coroutine steps. It is held by shared pointer, so it
// outlives the call that created it.
struct WWWLoader::Job {
    Kind kind = Kind::Get;
    std::string url;
    std::string key;
    engine::WWWForm form;
    std::vector<uint8_t> body;
    std::optional<engine::WebHeaders> headers;
    // Time limit in seconds, compared with `counter`, which adds up nominal steps rather than
    // measured time.
    float waitTime = 0.0f;
    float counter = 0.0f;
    OnSuccess onSuccess;
    OnError onError;
    std::shared_ptr<engine::WWW> request;
    bool started = false;
};

void WWWLoader::_Awake() {
    // DontDestroyOnLoad works on root objects, so an object with a parent is left alone.
    if (engine::GameObject* go = gameObject(); go && !go->parent()) {
        engine::Object::DontDestroyOnLoad(go);
    }
    s_instance = engine::Ref<WWWLoader>(this);
    installLinkWebServices();
}

void WWWLoader::installLinkWebServices() {
    // The store links sit below the loader; they reach whichever loader is awake when they ask.
    Services<LinkWebServices>::install({
        [](const std::string& url, OnSuccess onSuccess, OnError onError, float waitTime) {
            // The loader is looked up at each call rather than captured. With none awake the
            // function returns false and neither callback will run.
            WWWLoader* loader = Instance();
            if (loader) {
                loader->load(url, std::move(onSuccess), std::move(onError), waitTime);
            }
            return loader != nullptr;
        },
        [](const std::string& url) {
            if (WWWLoader* loader = Instance()) {
                loader->dispose(url);
            }
        },
        [](float seconds, std::function<void()> next) {
            WWWLoader* loader = Instance();
            if (loader) {
                loader->DelayCall(seconds, std::move(next));
            }
            return loader != nullptr;
        },
    });
}

std::string WWWLoader::load(const std::string& url, OnSuccess onSuccess, OnError onError, float waitTime) {
    LoggerHelper::DebugF("load {}", engine::redactUrl(url));
    auto job = std::make_shared<Job>();
    job->kind = Kind::Get;
    job->url = url;
    // A fresh key for each call lets several loads of the same URL run side by side. The caller
    // needs the returned key to address this particular one.
    job->key = UtilsGame::GetUniqueID();
    job->onSuccess = std::move(onSuccess);
    job->onError = std::move(onError);
    job->waitTime = waitTime;
    return start(std::move(job));
}

std::string WWWLoader::post(const std::string& url, const engine::WWWForm& form, OnSuccess onSuccess, OnError onError,
                            float waitTime) {
    auto job = std::make_shared<Job>();
    job->kind = Kind::Form;
    job->url = url;
    job->key = UtilsGame::GetUniqueID();
    job->form = form;
    job->onSuccess = std::move(onSuccess);
    job->onError = std::move(onError);
    job->waitTime = waitTime;
    return start(std::move(job));
}

void WWWLoader::post(const std::string& url, std::vector<uint8_t> body, OnSuccess onSuccess, OnError onError,
                     float waitTime, const std::optional<engine::WebHeaders>& headers) {
    auto job = std::make_shared<Job>();
    job->kind = Kind::Bytes;
    job->url = url;
    // The URL itself is the key here, so a second post of bytes to the same URL replaces the
    // first, whose callbacks then do not run.
    job->key = url;
    job->body = std::move(body);
    job->headers = headers;
    job->onSuccess = std::move(onSuccess);
    job->onError = std::move(onError);
    job->waitTime = waitTime;
    start(std::move(job));
}

// The lambda is one step of the coroutine, called again after each wait; `started` separates the
// sending step from the polling ones.
std::string WWWLoader::start(std::shared_ptr<Job> job) {
    std::string key = job->key;
    engine::Coroutine handle = StartCoroutine([this, job]() -> engine::Yield {
        constexpr float STEP = 0.1f;
        if (!job->started) {
            job->started = true;
            switch (job->kind) {
            case Kind::Get:
                job->request = engine::WWW::Get(job->url);
                break;
            case Kind::Form:
                job->request = engine::WWW::Post(job->url, job->form);
                break;
            case Kind::Bytes:
                job->request = engine::WWW::Post(job->url, job->body, job->headers);
                break;
            }
            drop(job->key); // an earlier request under the same key is replaced
            m_wwwDict.put(job->key, job->request);
            job->counter = 0.0f;
            // The sending step already counts as 0.1. With a waitTime of 0.25 the next polls reach
            // 0.2 and 0.3, so the request times out on the second poll.
            job->counter += STEP;
            // The first step never ends the request: its callback must not run inside the call.
            return engine::Yield::waitSeconds(0.1);
        }
        // The request pointer is compared, not just the key, because a newer request may be
        // registered under the same key.
        auto* entry = m_wwwDict.find(job->key);
        bool mine = entry && *entry == job->request;
        if (!mine) {
            // Disposed or replaced while in flight: ends without a callback and never reads it.
            return engine::Yield::done();
        }
        job->counter += STEP;
        if (!job->request->isDone() && !(job->counter > job->waitTime)) {
            return engine::Yield::waitSeconds(0.1);
        }
        doCallback(*job, job->counter > job->waitTime);
        return engine::Yield::done();
    });
    // A missing handle alone is not proof of failure, so `started` is checked too: the error is
    // logged only if the sending step did not run.
    if (!handle && !job->started) {
        LoggerHelper::Error("WWWLoader cannot run requests on an inactive object: " + engine::redactUrl(job->url));
    }
    return key;
}

void WWWLoader::doCallback(Job& job, bool timedOut) {
    auto* entry = m_wwwDict.find(job.key);
    if (!entry || *entry != job.request) {
        return;
    }
    // Holds its own reference, since disposeByKey below erases the entry that `entry` points into.
    std::shared_ptr<engine::WWW> request = *entry;
    std::optional<std::string> err = request->error();
    // A request that finished well counts as a success, also on the step its time ran out.
    bool finishedWell = request->isDone() && !err;
    // A timeout without a reported error reaches onError with an empty text.
    if (err || (timedOut && !finishedWell)) {
        std::string text = err.value_or(std::string());
        // Removal comes before the callback, so a retry that onError starts under the same key is
        // not dropped afterwards.
        disposeByKey(job.key);
        if (job.onError) {
            try {
                job.onError(text);
            } catch (const std::exception& e) {
                LoggerHelper::Except(e, "web request error callback");
            }
        }
        return;
    }
    if (job.onSuccess) {
        // Exceptions from a callback are logged here and do not reach the coroutine.
        try {
            job.onSuccess(request);
        } catch (const std::exception& e) {
            LoggerHelper::Except(e, "web request success callback");
        }
    }
}

// Erases the entry before disposing the request, keeping a copy because `entry` points into the
// dictionary. An unknown key does nothing.
void WWWLoader::drop(const std::string& key) {
    if (auto* entry = m_wwwDict.find(key)) {
        std::shared_ptr<engine::WWW> old = *entry;
        m_wwwDict.erase(key);
        if (old) {
            old->Dispose();
        }
    }
}

std::shared_ptr<engine::WWW> WWWLoader::getWWWByKey(const std::string& key) {
    if (auto* entry = m_wwwDict.find(key)) {
        return *entry;
    }
    LoggerHelper::Error("No WWW in Dic Key is " + key, true);
    return nullptr;
}

// Several entries may share a URL; the first in the dictionary's order wins. forEach runs through
// to the end, so `found` guards against later matches.
std::shared_ptr<engine::WWW> WWWLoader::getWWW(const std::string& url) const {
    std::shared_ptr<engine::WWW> found;
    m_wwwDict.forEach([&](const std::string&, const std::shared_ptr<engine::WWW>& w) {
        if (!found && w && w->url() == url) {
            found = w;
        }
    });
    return found;
}

std::optional<std::string> WWWLoader::getKey(const std::string& url) const {
    std::optional<std::string> found;
    m_wwwDict.forEach([&](const std::string& k, const std::shared_ptr<engine::WWW>& w) {
        if (!found && w && w->url() == url) {
            found = k;
        }
    });
    return found;
}

// Removes one matching entry per call, so other requests for the same URL carry on. An unknown URL
// is ignored quietly.
void WWWLoader::dispose(const std::string& url, bool) {
    if (getWWW(url)) {
        if (auto key = getKey(url)) {
            drop(*key);
        }
    }
}

// The lookup goes through getWWWByKey, so an unknown key is logged as an error, unlike in dispose.
void WWWLoader::disposeByKey(const std::string& key, bool) {
    if (getWWWByKey(key)) {
        drop(key);
    }
}

} // namespace kt
