#pragma once
// The camp's letter board: its messages, the panel that lists them with the box to post one, and
// the war windows whose first tab is the board.
#include "core/Args.h"
#include "core/KetravoBehaviour.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "engine/ui/UIForward.h"
#include "features/league_war/messages/LeagueWarMsgManager.h"
#include "features/settings/TranslatManager.h"
#include "protocol/camp.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/utils/TranslationMark.h"
#include "ui/widgets/QVIconTab.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kt {

class QVGridList;
class RichTextView;

// One board message: head, name by title, position tags, time since posting, the text, and the
// translation mark; a long press on the player's own message offers its translation.
class LeagueWarMessageCell : public QVBaseCell, public TranslatDisplay, public DrawsWhenReady {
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
    void drawWhenReady() override { updateInfo(); }
    void updateInfo();
    void setSelect();
    void layTags();

    std::shared_ptr<LeagueWarMsgBoardVo> m_data;
    engine::Ref<engine::GameObject> m_leftmsgContent;
    engine::Ref<engine::ui::UISprite> m_leftmsgContentBg;
    engine::Ref<engine::ui::UISprite> m_lefticonSp, m_lefticonbgSp, m_mainlandposSp, m_forceposSp;
    engine::Ref<engine::ui::UILabel> m_leftname, m_timeLb;
    TranslationMark m_transMark;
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

class LeagueWarMessagePanel : public KetravoBehaviour, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "LeagueWarMessagePanel"; }
    // Only the first board is taken; later ones leave the list as it is.
    void setData(const std::vector<qz_net::force_board>& datas);
    void onRecvAddBoardMessage(const qz_net::force_board& data);
    void resetDepth(int32_t depth);
    bool getIsReady() const { return readyToDraw(); }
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
    void drawWhenReady() override { initWnd(); }

    engine::Ref<QVGridList> m_grid;
    engine::Ref<engine::GameObject> m_chatCellGo;
    engine::Ref<engine::GameObject> m_emptyLb;
    engine::Ref<engine::GameObject> m_bottom;
    engine::Ref<engine::ui::UIInput> m_input;
    engine::Ref<engine::ui::UILabel> m_costLb;
    std::vector<std::shared_ptr<LeagueWarMsgBoardVo>> m_datas;
};

// A war window whose tab 0 is the camp's letter board: a panel loaded on first use under the
// window's node, asked for once while it loads. The other tabs' panels are the window's own.
class LeagueWarBoardTabsWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    virtual void onSelectTab(int32_t index) = 0;
    // A message posted while the window is open goes to the board, if it is loaded.
    void onRecvAddBoardMessage(const qz_net::force_board& board);
    int32_t currentTab() const { return m_currentTab; }
    LeagueWarMessagePanel* boardPanel() const;
    bool getIsReady() const { return readyToDraw(); }
    void setDepth(int32_t depth) override;
    // Puts the tab panels just above the window once it is ready.
    void resetDepth();

protected:
    // Takes the window's node, and dresses its title, its two tabs (the board's first, then the
    // tab of `otherTabKey`) and its close button.
    void initFrame(const char* titleKey, const char* otherTabKey);
    // Tab 0 the board, tab 1 the window's own panel; nothing else is a tab.
    static bool isTab(int32_t index) { return index == 0 || index == 1; }
    // The tab panel that shares the board's depth.
    virtual void resetTabPanelDepth(int32_t depth) = 0;
    // Shows the current tab's panel and fills it; a board not loaded yet is asked for.
    void updateShowPanel();
    // Fills the shown panel of the tab key.
    virtual void fillPanel(int32_t key) = 0;
    // The window's name: the board panel loads for it, and the close button closes it.
    virtual std::string_view boardOwner() const = 0;

    engine::Ref<engine::GameObject> m_node;
    std::unique_ptr<QVIconTab> m_tabbar = std::make_unique<QVIconTab>();
    std::map<int32_t, engine::Ref<KetravoBehaviour>> m_panels;
    int32_t m_currentTab = -1;
    bool m_boardLoading = false;
    int32_t m_baseDepth = 701;
    engine::Connections m_subs;

private:
    void LoadFinFunc(const std::vector<engine::GameObject*>& objects, const Args& args);
};

} // namespace kt
