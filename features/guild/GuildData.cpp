/*
 * Keeps the client's copy of the player's own guild and applies the server's messages to it. The
 * init methods replace a whole list or set of attributes, and the update, add and delete methods
 * then change single entries found by id. Members and applications are sorted in place when their
 * lists are asked for, not when they change. The rights functions at the end keep no state here
 * and answer from the position table.
 */
#include "features/guild/GuildData.h"

#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "tables/PositionRights.h"
#include "tables/guild_core.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <tuple>

namespace kt {

namespace {

using D = GuildDefine;

// A 32-bit attribute as the key's range sends it; a wider number that does not fit is refused.
std::optional<int32_t> as32(const qz_net::KvValue& v) {
    if (const auto* i = v.get_if<int32_t>()) {
        return *i;
    }
    // The range is tested before the cast: 3000000000 is above INT32_MAX (2147483647), so it
    // yields nothing instead of a wrapped negative number.
    if (const auto* l = v.get_if<int64_t>(); l && *l >= INT32_MIN && *l <= INT32_MAX) {
        return static_cast<int32_t>(*l);
    }
    return std::nullopt;
}

// Both integer widths are accepted, since a 32-bit number always fits; a value of another kind
// yields nothing.
std::optional<int64_t> as64(const qz_net::KvValue& v) {
    if (const auto* i = v.get_if<int32_t>()) {
        return *i;
    }
    if (const auto* l = v.get_if<int64_t>()) {
        return *l;
    }
    return std::nullopt;
}

// Serves members and applications alike, as both carry p_roleid. Null entries are skipped, and a
// missing id gives list.end(), which callers must test before use.
template <class List, class Id> auto findById(List& list, Id id) {
    return std::find_if(list.begin(), list.end(), [&](const auto& vo) { return vo && vo->p_roleid == id; });
}

} // namespace

std::vector<GuildinfoVoPtr> makeGuildInfoList(const std::vector<qz_net::gbase_info>& infos) {
    std::vector<GuildinfoVoPtr> out;
    out.reserve(infos.size());
    int32_t index = 0;
    for (const auto& info : infos) {
        // The index is raised before use, so the entries are numbered from 1 in the order they
        // were sent.
        out.push_back(std::make_shared<const GuildinfoVo>(info, ++index));
    }
    return out;
}

// Own guild.

void GuildData::initSelfData(const qz_net::guild_init_s2c& msg) {
    p_guildid = msg.guildid;
    p_guildname = msg.guildname;
    p_leaderId = msg.leaderid;
    p_leadertitle = msg.leader_title;
    p_leadername = msg.leadername;
    p_position = msg.position;
    p_contribute_today = msg.contribute_today;
    p_guild_level = msg.guild_level;
    p_guild_exp = msg.guild_exp;
    p_badge = msg.badge;
    p_member_count = msg.member_count;
    p_claim = msg.claim;
    p_notice = msg.notice;
    p_donate_tag = msg.donate_tag;
    p_welfare_stat = msg.welfare_stat;
    m_auto_dis_left_sec = msg.auto_dis_left_sec;
    // Taken together with the seconds left, because getAutoDisLeftTime counts from this moment.
    m_currenttime = TimeUtils::GetTime();
}

void GuildData::updateSelfAttrDatas(const std::vector<qz_net::kvobject>& kvs) {
    for (const auto& kv : kvs) {
        // The result is ignored on purpose of the loop: one refused attribute does not keep the
        // following ones from being applied.
        updateSelfAttrData(kv.key, kv.value);
    }
}

// Returns true when the value was stored. An unknown key returns false without a log entry, while
// a known key with a value of the wrong kind is logged and its field keeps the old value.
bool GuildData::updateSelfAttrData(uint32_t key, const qz_net::KvValue& value) {
    auto set32 = [&](int32_t& field) {
        const auto v = as32(value);
        if (v) {
            field = *v;
        }
        return v.has_value();
    };
    auto setText = [&](std::string& field) {
        const auto* s = value.get_if<std::string>();
        if (s) {
            field = *s;
        }
        return s != nullptr;
    };
    bool stored = true;
    switch (static_cast<int32_t>(key)) {
    case D::GUILD_ATTR_ID:
        // The guild id is a 64-bit field, so it cannot go through set32, which would refuse large
        // ids.
        if (const auto v = as64(value)) {
            p_guildid = *v;
        } else {
            stored = false;
        }
        break;
    case D::GUILD_ATTR_POSITION:
        stored = set32(p_position);
        break;
    case D::GUILD_ATTR_CONTRIBUTE:
        stored = set32(p_contribute_today);
        break;
    case D::GUILD_ATTR_LEVEL:
        stored = set32(p_guild_level);
        break;
    case D::GUILD_ATTR_EXP:
        stored = set32(p_guild_exp);
        break;
    case D::GUILD_ATTR_BADGE:
        stored = set32(p_badge);
        break;
    case D::GUILD_ATTR_MEMBERCOUNT:
        stored = set32(p_member_count);
        break;
    case D::GUILD_ATTR_LEADER_TITLE:
        stored = set32(p_leadertitle);
        break;
    case D::GUILD_ATTR_AUTODIS_LEFTTIME:
        // The seconds left and their receipt time go together, so the countdown runs on locally.
        if ((stored = set32(m_auto_dis_left_sec))) {
            m_currenttime = TimeUtils::GetTime();
        }
        break;
    case D::GUILD_ATTR_NAME:
        stored = setText(p_guildname);
        break;
    case D::GUILD_ATTR_CLAIM:
        stored = setText(p_claim);
        break;
    case D::GUILD_ATTR_NOTICE:
        stored = setText(p_notice);
        break;
    case D::GUILD_ATTR_LEADERNAME:
        stored = setText(p_leadername);
        break;
    default:
        return false;
    }
    if (!stored) {
        LoggerHelper::ErrorF("guild: attribute {} came with a value of another kind; it is not stored", key);
    }
    return stored;
}

// Worked out anew on each call from the receipt time and the seconds received, so no timer has to
// count the stored value down.
int32_t GuildData::getAutoDisLeftTime() const {
    return TimeUtils::getLeftTime(m_currenttime, m_auto_dis_left_sec);
}

// Members.

void GuildData::initMemberData(const qz_net::guild_info_s2c& msg) {
    // The records are made anew, so a pointer handed out earlier keeps its old record alive but no
    // longer sees changes to the list.
    m_memberInfo.clear();
    for (const auto& m : msg.members) {
        m_memberInfo.push_back(std::make_shared<GuildMemberInfoVo>(m));
    }
}

// Adds at the end; the next getGuildMemberInfos call puts the member in its place. The returned
// pointer shares the list's record, so later position changes show through it.
GuildMemberInfoVoPtr GuildData::addMemberData(const qz_net::guild_member_info& info) {
    auto vo = std::make_shared<GuildMemberInfoVo>(info);
    m_memberInfo.push_back(vo);
    return vo;
}

GuildMemberInfoVoPtr GuildData::deleteMemberData(int64_t roleId) {
    auto it = findById(m_memberInfo, roleId);
    if (it == m_memberInfo.end()) {
        return nullptr;
    }
    // Copied before the erase, which drops the list's own reference and invalidates the iterator.
    // The caller can still read the removed member; a role that is not listed gives null.
    GuildMemberInfoVoPtr out = *it;
    m_memberInfo.erase(it);
    return out;
}

void GuildData::onMemberChange(int64_t roleId, int32_t type, int64_t value) {
    auto it = findById(m_memberInfo, roleId);
    // Position is the one member attribute handled here; other types and unknown roles are ignored
    // without a log entry.
    if (it == m_memberInfo.end() || type != D::GUILD_ATTR_POSITION) {
        return;
    }
    // Checked before narrowing: 4294967297 would otherwise become position 1.
    if (value < INT32_MIN || value > INT32_MAX) {
        LoggerHelper::ErrorF("guild: member {} was given position {}, which is no position; it is kept", roleId, value);
        return;
    }
    (*it)->p_position = static_cast<int32_t>(value);
}

bool GuildData::compareMember(const GuildMemberInfoVo& a, const GuildMemberInfoVo& b) {
    // One key per member, so that ties (the same role listed twice) compare equal.
    auto key = [](const GuildMemberInfoVo& m) {
        const auto order = GuildRights::orderOf(m.p_position);
        // false sorts before true, so members whose position has an order come first, then lower
        // orders, then lower role ids. Roles 7 and 5 with order 1 and role 3 with none sort as 5,
        // 7, 3. The 0 for a missing order makes such members tie there, leaving the role id to
        // decide.
        return std::make_tuple(!order.has_value(), order.value_or(0), m.p_roleid);
    };
    return key(a) < key(b);
}

// Sorts the stored list itself and returns a reference to it, so adding or deleting a member while
// looping over the result invalidates the loop. The comparison dereferences both pointers, so the
// list must hold no null.
const std::vector<GuildMemberInfoVoPtr>& GuildData::getGuildMemberInfos() {
    std::stable_sort(
        m_memberInfo.begin(), m_memberInfo.end(),
        [](const GuildMemberInfoVoPtr& a, const GuildMemberInfoVoPtr& b) { return compareMember(*a, *b); });
    return m_memberInfo;
}

GuildMemberInfoVoPtr GuildData::getGuildMemberInfo(int64_t roleId) const {
    auto it = findById(m_memberInfo, roleId);
    return it == m_memberInfo.end() ? nullptr : *it;
}

// Applications.

void GuildData::initApplyData(const qz_net::guild_apply_list_s2c& msg) {
    m_applyInfo.clear();
    for (const auto& a : msg.be_apply_list) {
        m_applyInfo.push_back(std::make_shared<GuildApplyInfoVo>(a));
    }
}

void GuildData::deleteApplyData(int64_t roleId) {
    auto it = findById(m_applyInfo, roleId);
    // An application that is already gone is no error; the list stays as it is.
    if (it != m_applyInfo.end()) {
        m_applyInfo.erase(it);
    }
}

bool GuildData::compareApply(const GuildApplyInfoVo& a, const GuildApplyInfoVo& b) {
    // Earliest application first, with the role id deciding equal times: time 100 with role 9,
    // then time 100 with role 12, then time 200 with role 3.
    return std::tie(a.p_apply_time, a.p_roleid) < std::tie(b.p_apply_time, b.p_roleid);
}

const std::vector<GuildApplyInfoVoPtr>& GuildData::getGuildApplyInfos() {
    std::stable_sort(m_applyInfo.begin(), m_applyInfo.end(),
                     [](const GuildApplyInfoVoPtr& a, const GuildApplyInfoVoPtr& b) { return compareApply(*a, *b); });
    return m_applyInfo;
}

// Badges.

void GuildData::addBoughtBadge(int32_t id) {
    // Keeps each id once, however often the same purchase is reported.
    if (!getIsBoughtBadge(id)) {
        m_boughtbadges.push_back(id);
    }
}

bool GuildData::getIsBoughtBadge(int32_t id) const {
    return std::find(m_boughtbadges.begin(), m_boughtbadges.end(), id) != m_boughtbadges.end();
}

// Store.

void GuildData::initShopData(const qz_net::guild_store_init_s2c& msg) {
    m_shopdatas.clear();
    for (const auto& s : msg.bought_list) {
        m_shopdatas.emplace_back(s);
    }
}

namespace {
void updateOne(std::vector<GuildShopVo>& shop, const qz_net::gstore& s) {
    auto it = std::find_if(shop.begin(), shop.end(), [&](const GuildShopVo& v) { return v.p_shopId == s.id; });
    // Only entries already in the list are changed; an unknown shop id is dropped and not added.
    // initShopData therefore has to fill the list before updates can count.
    if (it != shop.end()) {
        it->p_boughtTimes = s.bought_times;
    }
}
} // namespace

void GuildData::updateShopData(const qz_net::guild_store_update_s2c& msg) {
    for (const auto& s : msg.bought_list) {
        updateOne(m_shopdatas, s);
    }
}

void GuildData::updateShopAfterBought(const qz_net::guild_store_update_data_s2c& msg) {
    updateOne(m_shopdatas, msg.info);
}

int32_t GuildData::getBoughtTimes(int32_t shopId) const {
    auto it = std::find_if(m_shopdatas.begin(), m_shopdatas.end(),
                           [&](const GuildShopVo& v) { return v.p_shopId == shopId; });
    // -1 tells an item that is not in the list from one that is listed and was bought 0 times.
    return it == m_shopdatas.end() ? -1 : it->p_boughtTimes;
}

// Invitations.

void GuildData::deleteInventGuildId(const std::vector<int64_t>& ids) {
    for (int64_t id : ids) {
        // Each given id removes at most one matching entry, and ids that are not in the list are
        // skipped.
        auto it = std::find(p_inventGuildIds.begin(), p_inventGuildIds.end(), id);
        if (it != p_inventGuildIds.end()) {
            p_inventGuildIds.erase(it);
        }
    }
}

// Rights.

namespace {
using Positions =
    Proto::PositionRights<Proto::guild_pos_proto, Proto::guild_pos_protoItem, &Proto::guild_pos_protoItem::competence>;
} // namespace

bool GuildRights::positionHas(int32_t position, Opt type) {
    // The right is passed as a plain number, because the shared template looks it up in the
    // competence column of the guild's position table.
    return Positions::has(position, static_cast<int32_t>(type));
}

bool GuildRights::positionOver(int32_t own, int32_t target, Opt type) {
    return Positions::over(own, target, static_cast<int32_t>(type), static_cast<int32_t>(D::Position::PRESIDENT));
}

std::vector<int32_t> GuildRights::positionsWith(Opt type) {
    return Positions::with(static_cast<int32_t>(type));
}

std::optional<int32_t> GuildRights::orderOf(int32_t position) {
    // A position without an order gives an empty result, which compareMember uses to put such
    // members last.
    return Positions::orderOf(position);
}

} // namespace kt
