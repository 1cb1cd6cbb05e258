/*
 * Turns protocol records into the client's own structures and keeps them current. The init methods
 * replace what was held, while the add, update and delete methods apply single changes on top.
 * Outpost records are keyed by outpost id; fragments sit in a plain vector that is searched from
 * the front.
 */
#include "features/treasures/GemData.h"

#include "protocol/campaign_outpost.h"
#include "protocol/treasure_fragment.h"

#include <algorithm>

namespace kt {

GemCilpOwnerVo::GemCilpOwnerVo(const qz_net::t_chip_owner& owner)
    : p_role(owner.role), p_fightforce(owner.fightforce), p_is_foe(owner.is_foe) {}

GemCilpRobRecordVo::GemCilpRobRecordVo(const qz_net::t_chip_rob_data& record) : p_videoid(record.videoid) {
    updateRobRecordVo(record);
}

void GemCilpRobRecordVo::updateRobRecordVo(const qz_net::t_chip_rob_data& record) {
    p_recordid = record.recordid;
    p_rob_role = record.rob_role;
    p_chip_protoid = record.chip_protoid;
    p_timestamp = record.timestamp;
    p_can_revenge = record.can_revenge;
    p_is_new = record.is_new;
    p_rob_result = record.rob_result;
}

void GemData::initOutposts(int32_t nextOutpostId, const std::vector<qz_net::orecord>& records) {
    p_next_outpostid = nextOutpostId;
    m_recordInfo.clear();
    // If an outpost id comes twice, the later record replaces the earlier one.
    for (const auto& r : records) {
        updateRecord(r);
    }
}

void GemData::updateRecord(const qz_net::orecord& record) {
    m_recordInfo[record.outpost_id] = makeRecordData(record);
}

void GemData::initChips(int32_t recordTag, const std::vector<qz_net::treasure_chip>& chips, int32_t robTimes,
                        int32_t boughtTimes) {
    p_record_tag = recordTag;
    m_clipdatas.clear();
    addChips(chips);
    p_rob_times = robTimes;
    p_rob_bought_times = boughtTimes;
}

void GemData::addChips(const std::vector<qz_net::treasure_chip>& chips) {
    // Entries are appended without merging, so adding an id already held leaves two entries, and
    // chipOf finds the older.
    for (const auto& c : chips) {
        m_clipdatas.push_back(TreasureChipVo{c.protoid, c.count});
    }
}

void GemData::deleteChips(const std::vector<int32_t>& protoIds) {
    for (int32_t id : protoIds) {
        auto it = std::find_if(m_clipdatas.begin(), m_clipdatas.end(),
                               [id](const TreasureChipVo& c) { return c.p_protoid == id; });
        // With entries 7, 7 and 9, deleting {7} leaves 7 and 9; deleting {7, 7} leaves only 9.
        if (it != m_clipdatas.end()) {
            m_clipdatas.erase(it);
        }
    }
}

void GemData::updateChips(const std::vector<qz_net::treasure_chip>& chips) {
    for (const auto& c : chips) {
        auto it = std::find_if(m_clipdatas.begin(), m_clipdatas.end(),
                               [&c](const TreasureChipVo& v) { return v.p_protoid == c.protoid; });
        if (it != m_clipdatas.end()) {
            // The count is replaced, not added to: 5 held and 2 received gives 2. A count of 0
            // keeps the entry.
            it->p_count = c.count;
        }
    }
}

const GemRecordData* GemData::recordOf(int32_t outpostId) const {
    auto it = m_recordInfo.find(outpostId);
    return it == m_recordInfo.end() ? nullptr : &it->second;
}

const TreasureChipVo* GemData::chipOf(int32_t protoId) const {
    auto it = std::find_if(m_clipdatas.begin(), m_clipdatas.end(),
                           [protoId](const TreasureChipVo& c) { return c.p_protoid == protoId; });
    // The pointer leads into the vector, so it must not be kept across initChips, addChips or
    // deleteChips.
    return it == m_clipdatas.end() ? nullptr : &*it;
}

} // namespace kt
