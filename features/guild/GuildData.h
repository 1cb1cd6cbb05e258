#pragma once
// The player's own guild as the server last sent it, the guild value objects of the lists the
// guild windows show, and the rule of what a guild position may do. Nothing here is worked out
// locally but the order of two lists and the time left before an automatic dissolution.
#include "defs/GuildDefine.h"
#include "protocol/guild_donation.h"
#include "protocol/guild_info.h"
#include "protocol/guild_membership.h"
#include "protocol/kvobject.h"
#include "protocol/records.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kt {

struct GuildMemberInfoVo {
    explicit GuildMemberInfoVo(const qz_net::guild_member_info& m)
        : p_roleid(m.roleid), p_roleInfo(m.role), p_fightforce(m.fightforce), p_vip(m.vip), p_position(m.position),
          p_contribute_today(m.contribute_today), p_contribute_total(m.contribute_total),
          p_offline_time(m.offline_time) {}
    int64_t p_roleid = 0;
    qz_net::display_role p_roleInfo;
    int64_t p_fightforce = 0;
    int32_t p_vip = 0;
    int32_t p_position = 0;
    int32_t p_contribute_today = 0;
    int32_t p_contribute_total = 0;
    int32_t p_offline_time = 0;
};
using GuildMemberInfoVoPtr = std::shared_ptr<GuildMemberInfoVo>;

struct GuildApplyInfoVo {
    explicit GuildApplyInfoVo(const qz_net::guild_apply_data& a)
        : p_roleid(a.roleid), p_roleInfo(a.role), p_fightforce(a.fightforce), p_apply_time(a.apply_time) {}
    int64_t p_roleid = 0;
    qz_net::display_role p_roleInfo;
    int64_t p_fightforce = 0;
    int32_t p_apply_time = 0;
};
using GuildApplyInfoVoPtr = std::shared_ptr<GuildApplyInfoVo>;

struct GuildShopVo {
    explicit GuildShopVo(const qz_net::gstore& s) : p_shopId(s.id), p_boughtTimes(s.bought_times) {}
    int32_t p_shopId = 0;
    int32_t p_boughtTimes = 0;
};

// One guild of a list (join list, search, invitations, ranking); `index` is its 1-based place.
struct GuildinfoVo {
    GuildinfoVo(const qz_net::gbase_info& info, int32_t index)
        : p_guildid(info.guildid), p_orderindex(index), p_guildname(info.guildname), p_leaderid(info.leaderid),
          p_leadername(info.leadername), p_leader_title(info.leader_title), p_guild_level(info.guild_level),
          p_badge(info.badge), p_member_count(info.member_count), p_notice(info.notice),
          p_total_fightforce(info.total_fightforce), p_king_guild_tag(info.king_guild_tag) {}
    int64_t p_guildid = 0;
    int32_t p_orderindex = 0;
    std::string p_guildname;
    int64_t p_leaderid = 0;
    std::string p_leadername;
    int32_t p_leader_title = 0;
    int32_t p_guild_level = 0;
    int32_t p_badge = 0;
    int32_t p_member_count = 0;
    std::string p_notice;
    int64_t p_total_fightforce = 0;
    int32_t p_king_guild_tag = 0;
};
using GuildinfoVoPtr = std::shared_ptr<const GuildinfoVo>;

// A list of guilds numbered 1, 2, 3, ... in the server's order.
std::vector<GuildinfoVoPtr> makeGuildInfoList(const std::vector<qz_net::gbase_info>& infos);

class GuildData {
public:
    // Own guild.
    void initSelfData(const qz_net::guild_init_s2c& msg);
    void updateSelfAttrDatas(const std::vector<qz_net::kvobject>& kvs);
    // False (nothing stored) for a key outside the guild's attributes or a value of another kind.
    bool updateSelfAttrData(uint32_t key, const qz_net::KvValue& value);
    void updateSelfDonateTag(int32_t tag) { p_donate_tag = tag; }
    void updateSelfWelfareState(int32_t state) { p_welfare_stat = state; }
    int32_t getAutoDisLeftTime() const;

