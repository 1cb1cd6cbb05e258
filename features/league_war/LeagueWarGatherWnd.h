#pragma once
// The player's entry to the war's gatherings: the camp's letter board (loaded on first use) and
// the gathering list, split into the gatherings where the player's side attacks and those where it
// defends, with the countdown of the attacking side and the buttons to a gathering's slots or to
// the attackers of a city. Also the letter board panel itself, with its message cells.
#include "core/KetravoBehaviour.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "features/league_war/LeagueWarData.h"
#include "features/league_war/LeagueWarMsgManager.h"
#include "features/settings/TranslatManager.h"
#include "protocol/camp.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/widgets/QVIconTab.h"
#include "ui/widgets/QVTab.h"
#include "ui/windows/BaseWnd.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kt {

namespace engine::ui {
class UIInput;
class UILabel;
class UISprite;
} // namespace engine::ui

class LeagueFlagCell;
class QVGridList;
class QVSpriteAnimation;
class RichTextView;

// One board message: head, name by title, position tags, time since posting, the text, and the
// translation mark; a long press on the player's own message offers its translation.
class LeagueWarMessageCell : public QVBaseCell, public TranslatDisplay {
public:
    static constexpr int32_t LONG_PRESS_MS = 500;
    static constexpr float DRAG_CANCEL = 10.0f;

    std::string_view typeName() const override { return "LeagueWarMessageCell"; }
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_data); }
    GridDataId GetDataId() override;
    int GetContentHeight() override;

    TranslatTipsType translatWidgetType() const override { return TranslatTipsType::LEAGUE_BROAD; }
    std::shared_ptr<BaseTranslatVo> translatRecord() const override { return m_data; }
    void updateTranslatStatu() override;
    void updateContent() override;
    void cancelSelect(bool isFromTransTips) override;

    void onPressBubble(bool pressed);
    void onDragBubble(float dy);
    void onClickSender();
    bool isSelected() const { return m_isSelect; }
    bool isPressing() const { return m_ispressing; }
    const std::shared_ptr<LeagueWarMsgBoardVo>& data() const { return m_data; }

    int32_t p_wordheightdis = 27;
    int32_t p_maxwidth = 546;
    int32_t p_diswidth = 36;

protected:
    void Update() override;
    void _OnDestroy() override;

private:
    void init();
    void updateInfo();
    void setSelect();
    void layTags();

    bool m_isinit = false;
    bool m_ishavedata = false;
    std::shared_ptr<LeagueWarMsgBoardVo> m_data;
    engine::Ref<engine::GameObject> m_leftmsgContent;
    engine::Ref<engine::ui::UISprite> m_leftmsgContentBg;
    engine::Ref<engine::ui::UISprite> m_lefticonSp, m_lefticonbgSp, m_mainlandposSp, m_forceposSp, m_transSp;
    engine::Ref<engine::ui::UILabel> m_leftname, m_timeLb;
    engine::Ref<QVSpriteAnimation> m_transAnim;
    std::string m_transSpFrame;
    std::vector<engine::Vector3> m_initDisPoses;
    std::vector<float> m_initDises;
    int32_t m_baseContentHeight = 0;
    std::unique_ptr<RichTextView> m_richText;
    engine::Connections m_subs;
    bool m_ispressing = false;
    bool m_isSelect = false;
    int64_t m_pressstarttiem = 0;
    float m_dragy = 0.0f;
};

class LeagueWarMessagePanel : public KetravoBehaviour {
public:
    std::string_view typeName() const override { return "LeagueWarMessagePanel"; }
    // Only the first board is taken; later ones leave the list as it is.
    void setData(const std::vector<qz_net::force_board>& datas);
    void onRecvAddBoardMessage(const qz_net::force_board& data);
    void resetDepth(int32_t depth);
    bool getIsReady() const { return m_isinit && m_ishavedata; }
    void clear();
    void onClickSend();
    static int32_t CompareMsgBoard(const LeagueWarMsgBoardVo& a, const LeagueWarMsgBoardVo& b);

    const std::vector<std::shared_ptr<LeagueWarMsgBoardVo>>& datas() const { return m_datas; }
    QVGridList* grid() const { return m_grid.get(); }
    engine::ui::UIInput* input() const { return m_input.get(); }
    engine::GameObject* bottom() const { return m_bottom.get(); }
    engine::GameObject* emptyLb() const { return m_emptyLb.get(); }
    engine::ui::UILabel* costLb() const { return m_costLb.get(); }

private:
    void init();
    void initWnd();

    engine::Ref<QVGridList> m_grid;
    engine::Ref<engine::GameObject> m_chatCellGo;
    engine::Ref<engine::GameObject> m_emptyLb;
    engine::Ref<engine::GameObject> m_bottom;
    engine::Ref<engine::ui::UIInput> m_input;
    engine::Ref<engine::ui::UILabel> m_costLb;
    bool m_isinit = false;
    bool m_ishavedata = false;
    std::vector<std::shared_ptr<LeagueWarMsgBoardVo>> m_datas;
};

class LeagueWarGatherCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "LeagueWarGatherCell"; }
    void setFlagCellGo(engine::GameObject* flaggo);
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_data); }
    GridDataId GetDataId() override;
    bool getIsReady() const { return m_isinit && m_iscellready && m_ishavedata; }
    void updateUI();
    void updateTime();
    void onClickAttackBtn();
    void onClickDefenceBtn();
    // The bar's fill: the part of the gathering time that has run, 0..1; 1 without a gathering time.
    static float timeFill(int32_t total, int32_t left);

