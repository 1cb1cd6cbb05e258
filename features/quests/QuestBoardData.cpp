/*
 * Turns server quest records into TaskVo objects and keeps two stores: the player's own quests in
 * m_taskData and the board list in m_globalData, whose ids are also split over four sets by owner
 * and row type. Names, stars, levels, goals and rewards are not stored but read from the
 * quest_proto table through the proto id. Adding, deleting or updating an own quest changes the
 * map first and then calls the hooks in events, so a handler reads the new state; loading the full
 * own list and changing the board call none.
 */
#include "features/quests/QuestBoardData.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "defs/AttrKeyDefine.h"
#include "features/campaign/OutPostManager.h"
#include "features/player/MainLordManager.h"
#include "protocol/quest.h"
#include "tables/RowLookup.h"
#include "tables/quest_points.h"

#include <algorithm>

namespace kt {

namespace {

// Table rows and server records hold type and state as plain integers, so the enum values are cast
// once here for direct comparison.
constexpr int32_t GUIDE = static_cast<int32_t>(TaskDefine::TaskGlobalType::GUIDE);
constexpr int32_t NORMAL = static_cast<int32_t>(TaskDefine::TaskGlobalType::NORMAL);
constexpr int32_t OUTOFDATA = static_cast<int32_t>(TaskDefine::TaskState::OUTOFDATA);
constexpr int32_t FINISE = static_cast<int32_t>(TaskDefine::TaskState::FINISE);

const Proto::quest_protoItem* questRow(int32_t protoId) {
    // Logs nothing itself about a missing row; callers that want it reported, such as TaskVo::row
    // and questGoals, log it themselves.
    return Proto::findRow<Proto::quest_proto>(protoId, Proto::mayLack);
}

// The row is looked up again on each call, and vo.row() logs a missing one each time before the
// fallback is returned.
template <class Fn> auto rowOr(const TaskVo& vo, Fn fn, decltype(fn(*vo.row())) fallback) {
    const Proto::quest_protoItem* row = vo.row();
    return row ? fn(*row) : fallback;
}

// Tests only the first number and keeps the order: {{7, 3}, {0, 0}, {9, 1}} becomes {{7, 3}, {9,
// 1}}.
std::vector<std::pair<int32_t, int32_t>> nonZeroPairs(std::initializer_list<std::pair<int32_t, int32_t>> pairs) {
    std::vector<std::pair<int32_t, int32_t>> out;
    for (const auto& p : pairs) {
        if (p.first != 0) {
            out.push_back(p);
        }
    }
    return out;
}

} // namespace

// Records.

TaskVo::TaskVo(const qz_net::q& rec) : TaskVo() {
    // The delegated default constructor has already set p_type; initData touches neither that nor
    // p_specialvalue.
    initData(rec);
}

void TaskVo::initData(const qz_net::q& rec) {
    p_questId = rec.questid;
    p_protoId = rec.protoid;
    p_ownerid = rec.ownerid;
    p_ownername = rec.ownername;
    p_state = rec.state;
    p_values = rec.values;
    // Goes through the setter so that the clock reading is stored too; writing m_leftsec alone
    // would count the new seconds from an old start.
    setLeftTiem(rec.leftsec);
}

const Proto::quest_protoItem* TaskVo::row() const {
    const Proto::quest_protoItem* r = questRow(p_protoId);
    if (!r) {
        LoggerHelper::ErrorF("quest board: no quest_proto row {} for quest {}", p_protoId, p_questId);
    }
    return r;
}

std::string TaskVo::getTaskName() const {
    return rowOr(
        *this, [](const Proto::quest_protoItem& r) { return r.name.str(); }, std::string{});
}

int32_t TaskVo::getTaskStar() const {
    return rowOr(
        *this, [](const Proto::quest_protoItem& r) { return r.quality; }, 0);
}

int32_t TaskVo::getVipLevel() const {
    return rowOr(
        *this, [](const Proto::quest_protoItem& r) { return r.viplevel; }, 0);
}

int32_t TaskVo::getRecomentLevel() const {
    return rowOr(
        *this, [](const Proto::quest_protoItem& r) { return r.recommentlevel; }, 0);
}

bool TaskVo::getIsOverLevel() const {
    // Without a MainLordManager the lord counts as level 0. The subtraction runs in 64 bits, so it
    // cannot overflow. For a lord at level 10, a quest recommended for 13 gives 3 and is over
    // level, while one for 12 gives 2 and is not.
    const int64_t lord = Global::get<MainLordManager>()
                             ? Global::use<MainLordManager>().getAttrValueInt32(AttrKeyDefine::ATTR_LEVEL)
                             : 0;
    return int64_t{getRecomentLevel()} - lord > 2;
}

bool TaskVo::getIsMapOpen() const {
    const Proto::quest_protoItem* r = row();
    // Reads as closed when the table row or the OutPostManager is absent.
    return r && Global::get<OutPostManager>() && Global::use<OutPostManager>().getWorldMapIsOpen(r->area);
}

int32_t TaskVo::getLeftTiem() const {
    return TimeUtils::getLeftTime(m_currentTime, m_leftsec);
}

void TaskVo::setLeftTiem(int32_t time) {
    // The two members belong together, since the seconds count from this clock reading: set 60,
    // ask 20 seconds later, and getLeftTiem gives 40.
    m_leftsec = time;
    m_currentTime = TimeUtils::GetTime();
}

std::vector<std::pair<int32_t, int32_t>> questGoals(int32_t protoId) {
    const Proto::quest_protoItem* r = questRow(protoId);
    if (!r) {
        LoggerHelper::ErrorF("quest board: no quest_proto row {}", protoId);
        return {};
    }
    return nonZeroPairs({{r->goal_1, r->goalnum_1}, {r->goal_2, r->goalnum_2}, {r->goal_3, r->goalnum_3}});
}

std::vector<std::pair<int32_t, int32_t>> questRewards(int32_t protoId) {
    const Proto::quest_protoItem* r = questRow(protoId);
    if (!r) {
        LoggerHelper::ErrorF("quest board: no quest_proto row {}", protoId);
        return {};
    }
    return nonZeroPairs(
        {{r->rewardtype_1, r->rewardnum_1}, {r->rewardtype_2, r->rewardnum_2}, {r->rewardtype_3, r->rewardnum_3}});
}

// Quest order.

int32_t questCompare(const TaskVo* a, const TaskVo* b) {
    // Past this check both pointers are set and the ids differ, so byId below never meets a tie
    // and two different quests never compare equal.
    if (a == b || !a || !b || a->p_questId == b->p_questId) {
        return 0;
    }
    // The lookup that does not log is used here because TaskVo::row would report a missing row on
    // every comparison of a sort.
    const Proto::quest_protoItem* ra = questRow(a->p_protoId);
    const Proto::quest_protoItem* rb = questRow(b->p_protoId);
    const auto byId = [&] { return a->p_questId > b->p_questId ? -1 : 1; };
    if (!ra || !rb) {
        // A rowless quest would compare equal to every other one and break the sort.
        if (!ra && !rb) {
            return byId();
        }
        return ra ? -1 : 1;
    }
    // When just one of the two is a tutorial quest it comes first whatever its state; two tutorial
    // quests go on to the keys below.
    if ((ra->type == GUIDE) != (rb->type == GUIDE)) {
        return ra->type == GUIDE ? -1 : 1;
    }
    // States compare by number with the lower first, unlike the later keys, where the higher value
    // comes first.
    if (a->p_state != b->p_state) {
        return a->p_state < b->p_state ? -1 : 1;
    }
    if (ra->recommentlevel != rb->recommentlevel) {
        return ra->recommentlevel > rb->recommentlevel ? -1 : 1;
    }
    if (ra->quality != rb->quality) {
        return ra->quality > rb->quality ? -1 : 1;
    }
    if (ra->viplevel != rb->viplevel) {
        return ra->viplevel > rb->viplevel ? -1 : 1;
    }
    return byId();
}

std::vector<TaskVoPtr> sortedByQuestOrder(std::vector<TaskVoPtr> list) {
    // The list must hold no null pointers: questCompare gives 0 for a null against anything, which
    // would tie unequal quests through it and break the strict order std::sort needs. The sorted
    // list shares its TaskVo objects with the source.
    std::sort(list.begin(), list.end(),
              [](const TaskVoPtr& a, const TaskVoPtr& b) { return questCompare(a.get(), b.get()) < 0; });
    return list;
}

// Own quests.

TaskData::TaskData() : m_lastInitTime(TimeUtils::GetTime()) {}

void TaskData::initTaskData(const std::vector<qz_net::q>& quests, uint8_t issubmit) {
    // Replaces the whole own list without calling a hook, so the caller has to refresh whatever
    // shows it.
    m_taskData.clear();
    for (const auto& rec : quests) {
        if (m_taskData.contains(rec.questid)) {
            LoggerHelper::WarningF("quest board: own quest {} sent twice in one list; the later one kept", rec.questid);
        }
        m_taskData[rec.questid] = std::make_shared<TaskVo>(rec);
    }
    m_isSubmit = issubmit == 1;
}

void TaskData::addTaskData(const qz_net::q& quest) {
    if (m_taskData.contains(quest.questid)) {
        LoggerHelper::WarningF("quest board: own quest {} added again; the new record replaces it", quest.questid);
    }
    // A fresh object takes the place of any old one, so a TaskVoPtr taken earlier keeps the old
    // values. updateTaskData writes into the existing object instead.
    m_taskData[quest.questid] = std::make_shared<TaskVo>(quest);
    if (events.onAdd) {
        events.onAdd(quest.questid);
    }
    if (events.refreshMainScreen) {
        events.refreshMainScreen();
    }
    if (events.updateTipVisible) {
        events.updateTipVisible();
    }
}

void TaskData::deleteTaskData(int64_t questid) {
    // The hooks below run even when the id was not in the map.
    m_taskData.erase(questid);
    if (events.onDelete) {
        events.onDelete(questid);
    }
    if (events.refreshMainScreen) {
        events.refreshMainScreen();
    }
    if (events.updateTipVisible) {
        events.updateTipVisible();
    }
}

void TaskData::updateTaskData(const qz_net::q& quest) {
    auto it = m_taskData.find(quest.questid);
    // An update for a quest that is not held is dropped: no record is created and no hook runs.
    if (it == m_taskData.end()) {
        return;
    }
    // Writes into the shared object, so everyone holding this TaskVoPtr sees the new values at
    // once; p_specialvalue stays as it was.
    TaskVo& vo = *it->second;
    vo.p_protoId = quest.protoid;
    vo.p_ownerid = quest.ownerid;
    vo.p_ownername = quest.ownername;
    vo.p_state = quest.state;
    vo.p_values = quest.values;
    vo.setLeftTiem(quest.leftsec);
    if (events.onUpdate) {
        events.onUpdate(it->second);
    }
    // Mere progress does not refresh the main screen; it is reported through onUpdate and
    // updateTipVisible.
    if (quest.state == FINISE && events.refreshMainScreen) {
        events.refreshMainScreen();
    }
    if (events.updateTipVisible) {
        events.updateTipVisible();
    }
}

std::vector<TaskVoPtr> TaskData::getMyTaskData() const {
    std::vector<TaskVoPtr> out;
    out.reserve(m_taskData.size());
    for (const auto& [id, vo] : m_taskData) {
        out.push_back(vo);
    }
    return out;
}

TaskVoPtr TaskData::getMyTask(int64_t questId) const {
    auto it = m_taskData.find(questId);
    return it == m_taskData.end() ? nullptr : it->second;
}

bool TaskData::getTaskIsOverTime(int64_t questId) const {
    TaskVoPtr vo = getMyTask(questId);
    return vo && vo->p_state == OUTOFDATA;
}

bool TaskData::getTaskIsfinish(int64_t questId) const {
    TaskVoPtr vo = getMyTask(questId);
    // An expired quest does not count as finished, whatever its progress.
    if (!vo || vo->p_state == OUTOFDATA) {
        return false;
    }
    // Judges by the amounts reached, not by p_state. With goals that need 5 and 2, the values {5,
    // 1} fail on the second goal and {5, 2} pass.
    const auto goals = questGoals(vo->p_protoId);
    // Progress beyond the quest's goals belongs to no goal and is not counted.
    const size_t n = std::min(vo->p_values.size(), goals.size());
    for (size_t i = 0; i < n; ++i) {
        if (vo->p_values[i] < goals[i].second) {
            return false;
        }
    }
    return true;
}

bool TaskData::getIsHaveFinishTask() const {
    return std::any_of(m_taskData.begin(), m_taskData.end(),
                       [this](const auto& entry) { return getTaskIsfinish(entry.first); });
}

bool TaskData::getIshaveTaskByProtoId(int32_t protoId) const {
    return std::any_of(m_taskData.begin(), m_taskData.end(),
                       [protoId](const auto& entry) { return entry.second->p_protoId == protoId; });
}

TaskVoPtr TaskData::getMyShowData(int64_t lastquestId) const {
    if (m_taskData.empty()) {
        return nullptr;
    }
    const std::vector<TaskVoPtr> sorted = sortedByQuestOrder(getMyTaskData());
    for (size_t p = 0; p < sorted.size(); ++p) {
        if (sorted[p]->p_questId == lastquestId) {
            // Steps to the next quest and wraps at the end: with the sorted ids 8, 5, 3, a last id
            // of 5 gives 3 and a last id of 3 gives 8. A single quest gives itself again.
            return sorted[(p + 1) % sorted.size()];
        }
    }
    // The last shown id is not among the own quests, so the round starts at the top.
    return sorted.front();
}

// Board list.

std::set<int64_t>& TaskData::setFor(const TaskVo& quest) {
    // The owner is tested before the type, so a tutorial quest that someone holds goes to
    // m_OtherList and not to m_guideList.
    if (quest.p_ownerid != 0) {
        return m_OtherList;
    }
    const Proto::quest_protoItem* r = quest.row();
    const int32_t type = r ? r->type : 0;
    if (type == GUIDE) {
        return m_guideList;
    }
    if (type == NORMAL) {
        return m_CommonList;
    }
    return m_VipList;
}

void TaskData::putGlobal(const qz_net::q& quest) {
    auto vo = std::make_shared<TaskVo>(quest);
    // A new record may bring another owner or type, so the id leaves all four sets before it joins
    // one. Each id in m_globalData is thus in exactly one set: common quest 7, once it has an
    // owner, moves from m_CommonList to m_OtherList.
    for (auto* s : {&m_guideList, &m_CommonList, &m_VipList, &m_OtherList}) {
        s->erase(quest.questid);
    }
    // Has to come before the next line, which moves vo away.
    setFor(*vo).insert(quest.questid);
    m_globalData[quest.questid] = std::move(vo);
}

void TaskData::initGlobalTaskData(const std::vector<qz_net::q>& quests, int32_t next_sec, int32_t refreshtype) {
    m_globalData.clear();
    for (auto* s : {&m_guideList, &m_CommonList, &m_VipList, &m_OtherList}) {
        s->clear();
    }
    m_next_sec = next_sec;
    m_lastInitTime = TimeUtils::GetTime();
    m_refreshtype = refreshtype;
    for (const auto& rec : quests) {
        if (m_globalData.contains(rec.questid)) {
            LoggerHelper::WarningF("quest board: board quest {} sent twice in one list; the later one kept",
                                   rec.questid);
        }
        putGlobal(rec);
    }
}

void TaskData::updateGlobalTaskData(const qz_net::q& quest) {
    putGlobal(quest);
}

void TaskData::deleteGlobalTaskData(int64_t id) {
    // The sets hold only ids that m_globalData has too, so an id missing there needs no further
    // removal.
    if (m_globalData.erase(id) == 0) {
        return;
    }
    for (auto* s : {&m_guideList, &m_CommonList, &m_VipList, &m_OtherList}) {
        s->erase(id);
    }
}

void TaskData::clearGlobalData() {
    // Tutorial quests survive the clearing, which is why m_guideList is not emptied below. With 5
    // in the tutorial set, 7 in the common one and 9 held by a player, only 5 is left.
    std::erase_if(m_globalData, [this](const auto& entry) { return !m_guideList.contains(entry.first); });
    m_CommonList.clear();
    m_VipList.clear();
    m_OtherList.clear();
    m_refreshtype = static_cast<int32_t>(TaskDefine::TaskRefreshType::NOT_REFRESH);
}

TaskVoPtr TaskData::getTaskVoById(int64_t id) const {
    auto it = m_globalData.find(id);
    return it == m_globalData.end() ? nullptr : it->second;
}

std::vector<TaskVoPtr> TaskData::getGlobalTask(const std::set<int64_t>& ids) const {
    std::vector<TaskVoPtr> out;
    // The result follows ascending ids, not the quest order, and skips an id without a record.
    for (int64_t id : ids) {
        if (TaskVoPtr vo = getTaskVoById(id)) {
            out.push_back(std::move(vo));
        }
    }
    return out;
}

std::vector<TaskVoPtr> TaskData::getGlobalCommonTasks() const {
    // Common quests come first and tutorial quests after them, so a caller that wants the quest
    // order has to sort the result.
    std::vector<TaskVoPtr> out = getGlobalTask(m_CommonList);
    std::vector<TaskVoPtr> guide = getGlobalTask(m_guideList);
    out.insert(out.end(), guide.begin(), guide.end());
    return out;
}

bool TaskData::getIshaveListTaskByProtoId(int32_t protoId) const {
    // Searches the tutorial set alone; a common or VIP quest with this proto id still gives false.
    return std::any_of(m_guideList.begin(), m_guideList.end(), [&](int64_t id) {
        TaskVoPtr vo = getTaskVoById(id);
        return vo && vo->p_protoId == protoId;
    });
}

} // namespace kt
