#pragma once
// The older chat message cell, with a left half for other players' messages and a right half for
// the player's own; each half has its bubble, content, channel name, head icon, frame and name, and
// only the message's half shows. The bubble grows with the text. A tap on a name or head icon
// inspects the sender. No code path makes this cell: a layout may carry it (the component name
// "ChatCell").
#include "engine/ui/UIForward.h"
#include "features/chat/ChatVo.h"
#include "features/chat/RichTextView.h"
#include "ui/grid/QVBaseCell.h"

#include <cstdint>
#include <memory>
#include <string>

namespace kt {

class ChatCell : public QVBaseCell {
public:
    static constexpr const char* COMPONENT = "ChatCell";
    // The taps are bound this long after the cell is built.
    static constexpr float TAP_BIND_DELAY = 1.0f;

    int32_t p_maxwidth = 384;
    int32_t p_minwidth = 262;
    int32_t p_cellwidth = 565;
    int32_t p_diswidth = 44;
    int32_t p_disrowwidth = 24;
    int32_t p_disedgewidth = 20;
    int32_t p_disheight = 41;
    int32_t p_wordheightdis = 27;

    void SetData(const GridData& data) override;
    GridData GetData() override;
    int GetContentHeight() override;
    const ChatVoPtr& message() const { return m_data; }

    static engine::Color channelColor(ChatChannelType type);
    static engine::Color channelOutline(ChatChannelType type);

    void onNameClick();
    std::string_view typeName() const override { return COMPONENT; }
    void _OnDestroy() override;

private:
    struct Half {
        engine::Ref<engine::GameObject> root, bubbleGo, content, head;
        engine::Ref<engine::ui::UISprite> bubble, headSp, frameSp;
        engine::Ref<engine::ui::UILabel> channelLb, nameLb;
    };

    void init();
    void bindTaps();
    void updateInfo();
    void onRichTextUpdate();
    std::string getRolename() const;
    Half& shown() { return m_data && m_data->isSelf ? m_right : m_left; }

    ChatVoPtr m_data;
    Half m_left, m_right;
    std::unique_ptr<RichTextView> m_richText;
    engine::Connection m_richSub;
    engine::Ref<engine::GameObject> m_textTmpl, m_faceTmpl;
    bool m_isinit = false;
};

// Lets layouts name the cell (once is enough).
void registerChatCell();

} // namespace kt
