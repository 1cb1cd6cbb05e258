#pragma once
// Social-network rewards: the page like with its fan count, the share and the friends invited, as
// the server reports them; the player's like, share and invitations sent to the server; the main
// screen's red dot; and the window with its like, share and invite panels. The social calls
// themselves (share, invite dialog, fan page) go through the platform layer.
#include "core/BaseManager.h"
#include "defs/WndNameDefine.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "protocol/social_page.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/BaseWnd.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kt {

struct FacebookLikeVo {
    bool m_isLike = false;
    int32_t m_fansCount = 0;
};

struct FacebookData {
    FacebookLikeVo m_likeVo;
    std::vector<std::string> m_inviteList;
    bool m_isShared = false;
};

// The ids the invite dialog answers, each followed by a comma: commas trimmed from both ends,
// then split at commas (empty parts dropped).
std::vector<std::string> splitInviteIds(std::string_view text);
// The largest friend count of the invitation tiers (0 for none).
int32_t topInviteCount();

class FacebookWnd;
class QVGridList;

// One invitation tier: its friend count in the title, its rewards, and whether it was complete
// when the cell was made (the tier reached then).
// One rewarded video of the like panel: its title, its rewards, its watch button and its play
// count, which it redraws at each time update of its ad placement (subscribed once however often
// it receives data, and no longer once it is gone).
class FBLikeCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "FBLikeCell"; }
    void setCellsObject(engine::GameObject* itemcellGo, int32_t fansCount);
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(int64_t{m_id}); }
    GridDataId GetDataId() override { return GridDataId(int64_t{m_id}); }
    // Plays the row's video; a missing row or ad service says the play failed.
    void onWatch();

    int32_t adRow() const { return m_id; }

protected:
    void _OnDestroy() override;

private:
    void init();
    void updateUI();
    void buildRewards();

    int32_t m_id = 0;
    int32_t m_fansCount = 0;
    engine::Ref<engine::GameObject> m_itemcellGo;
    std::vector<engine::Ref<engine::GameObject>> m_itemcells;
    engine::Connection m_timeSub;
    bool is_init = false;
    bool is_havedata = false;
    bool is_cellready = false;
};

class FBInviteCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "FBInviteCell"; }
    void setCellsObject(engine::GameObject* itemcellGo, int32_t curLevel);
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(int64_t{m_id}); }
    GridDataId GetDataId() override { return GridDataId(int64_t{m_id}); }

    int32_t tier() const { return m_id; }
    int32_t tierReachedWhenMade() const { return m_curLevel; }

private:
    void init();
    void updateUI();
    void buildRewards();

    int32_t m_id = 0;
    int32_t m_curLevel = 0;
    engine::Ref<engine::GameObject> m_itemcellGo;
    std::vector<engine::Ref<engine::GameObject>> m_itemcells;
    bool is_init = false;
    bool is_havedata = false;
    bool is_cellready = false;
};

class FacebookManager : public BaseManager<FacebookManager>, public engine::Anchored {
public:
    static constexpr std::string_view WND = WndNameDefine::FACEBOOK_WND_NAME;

    FacebookManager();

    void send_facebook_like_init_c2s();
    void send_facebook_like_c2s();
    void send_facebook_share_c2s();
    void send_facebook_invite_c2s(const std::vector<std::string>& ids);

    bool checkTips() const;
    bool checkInvitePoint() const;
    void updateTips();

    void recv_facebook_like_init_s2c(const qz_net::facebook_like_init_s2c& msg);
    void recv_facebook_like_result_s2c(const qz_net::facebook_like_result_s2c& msg);
    void recv_facebook_share_init_s2c(const qz_net::facebook_share_init_s2c& msg);
    void recv_facebook_share_s2c(const qz_net::facebook_share_s2c& msg);
    void recv_facebook_invite_init_s2c(const qz_net::facebook_invite_init_s2c& msg);
    void recv_facebook_invite_result_s2c(const qz_net::facebook_invite_result_s2c& msg);
    void recv_facebook_invite_reward_s2c(const qz_net::facebook_invite_reward_s2c& msg);
    void recv_facebook_errno_s2c(const qz_net::facebook_errno_s2c&) {}
    void recv_facebook_share_rewards_s2c(const qz_net::facebook_share_rewards_s2c& msg);

    FacebookData& data() { return m_data; }
    engine::Ref<FacebookWnd> m_wnd;

private:
    void refresh(int32_t kind);
    FacebookData m_data;
    engine::Connections m_subs;
    engine::Connections m_tips;
};

void registerFacebookWindows();

class FacebookWnd : public NewBaseWnd {
public:
    static constexpr std::string_view NAME = WndNameDefine::FACEBOOK_WND_NAME;
    static constexpr int32_t LIKE_TAB_INDEX = 0;
    static constexpr int32_t SHARE_TAB_INDEX = 1;
    static constexpr int32_t INVITE_TAB_INDEX = 2;

    std::string_view typeName() const override { return "FacebookWnd"; }
    using NewBaseWnd::setData;
    void setData(FacebookData& data, engine::GameObject* itemCell);
    void updateUI(int32_t kind);

    void onLike();
    void onShare();
    void onInvite();
    // The invite panel: the highest tier reached (never lowered while the window lives) and the
    // tiers in table order.
    int32_t curLevel() const { return m_curLevel; }
    const std::vector<int32_t>& inviteTiers() const { return m_tiers; }
    QVGridList* inviteGrid() const { return m_inviteGrid.get(); }
    // The like panel: the rewarded-video rows in table order, and their list.
    const std::vector<int32_t>& adRows() const { return m_ads; }
    QVGridList* likeGrid() const { return m_likeGrid.get(); }

protected:
    // The share panel goes with the window and lets go of the logo it shows.
    void _OnDestroy() override;

private:
    void build();
    void buildLikeGrid();
    void buildInviteGrid();
    void fillLike();
    void fillShare();
    void fillInvite();

    FacebookData* m_data = nullptr;
    engine::Ref<engine::GameObject> m_itemgo;
    int32_t m_curLevel = 0;
    std::vector<int32_t> m_tiers;
    engine::Ref<QVGridList> m_inviteGrid;
    std::vector<int32_t> m_ads;
    engine::Ref<QVGridList> m_likeGrid;
    bool m_shareFilled = false;
};

} // namespace kt
