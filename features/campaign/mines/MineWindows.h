#pragma once
// The windows of the mine seizing: the overlay of the mine field (the rob times left and their
// purchase, a refresh, the fight records, the explanation, the mine defence skills and the exit,
// with a silent refresh of the mine list every two minutes and of the plates' progress every half
// minute), one mine's window (its model, stars, output, owner, time left and the one action that
// fits it) and the list of fight records, youngest first, each with the other player as a link.
#include "defs/RobMineDefine.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "engine/ui/UIForward.h"
#include "features/campaign/mines/MineData.h"
#include "protocol/mine_seizing.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/BaseWnd.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qz_net {
struct slot_skill;
}

namespace Proto {
struct wild_treasure_protoItem;
}

namespace kt {

class BaseSkillCell;
class QVGridList;
class RichTextView;
class RobMineData;

// The action a mine's window offers, and the texts that go with it.
struct MineAction {
    enum class Kind { Capture, Rob, Close, Harvest };
    Kind kind = Kind::Capture;
    std::string tipKey;
    std::string buttonKey;
    // The tip's argument: the production time in whole minutes (none for the player's own mine).
    std::optional<int32_t> minutes;
};
// What a mine of that production time offers: `mine` none for a mine without an owner; `own`
// the player's; `left` the seconds of production left.
MineAction mineAction(const RobMineVo* mine, bool own, int32_t left, int32_t totalTime);
// The resource produced so far: (total - left) / per unit, 0 when the type has no unit time.
int32_t mineCurrentAmount(int32_t totalTime, int32_t left, int32_t singleTime);
// The x of each of the six star places for a type of `star` stars, 26 apart and centred.
std::array<int32_t, 6> mineStarXs(int32_t star);
// The text of one fight record: the language key and its arguments, the other player's name
// made a link that cannot carry markup of its own.
std::string mineRecordText(const RobMineRecordVo& record);

class RobMineUIWnd : public NewBaseWnd {
public:
    static constexpr int32_t m_refreshmapInterval = 120;
    static constexpr int32_t m_refreshprogressInterval = 30;
    static constexpr int32_t SKILL_SLOTS = 10;

    std::string_view typeName() const override { return "RobMineUIWnd"; }
    using NewBaseWnd::setData;
    void setData(const RobMineData& data, engine::GameObject* skillCell);
    void initWnd() override;
    void initTop();
    void updateTipVisible(RobMineDefine::RobMineTipUpdateType type);
    void onRefreshSuccess();
    void onBuySuccess() { initTop(); }
    void onChangeEquipSkill(const qz_net::slot_skill& slot);
    // The two timers, at the Unix second `now` (run each frame with the clock's).
    void tick(int32_t now);
    void Update() override;

    const RobMineData* m_data = nullptr;
    engine::Ref<engine::GameObject> m_skillGo;
    std::optional<std::vector<engine::Ref<BaseSkillCell>>> m_skills;
    engine::Ref<engine::Behaviour> m_touch;
    engine::Ref<engine::GameObject> m_recordTip;
    engine::Ref<engine::ui::UILabel> m_lefttimeLb;
    engine::Ref<engine::GameObject> m_skillcontent;
    engine::Ref<engine::GameObject> m_titleBar;
    int32_t m_refreshmaplasttime = 0;
    int32_t m_refreshprogresslasttime = 0;

private:
    void bind();
    void initCells();
    void initSkill();
};

class RobMineWnd : public NewBaseWnd {
public:
    static constexpr int32_t START_WIDTH = 26;

    std::string_view typeName() const override { return "RobMineWnd"; }
    using NewBaseWnd::setData;
    void setData(int32_t mineId);
    void initWnd() override;
    void initMineInfo();
    // The countdown at the Unix second `now`; Update runs it once per second while it runs.
    void updateLeftTime(int32_t now);
    void Update() override;

    int32_t m_protoId = 0;
    const Proto::wild_treasure_protoItem* m_minedata = nullptr;
    std::optional<RobMineVo> m_robminevo;
    std::vector<engine::Ref<engine::ui::UISprite>> m_stars;
    bool m_iscounttime = false;
    int32_t m_lastTime = 0;
    MineAction m_action;

private:
    void bind();
    void initModeInfo();
    void initownerInfo();
    void initBottom(int32_t left);
    void onAction();
    engine::Ref<engine::GameObject> m_root;
    engine::Ref<engine::GameObject> m_roleinfoform;
};

class RobMineRecordCell : public QVBaseCell {
public:
    void SetData(const GridData& data) override;
    GridData GetData() override { return std::make_shared<RobMineRecordVo>(m_data); }
    void _OnDestroy() override;
    void updateUI();

    RobMineRecordVo m_data;
    std::unique_ptr<RichTextView> m_richText;
    bool is_init = false;
    bool is_havedata = false;

private:
    void bind();
};

class RobMineRecordWnd : public NewBaseWnd {
public:
    std::string_view typeName() const override { return "RobMineRecordWnd"; }
    using NewBaseWnd::setData;
    void setData(const qz_net::seize_record_list_s2c& msg);
    void initWnd() override;

    qz_net::seize_record_list_s2c m_data;
    engine::Ref<QVGridList> m_grid;
    engine::Ref<engine::GameObject> m_emptyLb;
    std::vector<RobMineRecordVo> m_records;

private:
    void bind();
    engine::Connections m_subs;
};

// Registers the three windows with the window manager (done once by the mine manager).
void registerRobMineWindows();

} // namespace kt
