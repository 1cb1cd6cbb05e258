#pragma once
// The dungeon ladder as the client holds it: the confirmed and the drawn fate, the last level
// beaten, the boxes claimed, the rival changes left, the status check, the click and reset
// counters of the day; the value objects of a rival, a statistics line and a top record; and the
// table rules the screens share (settings, the best bonus fate, the box milestones and the fate
// text).
#include "protocol/dungeon.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kt {

struct DunGeonBaseInfoVo {
    DunGeonBaseInfoVo() = default;
    explicit DunGeonBaseInfoVo(const qz_net::dungeon_base_info& info);

    qz_net::display_role p_role;
    std::string p_servername;
    std::string p_guildname;
    int64_t p_fightforce_max = 0;
    int64_t p_fightforce = 0;
    int32_t p_stuck_count = 0;
    int32_t p_win_percent = 0;
    std::string p_declaration;
    int32_t p_national_flag = 0;
    int32_t p_former_enemy_tag = 0;

    bool getIshaveGuild() const { return !p_guildname.empty(); }
    bool getIsEnemy() const { return p_former_enemy_tag == 1; }
    // Server and name; both are other players' text, so neither can open markup.
    std::string getShowName() const;
};

struct DungeonResultVo {
    DungeonResultVo() = default;
    explicit DungeonResultVo(const qz_net::dungeon_result_data& d);

    int32_t p_index = 0;
    std::string p_servername;
    qz_net::display_role p_role;
    int32_t p_former_enemy_tag = 0;
    int32_t p_challenge_times = 0;
};

struct DunGeonTopRecordVo {
    DunGeonTopRecordVo() = default;
    explicit DunGeonTopRecordVo(const qz_net::dungeon_top_record& r);

    int32_t p_timestamp = 0;
    qz_net::display_role p_attack;
    qz_net::display_role p_defense;
    int64_t p_videoid = 0;
};

class DunGeonData {
public:
    bool getIsHadSureFate() const { return m_fate != 0; }
    int32_t getSureFateId() const { return m_fate; }
    bool getIsHadSureSuspendFate() const { return m_fate == 0 && m_suspend_fate != 0; }
    int32_t getSureSuspendFate() const { return m_suspend_fate; }
    int32_t getLastBeatIndex() const { return m_last_beaten_index; }
    bool getBoxIsHadGet(int32_t boxId) const;
    bool getBoxIsCanGet(int32_t boxId) const { return !getBoxIsHadGet(boxId) && m_last_beaten_index >= boxId; }
    bool getIsCanChangeRival() const { return m_can_change_rival_times > 0; }
    int32_t getChangeRivalLeftTimes() const { return m_can_change_rival_times; }
    bool getdungeonIsCanReset() const { return p_reset_times_today == 0; }
    bool getIsclickdungeon() const { return p_is_click_dungeon == 1; }

    void updateSuspendFate(int32_t fate) { m_suspend_fate = fate; }
    void updateFate(int32_t fate) { m_fate = fate; }
    void updateLastBeatenIndex(int32_t index) { m_last_beaten_index = index; }
    void updateCanChangeRival(int32_t times) { m_can_change_rival_times = times; }
    void updateisclickdungeon(int32_t clicked) { p_is_click_dungeon = clicked; }
    void updatedungeonResetTimes(int32_t times) { p_reset_times_today = times; }
    void addBoxId(int32_t boxId) { m_recved_box.push_back(boxId); }
    void updateBoxs(const std::vector<int32_t>& boxes) { m_recved_box = boxes; }

    void initData(const qz_net::dungeon_init_s2c& m);
    void reinitData(const qz_net::dungeon_reinit_s2c& m);
    // The update carries no click flag: the day's click stays as it was.
    void updateData(const qz_net::dungeon_update_s2c& m);

    int32_t m_fate = 0;
    int32_t m_suspend_fate = 0;
    int32_t m_last_beaten_index = 0;
    std::vector<int32_t> m_recved_box;
    int32_t m_can_change_rival_times = 0;
    bool p_ishadcheck = false;
    int32_t p_is_click_dungeon = 0;
    int32_t p_reset_times_today = 0;

private:
    void _initData(int32_t fate, int32_t suspendFate, int32_t lastBeaten, const std::vector<int32_t>& boxes,
                   int32_t canChangeRival);
};

namespace dungeon {

// The number of ladder levels, one row of dungeon_outpost_reward_proto each.
int32_t levelCount();
// A bonus fate at least as large as every other bonus fate (ties count as best); a malus or an
// unknown fate never is.
bool isBestFate(int32_t fateId);
// The box milestone before `boxId`: the largest box id below it, 0 with none.
int32_t lastBoxId(int32_t boxId);
// How far the bar segment up to `boxId` is filled with `last` levels beaten.
float boxFraction(int32_t last, int32_t boxId);
// Every box id of dungeon_box_proto, ascending.
std::vector<int32_t> boxIds();
// The fate's name, then its effect: nothing, a bonus or a malus with its percentage, coloured; an
// unknown fate reads as empty.
std::string fateText(int32_t fateId);
// The model of a level, 0 (logged) for a level without its row.
int32_t levelModelId(int32_t index);
// A level's model scale, 1 without its row.
float levelModelScale(int32_t index);

} // namespace dungeon

} // namespace kt
