// The small web services' answers, on arbitrary bytes, through the readers their requests call:
// the account-switch check, the invitation-code check, the last-server and has-role services,
// the game server's reachability probe, the review flag and the voice server's upload answer.
//  - The switch is allowed only by a JSON object; the review flag is on only for "1".
//  - "[]" from the invitation check means nothing to say, and is what only "[]" means; a found
//    owner's server and role names carry no markup.
//  - A last server is a 32-bit decimal; has-role ids are texts the answer gave.
//  - A taken upload answer is an address the chat's readers fetch (the voice server is https),
//    without white space around it, and reads back as itself.
#include "core/config/ConfigFileParser.h"
#include "core/sound/SoundManager.h"
#include "engine/Json.h"
#include "features/account_binding/AccountWindows.h"
#include "features/chat/VoiceChatInput.h"
#include "features/friends/FriendInventPanel.h"
#include "features/login/login/LoginManager.h"
#include "features/login/serverlist/ServerListManager.h"
#include "fuzz/FuzzSupport.h"
#include "launcher/GameLauncher.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

void configure() {
    static const bool once = [] {
        kt::ConfigFileParser::Instance().addValue("SETTING", "CONFIG_OF_CHAT_VOICE_URL", "https://voice.test/up?");
        return true;
    }();
    (void)once;
}

bool isInt32(const std::string& s) {
    int32_t v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return !s.empty() && ec == std::errc() && end == s.data() + s.size();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kt::fuzz::quiet();
    configure();
    const std::string text(kt::fuzz::asText(data, size));

    if (kt::AccountSwitchCheck::allows(text)) {
        auto doc = kt::engine::parseJson(text);
        kt::fuzz::check(doc && doc->isObject());
    }
    if (kt::GameLauncher::reviewFlagOf(text)) {
        kt::fuzz::check(text == "1");
    }

    const kt::InviteCheckAnswer invite = kt::readInviteCheckAnswer(text);
    kt::fuzz::check((invite.kind == kt::InviteCheckAnswer::Kind::Nothing) == (text == "[]"));
    if (invite.kind == kt::InviteCheckAnswer::Kind::Found) {
        // Kept as the service wrote them (the dialog escapes them), so never longer than the answer.
        kt::fuzz::check(invite.serverid.size() <= text.size() && invite.rolename.size() <= text.size());
    } else {
        kt::fuzz::check(invite.serverid.empty() && invite.rolename.empty());
    }

    if (std::optional<std::string> last = kt::LoginManager::readLastServerAnswer(text)) {
        kt::fuzz::check(isInt32(*last) && text != "[]");
    }
    if (std::optional<std::vector<std::string>> ids = kt::ServerListManager::readHasRoleAnswer(text)) {
        kt::fuzz::check(text != "[]");
        for (const std::string& id : *ids) {
            kt::fuzz::check(id.size() <= text.size());
        }
    }
    (void)kt::LoginManager::isProbeAnswer(text);

    if (std::optional<std::string> address = kt::VoiceChatInput::readUploadAnswer(text)) {
        kt::fuzz::check(kt::isAcceptedVoiceUrl(*address));
        const std::string_view ws = " \t\r\n";
        kt::fuzz::check(!address->empty() && ws.find(address->front()) == std::string_view::npos &&
                        ws.find(address->back()) == std::string_view::npos);
        kt::fuzz::check(kt::VoiceChatInput::readUploadAnswer(*address) == address);
    }
    return 0;
}
