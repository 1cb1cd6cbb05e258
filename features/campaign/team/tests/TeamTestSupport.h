#pragma once
// The team manager on the campaign's test set-up: the player is role 77 at lord level 10, requests
// are recorded by name (with their lock and the last join and window close) instead of sent, the
// chat invitations' clock is the test's, and shown tips and dialogs can be read back.
#include "core/PlayerIds.h"
#include "defs/WndNameDefine.h"
#include "features/campaign/team/TeamInstanceManager.h"
#include "features/campaign/tests/CampaignTestSupport.h"
#include "features/chat/ChatServices.h"
#include "features/player/MessageBox.h"
#include "protocol/team_instance.h"
#include "protocol/team_lobby.h"

#include <optional>
#include <string>
#include <vector>

namespace kt::testing {

using qz_net::group_member_o;

constexpr int64_t SELF = 77;

class TeamTest : public CampaignTest {
protected:
    void SetUp() override {
        CampaignTest::SetUp();
        initProgress();
        Global::install<MutilPlayerInstanceManager>();
        installTeamInstanceServices();
        Global::use<MainCharManager>().getMainCharData()->init(AttrKeyDefine::ATTR_ID, SELF);
        PlayerIds::joined(RoleId(SELF));
        setLordLevel(10);
        mgr().m_Packet.sender = [this](const qz_net::base_message& m, bool lock) {
            sent.push_back(m.messageName());
            locks.push_back(lock);
            if (auto* j = dynamic_cast<const qz_net::group_join_c2s*>(&m)) {
                lastJoin = *j;
            }
            if (auto* c = dynamic_cast<const qz_net::group_close_wnd_c2s*>(&m)) {
                lastClose = *c;
            }
        };
        mgr().realSecondsSinceStart = [this] { return clock; };
    }
    void TearDown() override {
        ChatHooks::reset();
        CampaignTest::TearDown();
    }
    MutilPlayerInstanceManager& mgr() { return *Global::get<MutilPlayerInstanceManager>(); }
    std::vector<std::string> tips() {
        auto& l = Global::use<FlyWordManager>().m_tipsList;
        std::vector<std::string> out(l.begin(), l.end());
        l.clear();
        return out;
    }
    // The common dialog shown, after a few frames; none when nothing was asked.
    const DialogVo* lastDialog() {
        for (int i = 0; i < 10 && !Global::use<DialogManager>().commonDialog(); ++i) {
            frame();
        }
        auto* box = dynamic_cast<MessageBox*>(Global::use<DialogManager>().commonDialog());
        return box ? box->data() : nullptr;
    }
    void closeDialog() {
        if (Global::use<DialogManager>().commonDialog()) {
            Global::use<PopWindowManager>().hide(WndNameDefine::COMMON_DIALOG, {});
        }
        // The dialog shrinks away before it is gone.
        for (int i = 0; i < 30 && Global::use<DialogManager>().commonDialog(); ++i) {
            frame();
        }
    }
    void joinTeam(bool leader, bool ready) {
        qz_net::group_inner_info_s2c m;
        m.groupid = 900;
        m.outpostid = 401;
        m.members = {group_member_o(leader ? SELF : 5, "lead", 1, 0, 1, 0, 1)};
        if (!leader) {
            m.members.push_back(group_member_o(SELF, "me", 1, 0, 0, ready ? 1 : 0, 2));
        }
        mgr().getData().initMembers(m.groupid, m.members);
    }
    MutilPlayerInstanceWnd* openTeamWnd(int32_t level) {
        openWnd(WndNameDefine::MUTILPLAYER_INSTANCE_WND_NAME, Args{level});
        return mgr().m_wnd.get();
    }

    std::vector<std::string> sent;
    std::vector<bool> locks;
    std::optional<qz_net::group_join_c2s> lastJoin;
    std::optional<qz_net::group_close_wnd_c2s> lastClose;
    float clock = 1000;
};

} // namespace kt::testing
