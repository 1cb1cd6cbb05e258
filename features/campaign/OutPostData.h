#pragma once
// The player's campaign progress as the server keeps it: the last beaten and next level of each
// single-player chain, the stars of each scene, the beaten levels, the claimed boxes and today's
// tries per level. It answers what the world map, the field scenes, the windows and other
// features ask of the campaign; it sends nothing and opens nothing itself.
#include "core/OrderedMap.h"

#include <cstdint>
#include <map>
#include <vector>

namespace qz_net {
struct outpost_init_s2c;
struct outpost_update_scene_process_s2c;
struct orecord;
} // namespace qz_net

namespace kt {

// The single-player chains: the normal, difficult, nightmare and real-mode campaigns.
constexpr bool isSingleChain(int32_t playerType) {
    return playerType == 1 || playerType == 5 || playerType == 9 || playerType == 10;
}

// An outpost's tries of the day as the server's outpost record carries them; the campaign's
// outposts and the treasure outposts keep the same record.
struct RecordData {
    int32_t m_outpostid = 0;
    int32_t m_challengetimes = 0;
    int32_t m_buytimes = 0;
};

RecordData makeRecordData(const qz_net::orecord& record);

struct LordExpInfo {
    int64_t p_heroId = 0;
    int32_t p_level = 0;
    int64_t p_expvalue = 0;
    int64_t p_expmaxvalue = 0;
};

class OutPostData {
public:
    // Feeding, from the manager's handlers.
    void initOutPostData(const qz_net::outpost_init_s2c& msg);
    void addNewBeatInfo(const qz_net::outpost_update_scene_process_s2c& msg);
    bool addBeatInfo(int32_t levelId);
    void addBoxInfo(int32_t boxId);
    void addRecordInfo(const qz_net::orecord& info);
    void updateAllRecordInfo(const std::vector<qz_net::orecord>& records);
    // True when the change counts as a purchase (a new record, or another bought count).
    bool updateRecordInfo(const qz_net::orecord& info);
    void updateNightmareTimes(int32_t n) { p_today_nightmare_times = n; }

    // Chains.
    int32_t getNextOutpostId() const { return p_next_outpostid; }
    int32_t getNextDifficultyOutpostId() const { return p_next_difficult_outpostid; }
    int32_t getNextNightmareOutpostId() const { return p_next_nightmare_outpostid; }
    int32_t getNextRealOutpostId() const { return p_next_real_outpostid; }
    int32_t getLastBeatenOutpostId() const { return p_last_beaten_outpostid; }
    int32_t getCurrentSceneId() const { return currentScene(p_next_outpostid, p_last_beaten_outpostid); }
    int32_t getCurrentDifficultySceneId() const {
        return currentScene(p_next_difficult_outpostid, p_last_beaten_difficult_outpostid);
    }
    int32_t getCurrentNightmareSceneId() const {
        return currentScene(p_next_nightmare_outpostid, p_last_nightmare_outpostid);
    }
    int32_t getCurrentRealSceneId() const { return currentScene(p_next_real_outpostid, p_last_real_outpostid); }

    // Progress, levels and boxes.
    int32_t getFieldProgress(int32_t fieldId) const;
    std::vector<int32_t> getAllBeatInfoBySceneId(int32_t sceneId) const;
    bool getLevelIsOpen(int32_t levelId) const;
    int32_t getPassLevelNum() const { return static_cast<int32_t>(m_beatInfo.size()); }
    bool getBoxIsHadGet(int32_t boxId) const;
    bool getBoxIsCanGet(int32_t boxId) const;
    std::vector<int32_t> getAllBoxIdInScene(int32_t sceneId) const;

    // Tries.
    int32_t getLeftCountByLevelId(int32_t levelId) const;
    int32_t getNightmareHadWinTimes() const { return p_today_nightmare_times; }
    int32_t getBuyTimesByLevelId(int32_t levelId) const;

    // Where an item can be won.
    std::vector<int32_t> getAllLevelIdscanGetTaskId(int32_t taskrewardId) const;
    std::vector<int32_t> getAllLevelIdscanGetProtoId(int32_t protoId) const;
    std::vector<int32_t> getAllLevelIdscanGetTreasureClip(int32_t treasureId) const;
    void addLevelId(int32_t protoId, std::vector<int32_t>& levelIds) const;

    // Unlock and show rules.
    bool getLevelIsUnlock(int32_t levelId) const;
    bool getLevelIsCanShow(int32_t levelId) const;
    bool getSceneIsUnlock(int32_t sceneId) const;
    bool getSceneIsAllPath(int32_t sceneId) const;

    int32_t m_chooseOutPostId = 0;
    int32_t p_lookOutPostId = -1;
    LordExpInfo p_beforeInfo;
    std::map<int64_t, LordExpInfo> p_allbeforeInfo;
    int32_t p_last_beaten_outpostid = 0;
    int32_t p_next_outpostid = 0;
    int32_t p_last_beaten_difficult_outpostid = 0;
    int32_t p_next_difficult_outpostid = 0;
    int32_t p_last_nightmare_outpostid = 0;
    int32_t p_next_nightmare_outpostid = 0;
    int32_t p_today_nightmare_times = 0;
    int32_t p_last_real_outpostid = 0;
    int32_t p_next_real_outpostid = 0;
    OrderedMap<int32_t, int32_t> m_sceneProgress;
    std::vector<int32_t> m_beatInfo;
    std::vector<int32_t> m_boxInfo;
    OrderedMap<int32_t, RecordData> m_recordInfo;

private:
    int32_t currentScene(int32_t next, int32_t last) const;
};

// The lord's level, as the unlock rules read it.
int32_t campaignLordLevel();

} // namespace kt
