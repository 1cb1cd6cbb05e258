/*
 * Answers questions about campaign progress by joining what the server sent with rows of the
 * configuration tables. The init message replaces the chain positions, scene stars, beaten levels
 * and claimed boxes; later pushes and records change single entries. The queries read that state
 * and look up level, scene, box and reward rows on each call, keeping no results. The unlock rules
 * build on the same state: a level asks first whether it was beaten, then whether its scene is
 * open to the lord, and last whether its chain has reached it.
 */
#include "features/campaign/OutPostData.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/CommonValueDefine.h"
#include "defs/FieldDefine.h"
#include "defs/ItemDefine.h"
#include "defs/OutPostDefine.h"
#include "features/campaign/CampaignServices.h"
#include "features/player/MainLordManager.h"
#include "protocol/campaign_outpost.h"
#include "tables/ConstantTables.h"
#include "tables/FixedRows.h"
#include "tables/RowIds.h"
#include "tables/RowLookup.h"
#include "tables/equip_attr.h"
#include "tables/field_outpost.h"
#include "tables/item.h"
#include "tables/shared_constant.h"
#include "tables/treasure.h"
#include "tables/wild_map.h"

#include <algorithm>
#include <charconv>

namespace kt {

namespace {

using PlayerType = OutPostDefine::OutPostLevelPlayerType;

constexpr int32_t ITEM_EQUIP = static_cast<int32_t>(ItemDefine::ItemType::EQUIP);
constexpr int32_t ITEM_TREASURE = static_cast<int32_t>(ItemDefine::ItemType::TREASURE);
constexpr int32_t ITEM_ENCHANT_STONE = static_cast<int32_t>(ItemDefine::ItemType::ENCHANT_STONE);

bool hasLevel(const std::vector<int32_t>& list, int32_t v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

// Null when the table has no such row. Every caller tests for it and decides itself whether that
// is worth an error log.
const Proto::wild_outpost_protoItem* levelRow(int32_t levelId) {
    return Proto::findRow<Proto::wild_outpost_proto>(levelId, Proto::mayLack);
}

const Proto::out_scene_protoItem* sceneRow(int32_t sceneId) {
    return Proto::findRow<Proto::out_scene_proto>(sceneId, Proto::mayLack);
}

bool teamLevelPassed(const OutPostData& data, int32_t levelId) {
    // When the hook is set its answer is final, even for level 0. Without it, level 0 stands for
    // no prerequisite and counts as passed, and other ids are looked up in the beaten list.
    if (CampaignHooks::get().getLevelIsPass) {
        return CampaignHooks::get().getLevelIsPass(levelId);
    }
    return levelId == 0 || data.getLevelIsOpen(levelId);
}

// The scene's own gate: the level it needs beaten, and whether it is closed for good.
bool sceneGateOpen(const OutPostData& data, const Proto::out_scene_protoItem& scene) {
    if (scene.prelevelid != 0 && !data.getLevelIsOpen(scene.prelevelid)) {
        return false;
    }
    // Callers compare the lord's level with this same field, and a level of 0 or more would
    // satisfy -1. Without this test a closed scene would pass that comparison.
    return scene.rolelevel_restrict != -1;
}

} // namespace

// Gives 0 while there is no lord manager, so a scene that asks for level 1 or higher stays locked
// until the manager exists.
int32_t campaignLordLevel() {
    return Global::get<MainLordManager>() ? Global::get<MainLordManager>()->getAttrValueInt32(AttrKeyDefine::ATTR_LEVEL)
                                          : 0;
}

// Feeding.

void OutPostData::initOutPostData(const qz_net::outpost_init_s2c& msg) {
    p_last_beaten_outpostid = msg.last_beaten_outpostid;
    p_next_outpostid = msg.next_outpostid;
    p_last_beaten_difficult_outpostid = msg.last_purgatory_outpostid;
    p_next_difficult_outpostid = msg.next_purgatory_outpostid;
    p_last_nightmare_outpostid = msg.last_nightmare_outpostid;
    p_next_nightmare_outpostid = msg.next_nightmare_outpostid;
    p_today_nightmare_times = msg.today_nightmare_times;
    p_last_real_outpostid = msg.last_real_outpostid;
    p_next_real_outpostid = msg.next_real_outpostid;
    // The message carries the whole state, so old entries are dropped first; otherwise a second
    // init would leave scenes or boxes that the server no longer lists. The tries per level are
    // not part of it and stay as they are until updateAllRecordInfo replaces them.
    m_sceneProgress.clear();
    for (const auto& p : msg.process) {
        m_sceneProgress.put(p.sceneid, p.star);
    }
    m_beatInfo.assign(msg.outpost_ids.begin(), msg.outpost_ids.end());
    m_boxInfo.clear();
    for (int32_t box : msg.received_boxids) {
        addBoxInfo(box);
    }
}

void OutPostData::addNewBeatInfo(const qz_net::outpost_update_scene_process_s2c& msg) {
    // The last beaten and the next level of each kind of level the push can carry.
    struct Track {
        PlayerType kind;
        // Pointers to members let one loop write the right pair of fields for each kind. A new
        // chain needs a row in TRACKS, or its pushes will not move its last and next level.
        int32_t OutPostData::*last;
        int32_t OutPostData::*next;
    };
    static constexpr Track TRACKS[] = {
        {PlayerType::FIELD_SINGLE, &OutPostData::p_last_beaten_outpostid, &OutPostData::p_next_outpostid},
        {PlayerType::FIELD_DIFFICULTY_SINGLE, &OutPostData::p_last_beaten_difficult_outpostid,
         &OutPostData::p_next_difficult_outpostid},
        {PlayerType::FIELD_NIGHTMARE_SINGLE, &OutPostData::p_last_nightmare_outpostid,
         &OutPostData::p_next_nightmare_outpostid},
        {PlayerType::WILD_OUTPOST_KIND_REAL, &OutPostData::p_last_real_outpostid, &OutPostData::p_next_real_outpostid},
    };
    // A level without a row, or of a kind not in TRACKS such as a team level, moves no chain. It
    // is still added to the beaten levels and its scene's stars are still stored below.
    if (const auto* row = levelRow(msg.last_beaten_outpostid)) {
        for (const Track& t : TRACKS) {
            if (t.kind == static_cast<PlayerType>(row->player_type)) {
                this->*t.last = msg.last_beaten_outpostid;
                this->*t.next = msg.next_outpostid;
            }
        }
    }
    // Each beaten level is listed once, whichever of the progress push and the battle result
    // comes first: the count of beaten levels drives tutorial conditions.
    addBeatInfo(msg.last_beaten_outpostid);
    m_sceneProgress.put(msg.sceneid, msg.star);
}

// Returns false for a level already listed, so a caller can tell a first win from a repeat.
bool OutPostData::addBeatInfo(int32_t levelId) {
    if (hasLevel(m_beatInfo, levelId)) {
        return false;
    }
    m_beatInfo.push_back(levelId);
    return true;
}

void OutPostData::addBoxInfo(int32_t boxId) {
    if (!hasLevel(m_boxInfo, boxId)) {
        m_boxInfo.push_back(boxId);
    }
}

RecordData makeRecordData(const qz_net::orecord& record) {
    return RecordData{record.outpost_id, record.challenge_times, record.buy_times};
}

void OutPostData::addRecordInfo(const qz_net::orecord& info) {
    // The counts in a record are totals, not increments: a known outpost's record is overwritten
    // whole, and nothing is added up here.
    if (RecordData* r = m_recordInfo.find(info.outpost_id)) {
        *r = makeRecordData(info);
        return;
    }
    m_recordInfo.put(info.outpost_id, makeRecordData(info));
}

void OutPostData::updateAllRecordInfo(const std::vector<qz_net::orecord>& records) {
    m_recordInfo.clear();
    for (const auto& r : records) {
        addRecordInfo(r);
    }
}

bool OutPostData::updateRecordInfo(const qz_net::orecord& info) {
    const RecordData* old = m_recordInfo.find(info.outpost_id);
    // Must be worked out before addRecordInfo, because old points at the stored record which that
    // call overwrites. Going from 1 bought and 2 tries to 1 bought and 3 tries gives false; going
    // to 2 bought gives true.
    const bool bought = !old || old->m_buytimes != info.buy_times;
    addRecordInfo(info);
    return bought;
}

// Queries.

int32_t OutPostData::currentScene(int32_t next, int32_t last) const {
    // With a next level of 0 the scene of the last beaten level is used instead. If the chosen id
    // has no row, the scene is 0.
    const auto* row = levelRow(next != 0 ? next : last);
    return row ? row->sceneId : 0;
}

int32_t OutPostData::getFieldProgress(int32_t fieldId) const {
    const int32_t* p = m_sceneProgress.find(fieldId);
    return p ? *p : 0;
}

std::vector<int32_t> OutPostData::getAllBeatInfoBySceneId(int32_t sceneId) const {
    std::vector<int32_t> out;
    for (int32_t level : m_beatInfo) {
        // Beaten levels whose row is gone are left out, so the result can be shorter than the
        // scene's share of m_beatInfo. The order in which levels were added is kept.
        const auto* row = levelRow(level);
        if (row && row->sceneId == sceneId) {
            out.push_back(level);
        }
    }
    return out;
}

// Open here means beaten. Whether a level may be entered, which also covers the next unbeaten one,
// is answered by getLevelIsUnlock.
bool OutPostData::getLevelIsOpen(int32_t levelId) const {
    return hasLevel(m_beatInfo, levelId);
}

bool OutPostData::getBoxIsHadGet(int32_t boxId) const {
    return hasLevel(m_boxInfo, boxId);
}

// Looks only at the box type and the stars earned, not at whether the box was claimed;
// getBoxIsHadGet answers that separately.
bool OutPostData::getBoxIsCanGet(int32_t boxId) const {
    const auto* box = Proto::findRow<Proto::wild_box_proto>(boxId, "the box cannot be taken");
    if (!box) {
        return false;
    }
    if (box->type != static_cast<int32_t>(OutPostDefine::OutPostBoxType::SINGLE_BOX)) {
        return false;
    }
    const int32_t* progress = m_sceneProgress.find(box->sceneid);
    // A scene without a progress entry refuses the box even if it asks for 0 stars. A box with
    // process 6 is refused at 5 stars and granted at 6.
    return progress && *progress >= box->process;
}

std::vector<int32_t> OutPostData::getAllBoxIdInScene(int32_t sceneId) const {
    std::vector<int32_t> out;
    Proto::wild_box_proto::Instance().ListItem([&](const Proto::wild_box_protoItem& row) {
        if (row.sceneid == sceneId) {
            // Table rows carry their id in a form that has to be converted to a number; rows where
            // that gives no value are skipped.
            if (const auto id = Proto::decimalRowId<Proto::wild_box_proto>(row.id)) {
                out.push_back(*id);
            }
        }
    });
    return out;
}

int32_t OutPostData::getLeftCountByLevelId(int32_t levelId) const {
    const auto* row = levelRow(levelId);
    if (!row) {
        LoggerHelper::ErrorF("campaign: no wild_outpost_proto row {}", levelId);
        return 0;
    }
    // Bought tries add to the daily total and used ones subtract: a total of 3 with 2 bought and 4
    // used leaves 1. The sum is kept in 64 bits so that large counts cannot overflow before the
    // final clamp.
    int64_t left = row->totalcount;
    if (const RecordData* r = m_recordInfo.find(levelId)) {
        left = left + r->m_buytimes - r->m_challengetimes;
    }
    if (row->player_type == static_cast<int32_t>(PlayerType::FIELD_NIGHTMARE_SINGLE)) {
        // Without the daily cap no nightmare win can be counted against it: none is left.
        const auto cap = Proto::CommonData::find(Proto::fixed_rows::COMMON_NIGHTMARE_MAXCHANLLENGE_VALUE,
                                                 "no nightmare challenge is left");
        if (!cap) {
            return 0;
        }
        // All nightmare levels share one daily cap on top of their own tries. With 3 tries left on
        // the level, a cap of 5 and 4 wins today, 1 is left. The result is not raised to 0, so
        // going over a limit gives a negative number.
        left = std::min<int64_t>(left, int64_t{*cap} - p_today_nightmare_times);
    }
    return static_cast<int32_t>(std::clamp<int64_t>(left, INT32_MIN, INT32_MAX));
}

int32_t OutPostData::getBuyTimesByLevelId(int32_t levelId) const {
    const RecordData* r = m_recordInfo.find(levelId);
    return r ? r->m_buytimes : 0;
}

std::vector<int32_t> OutPostData::getAllLevelIdscanGetTaskId(int32_t taskrewardId) const {
    std::vector<int32_t> out;
    Proto::wild_outpost_proto::Instance().ListItem([&](const Proto::wild_outpost_protoItem& row) {
        // Only levels in effect on the normal single-player chain count; the other chains and team
        // levels are passed over even when they give the same task item.
        if (row.is_effect == 1 && row.taskgoodsId == taskrewardId &&
            row.player_type == static_cast<int32_t>(PlayerType::FIELD_SINGLE)) {
            const auto id = Proto::decimalRowId<Proto::wild_outpost_proto>(row.id);
            if (id && !hasLevel(out, *id)) {
                out.push_back(*id);
            }
        }
    });
    return out;
}

// Appends to the caller's list instead of replacing it, and skips levels already in it. This lets
// getAllLevelIdscanGetProtoId call it twice, for an item and its fragment, without listing a level
// twice.
void OutPostData::addLevelId(int32_t protoId, std::vector<int32_t>& levelIds) const {
    Proto::wild_outpost_rewards_proto::Instance().ListItem([&](const Proto::wild_outpost_rewards_protoItem& r) {
        if (r.rewardId != protoId || hasLevel(levelIds, r.outpostId)) {
            return;
        }
        const auto* level = levelRow(r.outpostId);
        if (level && level->is_effect == 1 &&
            (isSingleChain(level->player_type) ||
             level->player_type == static_cast<int32_t>(PlayerType::FIELD_GROUP))) {
            levelIds.push_back(r.outpostId);
        }
    });
}

std::vector<int32_t> OutPostData::getAllLevelIdscanGetProtoId(int32_t protoId) const {
    std::vector<int32_t> out;
    addLevelId(protoId, out);
    const auto* item = Proto::findRow<Proto::item_proto>(protoId, Proto::mayLack);
    if (item && (item->type == ITEM_EQUIP || item->type == ITEM_ENCHANT_STONE)) {
        int32_t fragment = 0;
        Proto::equip_compose_proto::Instance().ListItem([&](const Proto::equip_compose_protoItem& row) {
            if (row.targetId == protoId) {
                if (const auto id = Proto::decimalRowId<Proto::equip_compose_proto>(row.id)) {
                    // The id of a compose row is the fragment and targetId is what it makes: for a
                    // row 501 with target 900, asking for 900 also lists the levels that drop 501.
                    // If several rows share the target, the last one visited is used.
                    fragment = *id;
                }
            }
        });
        if (fragment != 0) {
            addLevelId(fragment, out);
        }
    }
    return out;
}

std::vector<int32_t> OutPostData::getAllLevelIdscanGetTreasureClip(int32_t treasureId) const {
    std::vector<int32_t> wanted;
    const auto* item = Proto::findRow<Proto::item_proto>(treasureId, Proto::mayLack);
    if (item && item->type == ITEM_TREASURE) {
        if (const auto* compose = Proto::findRow<Proto::treasure_compose_proto>(treasureId, Proto::mayLack)) {
            for (int32_t f : compose->fragmentlist) {
                wanted.push_back(f);
            }
        }
    }
    // The id asked for is added whatever its type, so a fragment's own id works as well as a
    // treasure's. Only a treasure also brings in the fragments it is composed from.
    wanted.push_back(treasureId);
    std::vector<int32_t> out;
    Proto::wild_outpost_rewards_proto::Instance().ListItem([&](const Proto::wild_outpost_rewards_protoItem& r) {
        // Levels that give the item only as a first-time reward are left out, a filter addLevelId
        // does not apply. The level kinds differ too: treasure and team levels here, single chains
        // and team levels there.
        if (!hasLevel(wanted, r.rewardId) || hasLevel(out, r.outpostId) ||
            r.outposttype == static_cast<int32_t>(OutPostDefine::OutPostRewardType::FIRST)) {
            return;
        }
        const auto* level = levelRow(r.outpostId);
        if (level && level->is_effect == 1 &&
            (level->player_type == static_cast<int32_t>(PlayerType::TREASURE) ||
             level->player_type == static_cast<int32_t>(PlayerType::FIELD_GROUP))) {
            out.push_back(r.outpostId);
        }
    });
    return out;
}

// Unlock and show rules.

bool OutPostData::getLevelIsUnlock(int32_t levelId) const {
    const auto* row = levelRow(levelId);
    if (!row) {
        LoggerHelper::ErrorF("campaign: no wild_outpost_proto row {}", levelId);
        return false;
    }
    // A beaten level stays open whatever has changed since.
    const bool team = row->player_type == static_cast<int32_t>(PlayerType::FIELD_GROUP);
    // Single chains use the beaten list, while team levels go through teamLevelPassed and so
    // through the hook when it is set. Other kinds get false here and end in the default case
    // below.
    if (isSingleChain(row->player_type) ? getLevelIsOpen(levelId) : team && teamLevelPassed(*this, levelId)) {
        return true;
    }
    const auto* scene = sceneRow(row->sceneId);
    if (!scene) {
        LoggerHelper::ErrorF("campaign: no out_scene_proto row {}", row->sceneId);
        return false;
    }
    // A restriction of -1 has already been turned away by sceneGateOpen, so the level comparison
    // only sees real requirements.
    if (!sceneGateOpen(*this, *scene) || campaignLordLevel() < scene->rolelevel_restrict) {
        return false;
    }
    // Each single chain has just one unbeaten level that can unlock, the next one the server
    // named. Team levels instead follow their own predecessor in per_levelid.
    switch (static_cast<PlayerType>(row->player_type)) {
    case PlayerType::FIELD_SINGLE:
        return levelId == p_next_outpostid;
    case PlayerType::FIELD_DIFFICULTY_SINGLE:
        return levelId == p_next_difficult_outpostid;
    case PlayerType::FIELD_NIGHTMARE_SINGLE:
        return levelId == p_next_nightmare_outpostid;
    case PlayerType::WILD_OUTPOST_KIND_REAL:
        return levelId == p_next_real_outpostid;
    case PlayerType::FIELD_GROUP:
        return teamLevelPassed(*this, row->per_levelid);
    default:
        return false;
    }
}

bool OutPostData::getLevelIsCanShow(int32_t levelId) const {
    const auto* row = levelRow(levelId);
    if (!row) {
        LoggerHelper::ErrorF("campaign: no wild_outpost_proto row {}", levelId);
        return false;
    }
    if (isSingleChain(row->player_type)) {
        return getLevelIsUnlock(levelId);
    }
    if (row->player_type == static_cast<int32_t>(PlayerType::FIELD_GROUP)) {
        // A team level is shown as soon as its scene is unlocked, even while getLevelIsUnlock
        // still refuses it because the previous team level is not passed. Single-chain levels are
        // shown only once unlocked.
        return getSceneIsUnlock(row->sceneId);
    }
    return false;
}

bool OutPostData::getSceneIsUnlock(int32_t sceneId) const {
    const auto* scene = sceneRow(sceneId);
    if (!scene) {
        LoggerHelper::ErrorF("campaign: no out_scene_proto row {}", sceneId);
        return false;
    }
    // For a scene with prelevelid 120 and a restriction of 30, a lord of level 30 who has beaten
    // 120 gets true; at level 29, or with 120 unbeaten, the answer is false.
    return sceneGateOpen(*this, *scene) && campaignLordLevel() >= scene->rolelevel_restrict;
}

// Counts every level in effect in the scene, whatever its kind, against the beaten list, without
// asking the team hook. A scene with no such level gives true.
bool OutPostData::getSceneIsAllPath(int32_t sceneId) const {
    bool all = true;
    Proto::wild_outpost_proto::Instance().ListItem([&](const Proto::wild_outpost_protoItem& row) {
        if (row.sceneId != sceneId || row.is_effect != 1) {
            return;
        }
        const auto id = Proto::decimalRowId<Proto::wild_outpost_proto>(row.id);
        if (id && !getLevelIsOpen(*id)) {
            all = false;
        }
    });
    return all;
}

} // namespace kt
