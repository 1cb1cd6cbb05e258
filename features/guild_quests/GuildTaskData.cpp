/*
 * Turns quest messages into client records, keeps them in four maps keyed by id, and hands them
 * out as ordered lists. Names, stars and recommended levels are not stored: they are looked up in
 * the quest table by proto id on every call, and a missing row reads as an empty name or 0. The
 * lists copy shared pointers, not records, so an update made in place shows through a list fetched
 * earlier, while a quest that is added again gets a new record that older lists do not see.
 */
#include "features/guild_quests/GuildTaskData.h"

#include "core/Global.h"
#include "core/PlayerIds.h"
#include "core/util/TimeUtils.h"
#include "defs/AttrKeyDefine.h"
#include "defs/TaskDefine.h"
#include "features/items/ItemUtil.h"
#include "features/player/MainCharManager.h"
#include "features/player/MainLordManager.h"
#include "tables/RowLookup.h"
#include "tables/guild_boss_war.h"
#include "tables/resource_model.h"

#include <algorithm>
#include <climits>

namespace kt {

namespace {

std::string rowName(int32_t protoId) {
    const auto* row = guildQuestRow(protoId);
    return row ? std::string(row->name) : std::string();
}

template <class Map> std::vector<TaskBaseVoPtr> inOrder(const Map& map, bool guildOrder) {
    std::vector<TaskBaseVoPtr> out;
    out.reserve(map.size());
    for (const auto& [id, vo] : map) {
        out.push_back(vo);
    }
    // The maps keep ascending ids already; the guild order puts complete and owned quests first.
    if (guildOrder) {
        // A stable sort keeps the ascending ids of the map wherever guildTaskBefore calls two
        // records equal.
        std::stable_sort(out.begin(), out.end(), guildTaskBefore);
    }
    return out;
}

} // namespace

const Proto::guild_quest_protoItem* guildQuestRow(int32_t protoId) {
    // Id 0 names no quest: that it has no row is no fault.
    return protoId == 0 ? Proto::findRow<Proto::guild_quest_proto>(protoId, Proto::mayLack)
                        : Proto::findRow<Proto::guild_quest_proto>(protoId, "the quest shows no name, star or level");
}

bool overLevel(int32_t recommended) {
    const int64_t lord = Global::get<MainLordManager>()
                             ? Global::use<MainLordManager>().getAttrValueInt64(AttrKeyDefine::ATTR_LEVEL)
                             : 0;
    // Widened to 64 bits so the subtraction cannot overflow. For a lord of level 10, a recommended
    // 12 gives 2 and is fine, while 13 gives 3 and is over. Without a lord manager the level
    // counts as 0, so 3 and up is over.
    return int64_t{recommended} - lord > 2;
}

// Also serves updateData, which refills the same object, so everyone who shares the record sees
// the new values.
void GuildTaskVo::initData(const qz_net::g_q& q) {
    p_type = static_cast<int32_t>(TaskDefine::TaskBigType::GUILDTASKVO);
    p_questId = q.questid;
    p_protoId = q.protoid;
    p_dispatcher = q.dispatcher;
    p_owner = q.owner;
    m_leftsec = q.leftsec;
    p_state = q.state;
    p_value = q.value;
    // Stamped together with m_leftsec: getLeftTiem counts down from this moment, so one must not
    // be set without the other.
    m_currentTime = TimeUtils::GetTime();
}

std::string GuildTaskVo::getTaskName() const {
    return rowName(p_protoId);
}

int32_t GuildTaskVo::getTaskStar() const {
    const auto* row = guildQuestRow(p_protoId);
    return row ? row->quality : 0;
}

int32_t GuildTaskVo::getRecomentLevel() const {
    const auto* row = guildQuestRow(p_protoId);
    return row ? row->recommentlevel : 0;
}

// The test is for equality, not for having reached a state: a quest someone else dispatched stops
// counting as complete once it moves on from finished to submitted.
bool GuildTaskVo::getTaskIsComplete() const {
    const bool mine = PlayerIds::isSelf(RoleId(p_dispatcher.roleid));
    return mine ? p_state == GUILD_TASK_SUBMITTED : p_state == GUILD_TASK_FINISHED;
}

bool GuildTaskVo::getIsOverLevel() const {
    return overLevel(getRecomentLevel());
}

int32_t GuildTaskVo::getLeftTiem() const {
    return TimeUtils::getLeftTime(m_currentTime, m_leftsec);
}

GuildIssueVo::GuildIssueVo(const qz_net::g_dis_q& d)
    : p_Id(d.id), p_protoId(d.protoid), p_dispatched_count(d.dispatched_count) {
    p_type = static_cast<int32_t>(TaskDefine::TaskBigType::GUILDISSUEVO);
}

std::string GuildIssueVo::getTaskName() const {
    return rowName(p_protoId);
}

int32_t GuildIssueVo::getTaskStar() const {
    const auto* row = guildQuestRow(p_protoId);
    return row ? row->quality : 0;
}

int32_t GuildIssueVo::getRecomentLevel() const {
    const auto* row = guildQuestRow(p_protoId);
    return row ? row->recommentlevel : 0;
}

bool GuildIssueVo::getIsOverLevel() const {
    return overLevel(getRecomentLevel());
}

// Must stay a strict order for the sort. Take quest 5 without an owner, 7 with an owner and 9
// complete: they come out as 9, 7, 5.
bool guildTaskBefore(const TaskBaseVoPtr& a, const TaskBaseVoPtr& b) {
    if (!a || !b || a == b) {
        return false;
    }
    const bool ca = a->getTaskIsComplete();
    const bool cb = b->getTaskIsComplete();
    if (ca != cb) {
        return ca;
    }
    auto owned = [](const TaskBaseVoPtr& t) {
        // A dispatch entry is not a GuildTaskVo, so the cast gives null and it counts as having no
        // owner.
        const auto* g = dynamic_cast<const GuildTaskVo*>(t.get());
        return g && g->hasOwner();
    };
    const bool oa = owned(a);
    const bool ob = owned(b);
    if (oa != ob) {
        return oa;
    }
    return a->getTaskId() < b->getTaskId();
}

std::string guildTaskRewardText(const std::vector<qz_net::rw>& rewards) {
    std::string out;
    for (size_t i = 0; i < rewards.size(); ++i) {
        if (i > 0) {
            out += "\xEF\xBC\x8C"; // the full-width comma
        }
        const auto& r = rewards[i];
        // Quest rewards may be items as well as resources; an item is named by the item rules.
        if (!ItemUtil::getIsResProto(r.protoid)) {
            out += ItemUtil::getItemName(r.protoid);
        } else if (const auto* row = Proto::findRow<Proto::res_type_proto>(r.protoid, "the reward has no name")) {
            out += std::string(row->des);
        }
        // Added even when the resource row is missing: a reward of proto id 3 and count 500 then
        // reads <3>500 without a name.
        out += "<" + std::to_string(r.protoid) + ">" + std::to_string(r.count);
    }
    return out;
}

void GuildTaskData::initTaskData(const std::vector<qz_net::g_q>& accepted, const std::vector<qz_net::g_q>& dispatched,
                                 const std::vector<qz_net::g_dis_q>& entries) {
    // The add calls below only insert, so both maps are emptied first; otherwise quests the server
    // no longer lists would stay. The dispatch entries are emptied by refreshCandisTask itself.
    m_acceptData.clear();
    m_disData.clear();
    for (const auto& q : accepted) {
        addAcceptTask(q);
    }
    addMyDisTask(dispatched);
    refreshCandisTask(entries);
}

void GuildTaskData::initCanAcceptData(const std::vector<qz_net::g_q>& list) {
    m_can_acceptData.clear();
    for (const auto& q : list) {
        // If an id appears twice in the message, the last one wins.
        m_can_acceptData.insert_or_assign(q.questid, std::make_shared<GuildTaskVo>(q));
    }
}

void GuildTaskData::refreshCandisTask(const std::vector<qz_net::g_dis_q>& list) {
    m_can_disData.clear();
    for (const auto& d : list) {
        m_can_disData.insert_or_assign(d.id, std::make_shared<GuildIssueVo>(d));
    }
}

// The record is changed in place, so a window holding the same entry reads the new count. An id
// that is not on offer is ignored.
void GuildTaskData::updateCaddisCount(const qz_net::g_dis_q& entry) {
    if (auto it = m_can_disData.find(entry.id); it != m_can_disData.end()) {
        it->second->p_dispatched_count = entry.dispatched_count;
    }
}

void GuildTaskData::deleteAndAdd(int32_t id, const qz_net::g_dis_q& entry) {
    // Erasing comes first so that a replacement carrying the same id survives; the other way round
    // it would be removed at once.
    m_can_disData.erase(id);
    m_can_disData.insert_or_assign(entry.id, std::make_shared<GuildIssueVo>(entry));
}

void GuildTaskData::deleteCanAccept(int64_t questid) {
    m_can_acceptData.erase(questid);
}

// Adds to what is there without emptying the map, so a push with new quests keeps the earlier
// ones.
void GuildTaskData::addMyDisTask(const std::vector<qz_net::g_q>& list) {
    for (const auto& q : list) {
        m_disData.insert_or_assign(q.questid, std::make_shared<GuildTaskVo>(q));
    }
}

void GuildTaskData::addAcceptTask(const qz_net::g_q& quest) {
    m_acceptData.insert_or_assign(quest.questid, std::make_shared<GuildTaskVo>(quest));
}

void GuildTaskData::deleteDisTask(const std::vector<int64_t>& questids) {
    for (int64_t id : questids) {
        m_disData.erase(id);
    }
}

void GuildTaskData::deleteAcceptTask(int64_t questid) {
    m_acceptData.erase(questid);
}

int32_t GuildTaskData::undateMyTaskState(const qz_net::g_q& quest) {
    if (auto it = m_acceptData.find(quest.questid); it != m_acceptData.end()) {
        it->second->updateData(quest);
        // The result is cast to the guild's tip type by recv_guild_q_update_status_s2c, so these
        // numbers have to match that enum.
        return 3;
    }
    if (auto it = m_disData.find(quest.questid); it != m_disData.end()) {
        it->second->updateData(quest);
        return 4;
    }
    return 0;
}

std::vector<TaskBaseVoPtr> GuildTaskData::getCanAcceptData() const {
    return inOrder(m_can_acceptData, true);
}

std::vector<TaskBaseVoPtr> GuildTaskData::getCanDisData() const {
    return inOrder(m_can_disData, false);
}

std::vector<TaskBaseVoPtr> GuildTaskData::getCanMyAcceptData() const {
    return inOrder(m_acceptData, true);
}

std::vector<TaskBaseVoPtr> GuildTaskData::getCanMyDisData() const {
    return inOrder(m_disData, true);
}

} // namespace kt
