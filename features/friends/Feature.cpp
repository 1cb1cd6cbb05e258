#include "features/friends/Feature.h"

#include "core/FeatureSetup.h"
#include "defs/FriendDefine.h"
#include "features/chat/ChatServices.h"
#include "features/friends/FriendManager.h"
#include "features/league/LeagueServices.h"
#include "features/treasures/GemServices.h"
#include "features/world_map/HeadServices.h"
#include "protocol/inspection.h"
#include "ui/windows/PopWindowManager.h"

namespace kt::features::friends {

namespace {

using FT = FriendDefine::FriendType;

// The conversation with a player: the friend or stranger record held, else a stranger record made
// by `make`.
template <class Make> void openChatWithRole(int64_t roleId, Make&& make) {
    auto& mgr = Global::use<FriendManager>();
    FriendVoPtr vo = mgr.getFriendVo(roleId);
    if (!vo) {
        vo = mgr.getStrangeVo(roleId);
    }
    if (!vo) {
        vo = std::make_shared<FriendVo>();
        vo->p_roleid = roleId;
        vo->p_type = static_cast<int32_t>(FT::STRANGE);
        make(*vo);
    }
    Global::use<PopWindowManager>().open(FriendManager::CHAT_WND, Args{vo});
}

// The conversation with an inspected player, a stranger record made from the profile.
void openChatWith(const std::shared_ptr<const qz_net::inspect_role_base_s2c>& reply) {
    if (!reply) {
        return;
    }
    openChatWithRole(reply->d_role.roleid, [&](FriendVo& vo) {
        const auto& role = reply->d_role;
        vo.p_rolename = role.rolename;
        vo.p_level = role.rolelevel;
        vo.p_iconId = role.icon;
        vo.p_frameId = role.frame;
        vo.p_title = role.role_title;
        vo.p_fightforce = reply->fightforce;
        vo.p_vip = reply->vip;
        vo.p_online = 1;
    });
}

} // namespace

void registerFeature(FeatureSetup& setup) {
    setup.manager<FriendManager>();
    setup.windows([] { registerFriendWindows(); });
    // The chat's private messages and red dots, the inspection window's relation questions and
    // requests, the league members' chat, and the world map's enemy marks.
    setup.provides([] {
        auto& chat = ChatHooks::get();
        chat.friendAddChatCell = [](const ChatVoPtr& vo) { Global::use<FriendManager>().addChatCell(vo); };
        chat.friendUpdateTipVisible = [](int32_t type) { Global::use<FriendManager>().updateTipVisible(type); };
        chat.isFriend = [](int64_t id) { return Global::use<FriendManager>().getIsFriend(id); };
        chat.isEnemy = [](int64_t id) {
            return Global::use<FriendManager>().getIsHaveRealtion(id, static_cast<int32_t>(FT::ENEMY));
        };
        chat.sendAddFriend = [](int32_t relation, const std::string& name) {
            Global::use<FriendManager>().send_add_friend_c2s(relation, name);
        };
        chat.sendDeleteFriend = [](int64_t id, int32_t relation) {
            Global::use<FriendManager>().send_delete_friend_c2s(id, relation);
        };
        chat.openFriendChat = &openChatWith;
        // The treasure fragment window looks into the fragments of the players on the enemy list.
        GemHooks::get().getEnemyList = [] {
            std::vector<GemEnemyVo> out;
            for (const FriendVoPtr& f :
                 Global::use<FriendManager>().getRealtionDataByType(static_cast<int32_t>(FT::ENEMY))) {
                if (f) {
                    out.push_back(GemEnemyVo{f->p_roleid, f->p_rolename, f->p_level, f->p_fightforce, f->p_title});
                }
            }
            return out;
        };
        // The league's member rows chat with the member.
        LeagueHooks::get().openMemberChat = [](int64_t roleId, const std::string& name, int32_t level, int32_t icon,
                                               int32_t frame, int32_t title, int64_t fightforce, bool online) {
            openChatWithRole(roleId, [&](FriendVo& vo) {
                vo.p_rolename = name;
                vo.p_level = level;
                vo.p_iconId = icon;
                vo.p_frameId = frame;
                vo.p_title = title;
                vo.p_fightforce = fightforce;
                vo.p_online = online ? 1 : 0;
            });
        };
        HeadHooks::get().isEnemy = [](int64_t id) {
            return Global::use<FriendManager>().getIsHaveRealtion(id, static_cast<int32_t>(FT::ENEMY));
        };
    });
}

} // namespace kt::features::friends
