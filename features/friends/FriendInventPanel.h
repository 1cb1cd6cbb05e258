#pragma once
// The invitation-code panel: the player's own code, how many players used it, the reward tiers
// (taken, can be taken, below the count), and the field for another player's code. A code is
// first checked by the outside check service, whose answer names the code's owner; the player
// confirms, and the code that was checked is the one submitted. No window of the client hosts the
// panel yet: a host calls `setData` when it shows it and the redraws on the manager's notices.
#include "core/KetravoBehaviour.h"
#include "engine/Ref.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kt {

namespace engine::ui {
class UIInput;
}

// What the check service answered.
struct InviteCheckAnswer {
    enum class Kind {
        Nothing,   // "[]": the service knows nothing to say
        Found,     // {"result":"ok", ...}: the owner's server and role
        NotFound,  // a "result" other than "ok"
        Malformed, // anything else
    };
    Kind kind = Kind::Malformed;
    std::string serverid;
    std::string rolename;
};

// The check address: the configured address (which holds the start of its query) + "&code=" +
// the code, percent-encoded.
std::string inviteCheckUrl(std::string_view configured, std::string_view code);
InviteCheckAnswer readInviteCheckAnswer(std::string_view body);

class FriendInventPanel : public KetravoBehaviour {
public:
    static constexpr const char* URL_SECTION = "SETTING";
    static constexpr const char* URL_KEY = "CONFIG_OF_CHECK_INV_CODE_URL";
    static constexpr float CHECK_WAIT_SECONDS = 10.0f;
    // Answers larger than this are not read.
    static constexpr size_t MAX_ANSWER = 16 * 1024;

    enum class TierState { Taken, CanTake, BelowCount };
    static TierState tierState(int32_t tierId);

    std::string_view typeName() const override { return "FriendInventPanel"; }

    void setData();
    void onInPutInviteBack() { drawSubmit(); }
    void onInvitecountChange();
    void onInviteRewardChange(int32_t tierId);
    // The confirm button: the typed code checked, then confirmed by the player.
    void onConfirm();
    // A tier's take button.
    void onTake(int32_t tierId);

    const std::vector<int32_t>& tiers() const { return m_tiers; }

private:
    void build();
    void drawSubmit();
    void drawTier(size_t index);
    void onAnswer(const std::string& code, std::string_view body);

    bool m_isinit = false;
    bool m_isfirst = true;
    std::vector<int32_t> m_tiers;
    engine::Ref<engine::ui::UIInput> m_input;
};

} // namespace kt
