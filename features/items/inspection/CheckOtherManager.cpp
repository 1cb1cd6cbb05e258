/*
 * Requests leave through the packet object, and answers return through its subscriptions to the
 * manager's recv methods. A role reply replaces one shared, immutable copy, and the queries work
 * out their results from that copy on demand. Hero lookups first turn the raw records into
 * attribute objects and match those by type and id; the skill ids of a hero then come from the
 * upgrade table. A duel request notes the open arena window and the current field, and these notes
 * stay until a refusal or onPKBack clears them.
 */
#include "features/items/inspection/CheckOtherManager.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/WndNameDefine.h"
#include "features/items/ItemServices.h"
#include "features/player/PlayerServices.h"
#include "net/NetMsgDispatch.h"
#include "net/NetWorkManager.h"
#include "net/SendRequest.h"
#include "protocol/battle_duel.h"
#include "protocol/inspection.h"
#include "tables/RowLookup.h"
#include "tables/hero_growth.h"
#include "ui/fly/ErrorTips.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/windows/PopWindowManager.h"

namespace kt {

namespace inspected {

// These free functions look the manager up on each call and hold nothing themselves, so two calls
// can answer about different players if a reply arrives in between.
World::BaseDataPtr lordRoleData() {
    return Global::use<CheckOtherManager>().getLordRoleData();
}

int64_t lordRoleId() {
    return Global::use<CheckOtherManager>().getLordRoleId();
}

int64_t roleIdByField(int32_t field) {
    return Global::use<CheckOtherManager>().getRoleIdIdByfield(field);
}

int32_t fieldIdByHeroId(int64_t heroId) {
    return Global::use<CheckOtherManager>().getFieldIdByHeroId(heroId);
}

ItemVoPtr itemBySlot(int32_t slot) {
    return Global::use<CheckOtherManager>().getItemVoBySlot(slot);
}

} // namespace inspected

using A = AttrKeyDefine;

namespace {
// An attribute of an inspected hero as a number; 0 (logged) for a value that does not convert.
int64_t heroAttr(const World::BaseData& data, int32_t key) {
    // A malformed value costs only that attribute: the exception stops here and the caller goes on
    // with 0. For the hero type that means the record matches neither kind 1 nor kind 2.
    try {
        return data.getValueInt64(key);
    } catch (const std::exception& e) {
        LoggerHelper::ErrorF("inspection: hero attribute {}: {}", key, e.what());
        return 0;
    }
}

} // namespace

CheckOtherPacket::CheckOtherPacket(CheckOtherManager* mgr) : ManagerPacket(mgr) {
    auto d = QZNetLib::NetMsgDispatch::Instance();
    // No message id is passed; the handler's parameter type decides which message is subscribed,
    // so changing that signature changes what arrives here.
    m_subs += d->on(m_mgr, &CheckOtherManager::recv_inspect_role_base_s2c);
    // An inspection error has no recv method and does not touch m_otherData, so the queries go on
    // answering about the player inspected before.
    onErrorTips<qz_net::inspect_error_s2c>(m_mgr, m_subs);
    m_subs += d->on(m_mgr, &CheckOtherManager::recv_duel_error_s2c);
    m_subs += d->on(m_mgr, &CheckOtherManager::recv_duel_battle_result_s2c);
}

void CheckOtherPacket::send_inspect_role_base_c2s(const std::string& name, int32_t type) {
    // The type is narrowed to one byte, so callers have to keep it within 0 to 255; 256 would go
    // out as 0.
    sendRequest(qz_net::inspect_role_base_c2s(name, static_cast<uint8_t>(type)));
}

void CheckOtherPacket::send_inspect_role_base_generic_c2s(int64_t roleid, int32_t type) {
    sendRequest(qz_net::inspect_role_base_generic_c2s(roleid, static_cast<uint8_t>(type)));
}

void CheckOtherPacket::send_duel_challenge_c2s(int64_t roleId) {
    sendRequest(qz_net::duel_challenge_c2s(roleId));
}

CheckOtherManager::CheckOtherManager() : m_packet(this) {}

void CheckOtherManager::send_inspect_role(int64_t roleid, int32_t type) {
    // Only a type of 0 is rewritten; an explicit 1 stays 1 even in these scenes. The request by
    // name and the manager's generic request bypass this rule.
    if (type == 0 && (ItemHooks::callOr("league-war scene", &ItemServices::getIsInLeagueWarScene, false) ||
                      ItemHooks::callOr("league-war scene", &ItemServices::getIsInLeagueWarKingScene, false))) {
        type = 2;
    }
    m_packet.send_inspect_role_base_generic_c2s(roleid, type);
}

void CheckOtherManager::send_duel_challenge_c2s(int64_t roleId) {
    m_packet.send_duel_challenge_c2s(roleId);
    // Cleared before the arena check so that notes of an earlier duel cannot survive. Otherwise a
    // duel begun from the arena, followed by one begun elsewhere, would still lead back to the
    // arena.
    m_wndnames.clear();
    if (Global::use<PopWindowManager>().isOpen(WndNameDefine::ARENA_WND_NAME)) {
        m_wndnames.emplace_back(WndNameDefine::ARENA_WND_NAME);
    }
    m_lastfieldId = ItemHooks::callOr("campaign field", &ItemServices::currentFieldId, 0);
}

void CheckOtherManager::recv_inspect_role_base_s2c(const qz_net::inspect_role_base_s2c& msg) {
    // The message is copied because it arrives only by reference. The window opened below shares
    // this same object, so a later reply swaps the manager's pointer without changing what that
    // window holds.
    auto kept = std::make_shared<const qz_net::inspect_role_base_s2c>(msg);
    m_otherData = kept;
    // The reply is stored before this test: in a battle only the window is suppressed, while the
    // queries already answer about the new player.
    if (PlayerHooks::callOr("battle scene", &PlayerServices::isInbattleScene, false)) {
        return;
    }
    Global::use<PopWindowManager>().open(WndNameDefine::CHECK_ROLE_WND_NAME, {kept});
}

void CheckOtherManager::recv_duel_error_s2c(const qz_net::duel_error_s2c& msg) {
    Global::use<FlyWordManager>().showSystemError(msg.err_no);
    // A refused duel must drop its notes here, or a later onPKBack would act on them.
    m_wndnames.clear();
    m_lastfieldId = 0;
}

void CheckOtherManager::recv_duel_battle_result_s2c(const qz_net::duel_battle_result_s2c& msg) {
    LoggerHelper::DebugF("  >>>:{}", static_cast<int32_t>(msg.result));
    // The duel notes are left alone at this point, since onPKBack still needs them to decide about
    // the arena window.
    ItemHooks::call("battle result", &ItemServices::onBattleResultRecv, msg, true);
}

void CheckOtherManager::onPKBack() {
    // The arena comes back only if it was open when the challenge was sent. Clearing the list
    // afterwards makes a second call without a new duel open nothing.
    if (std::find(m_wndnames.begin(), m_wndnames.end(), WndNameDefine::ARENA_WND_NAME) != m_wndnames.end()) {
        ItemHooks::call("arena window", &ItemServices::openArenaWnd, true);
    }
    m_wndnames.clear();
    m_lastfieldId = 0;
}

std::vector<World::BaseDataPtr> CheckOtherManager::getOtherHeroData() const {
    std::vector<World::BaseDataPtr> out;
    if (!m_otherData) {
        return out;
    }
    // The lord is included along with the heroes, in the order of the reply. The objects are built
    // anew on each call, so pointers from two calls never compare equal while both are held.
    for (const qz_net::ho& h : m_otherData->heros) {
        out.push_back(std::make_shared<World::BaseData>(h.attrs, h.objectid, h.d_attrs));
    }
    return out;
}

World::BaseDataPtr CheckOtherManager::heroOfKind(int32_t kind, int64_t id) const {
    if (!m_otherData) {
        return nullptr;
    }
    for (const qz_net::ho& h : m_otherData->heros) {
        auto data = std::make_shared<World::BaseData>(h.attrs, h.objectid, h.d_attrs);
        // An id of 0 matches any record of the kind. With 500 of kind 1 and 42 and 43 of kind 2,
        // heroOfKind(2, 43) rejects the first by kind and the second by id. The id is read from
        // the built object, not from the raw attribute list.
        if (heroAttr(*data, A::ATTR_HERO_TYPE) == kind && (id == 0 || heroAttr(*data, A::ATTR_ID) == id)) {
            return data;
        }
    }
    return nullptr;
}

World::BaseDataPtr CheckOtherManager::getLordRoleData() const {
    return heroOfKind(1, 0);
}

int64_t CheckOtherManager::getLordRoleId() const {
    auto lord = getLordRoleData();
    // A result of 0 covers a missing reply, a reply without a lord and an id that does not
    // convert.
    return lord ? heroAttr(*lord, A::ATTR_ID) : 0;
}

std::string CheckOtherManager::getLordName() const {
    return m_otherData ? m_otherData->d_role.rolename : std::string();
}

int32_t CheckOtherManager::getOtherIconId() const {
    return m_otherData ? m_otherData->d_role.icon : 0;
}

int32_t CheckOtherManager::getOtherTilte() const {
    return m_otherData ? m_otherData->d_role.role_title : 0;
}

ItemVoPtr CheckOtherManager::getItemVoBySlot(int32_t slot) const {
    if (!m_otherData) {
        return nullptr;
    }
    // The order of the lists decides when a slot number occurs in more than one: items win over
    // treasures, and treasures over souls.
    for (const auto* list : {&m_otherData->items, &m_otherData->treasures, &m_otherData->souls}) {
        for (const qz_net::i& rec : *list) {
            if (rec.slot == slot) {
                auto vo = std::make_shared<ItemVo>();
                // A record that fails to load ends the search. Later lists are not tried for the
                // same slot, and the caller gets null just as for an empty slot.
                if (Status s = vo->initDataByServer(rec, false); !s) {
                    LoggerHelper::ErrorF("inspection: item of slot {}: {}", slot, s.error().message);
                    return nullptr;
                }
                return vo;
            }
        }
    }
    return nullptr;
}

int32_t CheckOtherManager::getFieldIdByHeroId(int64_t heroId) const {
    if (!m_otherData) {
        return 0;
    }
    // The lord's position is always 5, whatever the fields list says. The test for 0 is needed
    // because heroOfKind takes 0 as any id, so without it hero 0 would be reported at the lord's
    // position.
    if (heroId != 0 && heroOfKind(1, heroId)) {
        return 5;
    }
    for (const qz_net::field& f : m_otherData->fields) {
        if (f.heroid == heroId) {
            return f.index;
        }
    }
    return 0;
}

int64_t CheckOtherManager::getRoleIdIdByfield(int32_t field) const {
    if (!m_otherData) {
        return 0;
    }
    // The reverse of getFieldIdByHeroId, with the same fixed position: 5 is answered before the
    // list is read, so an entry with that index is never used.
    if (field == 5) {
        return getLordRoleId();
    }
    for (const qz_net::field& f : m_otherData->fields) {
        if (f.index == field) {
            return f.heroid;
        }
    }
    return 0;
}

const qz_net::magic_skill* CheckOtherManager::getOtherSkillData(int32_t skillId) const {
    if (!m_otherData) {
        return nullptr;
    }
    // Fetched once before the loop, because getLordRoleId builds attribute objects again on each
    // call.
    const int64_t lord = getLordRoleId();
    for (const qz_net::hero_skill& hs : m_otherData->hero_skills) {
        if (hs.heroid != lord) {
            continue;
        }
        for (const qz_net::magic_skill& s : hs.skills) {
            if (s.skillid == skillId) {
                // The pointer reaches into the kept reply and is valid only while that reply
                // lives. A caller that needs it past the next reply has to hold otherData() as
                // well.
                return &s;
            }
        }
    }
    return nullptr;
}

bool CheckOtherManager::getotherSkillIsLearn(int32_t skillId) const {
    return getOtherSkillData(skillId) != nullptr;
}

bool CheckOtherManager::getotherLibraryIsLearn(int32_t bookId) const {
    return m_otherData &&
           std::find(m_otherData->bookids.begin(), m_otherData->bookids.end(), bookId) != m_otherData->bookids.end();
}

// Unlike the skill query this accepts any hero id, not just the lord's. The result has the same
// lifetime as the kept reply.
const qz_net::hero_points* CheckOtherManager::getOtherHeroPointInfo(int64_t heroId) const {
    if (!m_otherData) {
        return nullptr;
    }
    for (const qz_net::hero_points& p : m_otherData->point_infos) {
        if (p.heroid == heroId) {
            return &p;
        }
    }
    return nullptr;
}

int32_t CheckOtherManager::getNormalSkillIdByHeroId(int64_t heroId) const {
    // Only kind 2 is searched, so the lord's id yields 0, while an id of 0 picks the first hero.
    auto hero = heroOfKind(2, heroId);
    if (!hero) {
        return 0;
    }
    // The row key joins prototype and advance level: prototype 7 at level 3 reads row 7_3. Only
    // that one row counts, and a missing row gives 0.
    const std::string key =
        std::to_string(heroAttr(*hero, A::ATTR_PROTOID)) + "_" + std::to_string(heroAttr(*hero, A::ATTR_UPGRADE_LEVEL));
    const auto* row = Proto::findRow<Proto::hero_upgrade_attr_proto>(key, Proto::mayLack);
    return row ? row->normalskill : 0;
}

int32_t CheckOtherManager::getAngerSkillIdByHeroId(int64_t heroId) const {
    auto hero = heroOfKind(2, heroId);
    if (!hero) {
        return 0;
    }
    const int64_t proto = heroAttr(*hero, A::ATTR_PROTOID);
    // Bounded: advance levels beyond the table's rows find no row.
    const int64_t level =
        std::min<int64_t>(heroAttr(*hero, A::ATTR_UPGRADE_LEVEL), Proto::hero_upgrade_attr_proto::Instance().Count());
    int32_t skill = 0;
    // Walks up from level 1 so that the highest level with a non-zero skill wins; missing rows and
    // zeros keep the earlier one. With 11, 0 and 13 at levels 1 to 3, a hero at level 2 gets 11
    // and one at level 3 gets 13. Level 0 never enters the loop.
    for (int64_t j = 1; j <= level; ++j) {
        const std::string key = std::to_string(proto) + "_" + std::to_string(j);
        if (const auto* row = Proto::findRow<Proto::hero_upgrade_attr_proto>(key, Proto::mayLack)) {
            if (row->angerskill != 0) {
                skill = row->angerskill;
            }
        }
    }
    return skill;
}

const qz_net::horse* CheckOtherManager::getOtherRideVo() const {
    return m_otherData && !m_otherData->horse.empty() ? &m_otherData->horse.front() : nullptr;
}

} // namespace kt