    // Members.
    void initMemberData(const qz_net::guild_info_s2c& msg);
    GuildMemberInfoVoPtr addMemberData(const qz_net::guild_member_info& info);
    GuildMemberInfoVoPtr deleteMemberData(int64_t roleId);
    void onMemberChange(int64_t roleId, int32_t type, int64_t value);
    const std::vector<GuildMemberInfoVoPtr>& getGuildMemberInfos();
    GuildMemberInfoVoPtr getGuildMemberInfo(int64_t roleId) const;
    // Strict weak orders: higher positions (smaller order) first, then smaller role ids; a
    // position without a row sorts after every listed one.
    static bool compareMember(const GuildMemberInfoVo& a, const GuildMemberInfoVo& b);
    static bool compareApply(const GuildApplyInfoVo& a, const GuildApplyInfoVo& b);

    // Applications.
    void initApplyData(const qz_net::guild_apply_list_s2c& msg);
    void initApplyNum(int32_t n) { p_applycount = n; }
    void updateApplyNum(int32_t n) { p_applycount = n; }
    void deleteApplyData(int64_t roleId);
    const std::vector<GuildApplyInfoVoPtr>& getGuildApplyInfos();

    // Badges.
    void initBoughtBadges(const std::vector<int32_t>& ids) { m_boughtbadges = ids; }
    void addBoughtBadge(int32_t id);
    bool getIsBoughtBadge(int32_t id) const;

    // Store.
    void initShopData(const qz_net::guild_store_init_s2c& msg);
    void updateShopData(const qz_net::guild_store_update_s2c& msg);
    void updateShopAfterBought(const qz_net::guild_store_update_data_s2c& msg);
    int32_t getBoughtTimes(int32_t shopId) const;

    // Invitations.
    void initInventGuildIds(const qz_net::guild_be_invited_guildids_init_s2c& msg) {
        reinitInvnetGuildIds(msg.guildids);
    }
    void updateInventGuildIds(const qz_net::guild_be_invited_guildids_update_s2c& msg) {
        reinitInvnetGuildIds(msg.guildids);
    }
    void reinitInvnetGuildIds(const std::vector<int64_t>& ids) { p_inventGuildIds = ids; }
    void addInventGuildId(int64_t id) { p_inventGuildIds.push_back(id); }
    void deleteInventGuildId(const std::vector<int64_t>& ids);

    int64_t p_guildid = 0;
    std::string p_guildname;
    int64_t p_leaderId = 0;
    int32_t p_leadertitle = 0;
    std::string p_leadername;
    int32_t p_position = 0;
    int32_t p_contribute_today = 0;
    int32_t p_guild_level = 0;
    int32_t p_guild_exp = 0;
    int32_t p_badge = 0;
    int32_t p_member_count = 0;
    std::string p_claim;
    std::string p_notice;
    int32_t p_donate_tag = 0;
    int32_t p_welfare_stat = 0;
    int32_t p_applycount = 0;
    int32_t m_auto_dis_left_sec = 0;
    int32_t m_currenttime = 0;
    std::vector<GuildMemberInfoVoPtr> m_memberInfo;
    std::vector<GuildApplyInfoVoPtr> m_applyInfo;
    std::vector<int32_t> m_boughtbadges;
    std::vector<GuildShopVo> m_shopdatas;
    std::vector<int64_t> p_inventGuildIds;
};

// The rule of guild positions (rows of guild_pos_proto).
struct GuildRights {
    using Opt = GuildDefine::GuildOptType;
    // Whether the position's row lists the operation; a position without a row holds none.
    static bool positionHas(int32_t position, Opt type);
    // Whether a holder of `own` may apply the operation to a holder of `target`: the leader on
    // anyone, else only on a strictly larger order.
    static bool positionOver(int32_t own, int32_t target, Opt type);
    // The positions whose rows list the operation, in file order.
    static std::vector<int32_t> positionsWith(Opt type);
    static std::optional<int32_t> orderOf(int32_t position);
};

} // namespace kt
