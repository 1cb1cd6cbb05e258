/*
 * Stores developer mode as the presence of one PlayerPrefs key, and tells a caller whether it may
 * be switched, at once from that key or later through a WWWLoader request. openDebugWnd only
 * reports; it leaves the flag as it is.
 */
#include "core/dev/DebugUtil.h"

#include "core/log/LoggerHelper.h"
#include "core/web/WWWLoader.h"
#include "engine/PlayerPrefs.h"

#include <memory>

namespace kt {

namespace {
constexpr float kCheckWaitSeconds = 10.0f;

// Tolerates an empty callback, and logs a std::exception thrown by it instead of passing it on to
// the caller.
void answer(const std::function<void(bool)>& result, bool allowed) {
    if (!result) {
        return;
    }
    try {
        result(allowed);
    } catch (const std::exception& e) {
        LoggerHelper::Except(e, "developer switch callback");
    }
}
} // namespace

bool DebugUtil::isDebug() {
    return engine::PlayerPrefs::HasKey(key);
}

void DebugUtil::openDebugVersion() {
    engine::PlayerPrefs::SetInt(key, 1);
    engine::PlayerPrefs::Save();
}

void DebugUtil::closeDebugVersion() {
    engine::PlayerPrefs::DeleteKey(key);
    engine::PlayerPrefs::Save();
}

void DebugUtil::openDebugWnd(std::function<void(bool)> result) {
    if (isDebug()) {
        answer(result, true);
        return;
    }
    WWWLoader* loader = WWWLoader::Instance();
    if (!loader) {
        LoggerHelper::Error("developer switch: no web loader to ask with");
        answer(result, false);
        return;
    }
    loader->load(
        getidurl,
        [result](const std::shared_ptr<engine::WWW>& www) {
            // Copied before the dispose, so the comparison no longer depends on the request.
            const std::string text = www->text();
            if (WWWLoader* l = WWWLoader::Instance()) {
                l->dispose(www->url());
            }
            // Without the first test, an unset successWord would match an empty answer.
            if (!successWord.empty() && text == successWord) {
                answer(result, true);
            }
        },
        [result](const std::string& /*error*/) { answer(result, false); }, kCheckWaitSeconds);
}

} // namespace kt
