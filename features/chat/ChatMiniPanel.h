#pragma once
// The small strip of the last few chat lines that the main screen and other windows show: one
// channel's newest messages as one-line cells stacked by a chat grid, the oldest dropped when a
// new one arrives at the maximum, a red dot for unread guild chat, the chat window on a tap.
#include "core/KetravoBehaviour.h"
#include "defs/ChatDefine.h"
#include "engine/ui/UIForward.h"
#include "features/chat/ChatManager.h"
#include "features/chat/RichTextView.h"
#include "ui/grid/QVBaseCell.h"

#include <functional>
#include <memory>
#include <vector>

namespace kt {

class ChatGrid;
class ChatMiniCell : public QVBaseCell, public DrawsWhenReady {
public:
    std::function<void(ChatMiniCell*)> onUpdate;
    std::function<void(ChatMiniCell*)> onClick;
    int32_t ChatWidth = 0;
    bool p_omit = false;

    void SetData(const GridData& data) override;
    GridData GetData() override { return m_data; }
    int GetContentHeight() override;
    const ChatVoPtr& message() const { return m_data; }
    RichTextView* richText() const { return m_richText.get(); }

    // The line of a message: channel name, name part, voice tag, the text without its links.
    static RichLine getRichLine(const ChatVo& vo);

    void _Awake() override;
    void Update() override;
    void _OnDestroy() override;

private:
    void layout();
    // A message lays out once the cell has woken and its message has come.
    void drawWhenReady() override {
        if (m_data) {
            layout();
        }
    }

    engine::Ref<engine::ui::UIWidget> m_back;
    engine::Ref<engine::ui::UIWidget> m_widget;
    engine::Ref<engine::GameObject> m_textGo;
    std::unique_ptr<RichTextView> m_richText;
    engine::Connection m_richSub;
    ChatVoPtr m_data;
    int m_updateFrames = 0; // frames left of the update routine
};

class ChatMiniPanel : public KetravoBehaviour, public IChatPanel {
public:
    static constexpr int32_t CONTENT_HEIGHT = 83;

    bool p_omit = true;
    bool m_needTip = true;
    // The main screen's line count unless the owner sets its own.
    int32_t MaxShowNum = ChatDefine::MAINUI_MAX_SHOW_NUM;
    int32_t ContentHeight = CONTENT_HEIGHT;

    void init(float height, float width, ChatChannelType channel, bool isShowBg);
    ChatChannelType ChannelType() const { return m_channel; }

    // IChatPanel
    ChatChannelType channel() const override { return m_channel; }
    int32_t maxShowNum() const override { return MaxShowNum; }
    void addChatInfo(const ChatVoPtr& vo) override;
    void updateTips() override;

    void clearChatInfo(ChatChannelType resetChannel);
    // Whether a panel of this channel takes a message (scene and channel rules).
    static bool accepts(ChatChannelType panel, const ChatVo& vo, bool inLeagueWarScene);

    const std::vector<engine::Ref<engine::GameObject>>& cells() const { return m_cells; }
    ChatGrid* grid() const { return m_grid.get(); }
    bool tipShown() const;
    void onClickBg();

    void _Awake() override;
    void _OnDestroy() override;

private:
    void build();
    void raiseOverHolder();
    void removeAll();
    void onCellClick(ChatMiniCell* cell);
    void onCellUpdate(ChatMiniCell* cell);
    void onGridReposition();

    ChatChannelType m_channel = ChatChannelType::WORLD;
    float m_height = 0;
    float m_width = 0;
    bool m_isModifySize = false;
    bool m_isShowBg = true;
    engine::Ref<engine::GameObject> CellPrefabObj;
    engine::Ref<engine::ui::UIScrollView> m_scrollView;
    engine::Ref<engine::ui::UIProgressBar> m_scrollBar;
    engine::Ref<ChatGrid> m_grid;
    engine::Ref<engine::GameObject> m_chatbgsp;
    engine::Ref<engine::ui::UISprite> m_tipSp;
    engine::Ref<engine::ui::UIPanel> m_clippingPanel;
    std::vector<engine::Ref<engine::GameObject>> m_cells;
    bool m_isinit = false;
    bool m_isAwake = false;
    bool m_built = false;
    bool m_registered = false;
};

// Fills the main screen's mini chat hooks: the HUD's strip gets a two-line world panel.
void installChatMiniPanelHooks();

} // namespace kt
