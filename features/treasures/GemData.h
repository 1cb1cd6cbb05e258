#pragma once
// What the client holds of the treasures: the progress along the treasure outpost chain and each
// outpost's challenges of the day, the fragments held (in arrival order), the rob counters and the
// unread-record flag; the owners and rob records as the rob and record lists show them; and what
// the last rob-related fight was, so that the right window comes back after it.
#include "features/campaign/OutPostData.h"
#include "protocol/shared_item_records.h"
#include "protocol/shared_records.h"

#include <cstdint>
#include <map>
#include <vector>

namespace qz_net {
struct orecord;
struct treasure_chip;
} // namespace qz_net

namespace kt {

// The treasure outposts count their tries in the campaign's outpost record.
using GemRecordData = RecordData;

struct TreasureChipVo {
    int32_t p_protoid = 0;
    int32_t p_count = 0;
};

struct GemCilpOwnerVo {
    explicit GemCilpOwnerVo(const qz_net::t_chip_owner& owner);
    bool getIsFoe() const { return p_is_foe == 1; }

    qz_net::display_role p_role;
    int64_t p_fightforce = 0;
    int32_t p_is_foe = 0;
};

struct GemCilpRobRecordVo {
    explicit GemCilpRobRecordVo(const qz_net::t_chip_rob_data& record);
    // Every field of a newer copy of the record but its video, which stays the one first received.
    void updateRobRecordVo(const qz_net::t_chip_rob_data& record);
    bool getIsCanRevenge() const { return p_can_revenge == 1; }
    bool getIsNew() const { return p_is_new == 1; }
    bool getIsWin() const { return p_rob_result == 1; }

    int32_t p_recordid = 0;
    qz_net::display_role p_rob_role;
    int32_t p_chip_protoid = 0;
    int32_t p_timestamp = 0;
    int32_t p_can_revenge = 0;
    int32_t p_is_new = 0;
    int32_t p_rob_result = 0;
    int64_t p_videoid = 0;
};

class GemData {
public:
    void initOutposts(int32_t nextOutpostId, const std::vector<qz_net::orecord>& records);
    void updateRecord(const qz_net::orecord& record);
    void initChips(int32_t recordTag, const std::vector<qz_net::treasure_chip>& chips, int32_t robTimes,
                   int32_t boughtTimes);
    void addChips(const std::vector<qz_net::treasure_chip>& chips);
    // The first entry of each id goes; an id not held changes nothing.
    void deleteChips(const std::vector<int32_t>& protoIds);
    // The first entry of each id takes the new count; an id not held changes nothing.
    void updateChips(const std::vector<qz_net::treasure_chip>& chips);

    const GemRecordData* recordOf(int32_t outpostId) const;
    const TreasureChipVo* chipOf(int32_t protoId) const;

    int32_t p_next_outpostid = 0;
    std::map<int32_t, GemRecordData> m_recordInfo;
    int32_t p_record_tag = 0;
    std::vector<TreasureChipVo> m_clipdatas;
    int32_t p_rob_times = 0;
    int32_t p_rob_bought_times = 0;
};

struct GemRobBattleData {
    int32_t p_battletype = 0;
    int32_t p_chip_protoid = 0;
    int32_t p_targetid = 0;
    int32_t p_result = 0;
    int64_t p_toRoleId = 0;
    int64_t p_enemyRoleId = 0;
};

} // namespace kt
