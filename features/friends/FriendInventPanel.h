#pragma once
// The invitation-code panel: the player's own code, how many players used it, the reward tiers
// (taken, can be taken, below the count), and the field for another player's code. A code is
// first checked by the outside check service, whose answer names the code's owner; the player
// confirms, and the code that was checked is the one submitted. No window of the client hosts the
// panel yet: a host calls `setData` when it shows it and the redraws on the manager's notices.
#include "core/KetravoBehaviour.h"
#include "engine/Ref.h"
#include "ui/grid/QVBaseCell.h"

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

// One reward tier: its id (also the invitations it needs), icon and state; the icon opens the
// tier's gift window, the take button claims it.
class FriendInventRewardCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "FriendInventRewardCell"; }
    void setProtoId(int32_t tierId);
    int32_t getProtoData() const { return m_protoId; }
    GridData GetData() override { return is_havedata ? GridData(m_protoId) : GridData(); }
    void undateState();

private:
    void init();
    int32_t m_protoId = 0;
    bool is_init = false;
    bool is_havedata = false;
};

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
    static void onTake(int32_t tierId);

    // The tier ids, in table order.
    std::vector<int32_t> tiers() const;
    const std::vector<engine::Ref<FriendInventRewardCell>>& rewardCells() const { return m_rewards; }

private:
    void build();
    void drawSubmit();
    void onAnswer(const std::string& code, std::string_view body);

    bool m_isinit = false;
    bool m_isfirst = true;
    std::vector<engine::Ref<FriendInventRewardCell>> m_rewards;
    engine::Ref<engine::ui::UIInput> m_input;
};

} // namespace kt
