#pragma once
// The full-screen chat: a row of channel tabs, the last messages of the shown channel as chat
// cells, the input line with its send button, and a small panel for naming the target of a
// private message. The window owns no chat data: it reads and writes the chat manager's store.
#include "core/KetravoBehaviour.h"
#include "engine/Signal.h"
#include "engine/ui/UIForward.h"
#include "features/chat/ChatManager.h"
#include "ui/widgets/QVTab.h"
#include "ui/windows/BaseWnd.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace kt {

class ChatWnd;
class QVGridList;
// The input line and the send button of the chat window.
class ChatInput : public engine::Anchored {
public:
    explicit ChatInput(ChatWnd* wnd);

    void updateSendUI();
    void setChatToName(const std::string& name);
    void onChanelChange() { updateSendUI(); }
    // Whether the field takes touches (else its background does).
    void setInputEnable(bool enable);
    void setInputVisible(bool visible);
    void clear();
    void onDestroy();

    void onSubmit();
    void onClickInput() {}
    void onClickInputBg();
    void onBtnFaceClick() {}
    void onBtnSoundPressed(bool pressed);

    engine::ui::UIInput* input() const { return m_input.get(); }
    engine::ui::UILabel* privateLabel() const { return m_privateLb.get(); }
    bool inputTakesTouches() const;
    bool inputVisible() const;
    engine::GameObject* sendIcon() const { return m_sendIcon.get(); }
    engine::GameObject* freeTimesNode() const { return m_freeTimes.get(); }
    engine::GameObject* costNode() const { return m_cost.get(); }
    engine::ui::UILabel* freeTimesLabel() const { return m_freeTimesLb.get(); }
    engine::ui::UILabel* costLabel() const { return m_costLb.get(); }

private:
    ChatManager* chatMgr;
    engine::Ref<ChatWnd> m_chatWnd;
    engine::Ref<engine::GameObject> m_inputNode;
    engine::Ref<engine::ui::UIInput> m_input;
    engine::Ref<engine::ui::BoxCollider> m_inputCollider;
    engine::Ref<engine::ui::BoxCollider> m_inputBgCollider;
    engine::Ref<engine::ui::UILabel> m_privateLb;
    engine::Ref<engine::GameObject> m_sendBtn, m_sendIcon, m_freeTimes, m_cost;
    engine::Ref<engine::ui::UILabel> m_freeTimesLb, m_costLb;
    engine::Ref<engine::ui::UISprite> m_costSp;
};

// The panel on which the player names the target of a private message.
class ChatChoosePrivatePanel : public KetravoBehaviour {
public:
    engine::Ref<ChatWnd> p_parent;

    void onClickCancel();
    void onClickSure();
    void onInputClick();
    void closePanel();

    engine::ui::UIInput* input() const { return m_input.get(); }
    bool hintShown() const;

    void _Awake() override;
    void _OnEnable() override;
    void _OnDisable() override;

private:
    engine::Ref<engine::ui::UIInput> m_input;
    engine::Ref<engine::ui::UILabel> m_tipLb;
};

class ChatWnd : public BaseWnd, public IChatWindow {
public:
    static constexpr int32_t CONTENT_HEIGHT = 400;
    static constexpr float SLIDE_X = -720.0f;
    static constexpr float SLIDE_SECONDS = 0.2f;

    ChatWnd();

    // Opens the window on a channel; the templates are the message cell and the evaluate tip.
    void setData(ChatData* data, ChatChannelType channel, bool isInMainland, engine::GameObject* chatCellGo,
                 engine::GameObject* evaluateGo);

    // IChatWindow
    void updateTipVisible(int32_t type) override;
    void setPrivateToName(const std::string& name) override;
    void onRecvChatTimesUpdate() override;
    void onTeamChange() override;

    void setIshHaveTeam(bool) { onTeamChange(); }
    void initTip() { updateTipVisible(static_cast<int32_t>(ChatDefine::ChatTipUpdateType::NEW_GUILD)); }
    void setChoosePrivatePanelVisible(bool visible);
    void onClickClear();
    int32_t getIndexByType(ChatChannelType type) const;

    void onSelectTab(int32_t index);
    void updateChanelPanel(ChatChannelType type);
    void onInitBtnChanel();
    void onAdded(const ChatVoPtr& vo);
    void onClickClose();
    void onClickChanelBtn();
    void onClickChanelItem(int32_t index);

    void toDestory() override;
    void setDepth(int32_t depth) override;
    void _OnDestroy() override;

    ChatData* data() const { return m_data; }
    QVGridList* grid() const { return m_contentgrid.get(); }
    QVTab& tabBar() { return m_tabBar; }
    ChatInput* chatInput() const { return m_chatInput.get(); }
    ChatChoosePrivatePanel* choosePrivatePanel() const { return m_chatChoosePrivatePanel.get(); }
    int32_t currentTab() const { return m_currentTab; }
    bool guildTipShown() const;
    bool isInMainland() const { return m_isinmainland; }

private:
    void init();
    void initTabs();
    void initGrid();
    void updateUI(ChatChannelType type);
    void changeMyBtn(int32_t index);

    std::map<int32_t, ChatChannelType> m_tabDict;
    QVTab m_tabBar;
    int32_t m_currentTab = -1;
    ChatData* m_data = nullptr;
    bool m_isinmainland = false;
    bool m_inited = false;
    std::unique_ptr<ChatInput> m_chatInput;
    engine::Ref<ChatChoosePrivatePanel> m_chatChoosePrivatePanel;
    engine::Ref<QVGridList> m_contentgrid;
    engine::Ref<engine::GameObject> m_chatCellGo;
    engine::Ref<engine::GameObject> m_evaluateGo;
    engine::Ref<engine::GameObject> m_closeBtn;
    engine::Ref<engine::GameObject> m_guildBtnTipSp;
    engine::Ref<engine::GameObject> m_chanelBtn;
    engine::Ref<engine::GameObject> m_chanelList;
    engine::Connection m_addedSub;
    engine::Connection m_tabSub;
    engine::Connections m_subs;
};

// Registers the chat window and the role inspection window with the window framework.
void installChatWindows();

} // namespace kt
