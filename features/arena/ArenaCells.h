#pragma once
// The arena's list cells: a rival card of the main window (head, name, rank, fight force and the
// challenge button), a row of the player's own battle record (win or loss, the rank change, the
// opponent, how long ago, and the replay button) and a row of the daily rank rewards.
#include "engine/Ref.h"
#include "engine/ui/UIForward.h"
#include "features/arena/ArenaData.h"
#include "ui/grid/QVBaseCell.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kt {

class BaseRoleCell;

// The two rank labels of a record row, and the arrow between them.
struct ArenaRankChange {
    bool shown = false;
    bool rose = false; // green and the rise arrow; else grey and the fall arrow
    std::string beforeText;
    std::string afterText;
};
ArenaRankChange arenaRankChange(int32_t before, int32_t after);
// "How long ago" of a record: the language key and its whole count of minutes, hours or days.
std::pair<std::string, int32_t> arenaTimeAgo(int32_t seconds);
// The rank label of a reward row: the language text for a single rank, "first-last：" for a band.
std::string arenaRewardRankText(const std::vector<int32_t>& rankarea);

class ArenaChallengeCell : public QVBaseCell, public DrawsWhenReady {
public:
    static constexpr int32_t FIGHT_BOX_WIDTH = 156;
    static constexpr const char* CHALLENGE_BTN = "changebtn";

    std::string_view typeName() const override { return "ArenaChallengeCell"; }
    void setRoleCellGo(engine::GameObject* tmpl);
    void setData(const ArenaOtherRoleVo& rival);
    bool getIsReady() const { return is_init && dataHasCome(); }
    void onClickChallenge();

    std::optional<ArenaOtherRoleVo> m_challengedata;
    engine::Ref<engine::GameObject> m_baserolecellGo;
    engine::Ref<BaseRoleCell> m_baserolecell;
    float m_startX = 0;
    bool is_init = false;

private:
    void init();
    void drawWhenReady() override;
};

class ArenaRecordCell : public QVBaseCell, public DrawsWhenReady {
public:
    static constexpr const char* successstr = "win_biao";
    static constexpr const char* losestr = "lost_biao";
    static constexpr const char* successrowstr = "zhuangbei_jiantou";
    static constexpr const char* loserowstr = "zhuangbei_jiantou_zhihui";

    std::string_view typeName() const override { return "ArenaRecordCell"; }
    void setRoleCellGo(engine::GameObject* tmpl);
    // An ArenaRecordVo; other data leaves the row as it was (logged).
    void SetData(const GridData& data) override;
    GridData GetData() override;
    GridDataId GetDataId() override;
    bool getIsReady() const { return is_init && readyToDraw(); }
    void onClickReplay();

    std::optional<ArenaRecordVo> m_data;
    engine::Ref<engine::GameObject> m_roleCellgo;
    engine::Ref<BaseRoleCell> m_baserolecell;
    bool is_init = false;

private:
    void init();
    void drawWhenReady() override;
};

class ArenaExplainRewardCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "ArenaExplainRewardCell"; }
    void setData(int32_t rewardId);

    int32_t m_rewardId = 0;
    bool is_init = false;
    bool is_havedata = false;

private:
    void init();
    void draw();
};

} // namespace kt