protected:
    void Update() override;

private:
    void init(engine::GameObject* flaggo);
    bool m_isinit = false;
    bool m_ishavedata = false;
    bool m_iscellready = false;
    std::shared_ptr<LeagueWarGatherVo> m_data;
    int32_t m_totalgathertime = 0;
    engine::Ref<LeagueFlagCell> m_attackflagcell;
    engine::Ref<LeagueFlagCell> m_defenceflagcell;
};

class LeagueWarGatherPanel : public KetravoBehaviour {
public:
    static constexpr int32_t FIRST_ATTACK_TAG = 0;
    static constexpr int32_t SECOND_DEFENCE_TAG = 1;

    std::string_view typeName() const override { return "LeagueWarGatherPanel"; }
    void setData(const std::shared_ptr<const qz_net::league_war_self_gather_list_s2c>& data);
    void onUpdateGather(const std::shared_ptr<const qz_net::league_war_self_gather_list_s2c>& data);
    void onSelectTab(int32_t index);
    void updateShowPanel(int32_t index, bool init);
    std::vector<std::shared_ptr<LeagueWarGatherVo>> getGagherData(int32_t faction) const;
    // Negative when the first row sorts first: the player's own gathering, then camp before league
    // gatherings, then the lower id.
    static int32_t compareGather(const LeagueWarGatherVo& a, const LeagueWarGatherVo& b);
    bool getIsInGather(int32_t faction) const;
    void updateTipVisible();
    void resetDepth(int32_t depth);
    bool getIsReady() const { return m_isinit && m_ishavedata; }

    int32_t currentTab() const { return m_currentTab; }
    QVGridList* grid() const { return m_grid.get(); }
    engine::GameObject* emptyLb() const { return m_emptyLb.get(); }
    engine::GameObject* attackTip() const { return m_attacktipSp.get(); }
    engine::GameObject* defenceTip() const { return m_defencetipSp.get(); }
    engine::Ref<engine::GameObject> p_flagcellGo;

private:
    void init();
    void rebuild(const qz_net::league_war_self_gather_list_s2c& data);

    bool m_isinit = false;
    bool m_ishavedata = false;
    std::unique_ptr<QVTab> m_tabBar = std::make_unique<QVTab>();
    int32_t m_currentTab = -1;
    std::vector<std::shared_ptr<LeagueWarGatherVo>> m_gatherdatas;
    engine::Ref<QVGridList> m_grid;
    engine::Ref<engine::GameObject> m_emptyLb, m_attacktipSp, m_defencetipSp;
    engine::Connections m_subs;
};

// A war window whose tab 0 is the camp's letter board: a panel loaded on first use under the
// window's node, asked for once while it loads. The other tabs' panels are the window's own.
class LeagueWarBoardTabsWnd : public BaseWnd {
public:
    int32_t currentTab() const { return m_currentTab; }
    LeagueWarMessagePanel* boardPanel() const;
    bool getIsReady() const { return m_isinit && m_ishavedata; }
    void setDepth(int32_t depth) override;
    // Puts the tab panels just above the window once it is ready.
    void resetDepth();

protected:
    // The tab panel that shares the board's depth.
    virtual void resetTabPanelDepth(int32_t depth) = 0;
    // Shows the current tab's panel and fills it; a board not loaded yet is asked for.
    void updateShowPanel();
    // Fills the shown panel of the tab key.
    virtual void fillPanel(int32_t key) = 0;
    // The window the board panel loads for.
    virtual std::string_view boardOwner() const = 0;

    engine::Ref<engine::GameObject> m_node;
    std::unique_ptr<QVIconTab> m_tabbar = std::make_unique<QVIconTab>();
    std::map<int32_t, engine::Ref<KetravoBehaviour>> m_panels;
    std::map<int32_t, int32_t> m_tags{{0, 0}, {1, 1}};
    int32_t m_currentTab = -1;
    bool m_boardLoading = false;
    bool m_isinit = false;
    bool m_ishavedata = false;
    int32_t m_baseDepth = 701;

private:
    void LoadFinFunc(const std::vector<engine::GameObject*>& objects, const Args& args);
};

class LeagueWarGatherWnd : public LeagueWarBoardTabsWnd {
public:
    std::string_view typeName() const override { return "LeagueWarGatherWnd"; }
    void setData(std::shared_ptr<const qz_net::league_war_self_gather_list_s2c> msgdata,
                 engine::GameObject* flagcellgo);
    void initWnd(int32_t firsttag);
    void onSelectTab(int32_t index);
    void onUpdateGather(const std::shared_ptr<const qz_net::league_war_self_gather_list_s2c>& data);
    void onRecvBoardMessage(const std::shared_ptr<const qz_net::force_letter_board_message_s2c>& board);
    void onRecvAddBoardMessage(const qz_net::force_board& board);
    void updateTipVisible(int32_t type);

    LeagueWarGatherPanel* gatherPanel() const;
    engine::GameObject* gatherTip() const { return m_gathertip.get(); }
    bool holdsBoard() const { return m_boarddata != nullptr; }

protected:
    void fillPanel(int32_t key) override;
    std::string_view boardOwner() const override;
    void resetTabPanelDepth(int32_t depth) override;

private:
    void init();

    engine::Ref<engine::GameObject> m_gathertip;
    std::shared_ptr<const qz_net::league_war_self_gather_list_s2c> m_data;
    std::shared_ptr<const qz_net::force_letter_board_message_s2c> m_boarddata;
    engine::Ref<engine::GameObject> m_flagGo;
    engine::Connections m_subs;
};

} // namespace kt
