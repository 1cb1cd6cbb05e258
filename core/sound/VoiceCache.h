#pragma once
// The chat's voice messages before they play: which addresses may be fetched, the download from
// the voice server, and the small cache of the last messages heard, kept as files in the save
// folder so that hearing one again reads its file. The sound manager plays what this hands it.
#include "engine/Asset.h"
#include "engine/Ref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kt {

namespace engine {
class WWW;
}

// Whether a voice message's address may be fetched: an address on the configured voice server's
// host and port (CONFIG_OF_CHAT_VOICE_URL), over https, or plain http to the device itself. The
// addresses come from other players and must not make a reader fetch anything else.
bool isAcceptedVoiceUrl(const std::string& url);

// Anchored: late download completions watch its lifetime.
class VoiceCache : public engine::Anchored {
public:
    static constexpr int32_t MAX_SAVE_VOICE_FILE_NUM = 10;

    enum class Fetch {
        Refused,  // not an address of the voice server (logged)
        NoLoader, // nothing to fetch with (logged)
        Started,  // one of the callbacks follows, on a later frame
    };
    // Asked when the message arrived: false drops it unsaved (the player asked for another).
    using Wanted = std::function<bool()>;
    using Ready = std::function<void(const engine::AssetRef<engine::AudioClip>& clip)>;
    // The download failed or its answer was refused (logged).
    using Failed = std::function<void()>;

    // The local file of a voice message: named by a hash of its URL under the save folder.
    static std::string filePath(const std::string& url);

    // Fetches the message at `url`: from its file when it was heard before, else from the voice
    // server, saving it and dropping the oldest file beyond the cache's size first.
    Fetch fetch(const std::string& url, Wanted wanted, Ready ready, Failed failed);

    // The saved files, oldest first.
    const std::vector<std::string>& saved() const { return m_saved; }

private:
    void onLoaded(const std::string& path, bool fromWeb, const std::shared_ptr<engine::WWW>& www, const Wanted& wanted,
                  const Ready& ready, const Failed& failed);

    std::vector<std::string> m_saved;
};

} // namespace kt
