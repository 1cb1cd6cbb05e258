#pragma once
// One chat message of the chat window as a speech bubble beside the sender's head icon: channel
// name, sender name coloured by title, the sender's marks, the message as rich text, a voice tag
// and the translation status. Own messages are drawn mirrored. A long press selects another
// player's message for translation; a tap on the name or head icon inspects the sender.
#include "features/chat/ChatVo.h"
#include "features/chat/RichTextView.h"
#include "features/settings/TranslatManager.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/utils/TranslationMark.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace kt {

class QVGridList;
namespace engine::ui {
class UISprite;
}

class NewChatCell : public QVBaseCell, public TranslatDisplay, public DrawsWhenReady {
public:
    static constexpr int32_t kLongPressMs = 500;
    static constexpr float kDragCancel = 10.0f;

    std::function<void(NewChatCell*)> onUpdate;
    std::function<void(NewChatCell*)> onClick;

    int32_t p_wordheightdis = 27;
    int32_t p_maxwidth = 546;
    int32_t p_diswidth = 36;
    bool p_needshowChannel = true;
    engine::Ref<QVGridList> p_parent;

    void SetData(const GridData& data) override;
    GridData GetData() override;
    int GetContentHeight() override;
    void setCellGo(engine::GameObject* evaluateGo);
    // The message shown (none when the cell shows none).
    const ChatVoPtr& message() const { return m_data; }

    // The rich line of a message (text, voice tag, or a system text cut into links).
    static RichLine getRichLine(const ChatVo& vo);
    // The colour of a channel's name.
    static engine::Color channelColor(ChatChannelType type);

    TranslatTipsType translatWidgetType() const override { return TranslatTipsType::CHAT_CELL; }
    std::shared_ptr<BaseTranslatVo> translatRecord() const override { return m_data; }
    void updateTranslatStatu() override;
    void updateContent() override;
    void cancelSelect(bool isFromTransTips) override;

    void onNameClick();
    void onPressBg(bool pressed);
    void onDragBg(engine::Vector2 delta);
    void onMessageClick();
    bool isSelected() const { return m_isSelect; }
    bool isPressing() const { return m_ispressing; }
    RichTextView* richText() const { return m_richText.get(); }

    void Update() override;
    void _OnDestroy() override;

private:
    // How far the bubble's tail reaches in from its pointer side, under the head.
    static constexpr float BUBBLE_TAIL = 36.0f;
    // The bubble's head band, where the sender's name and the channel print: the message starts
    // this far below the bubble's top (the bubble is the text's height and 65: this band above
    // it and a margin of 28 below).
    static constexpr float BUBBLE_HEAD = 37.0f;
    // The message list hangs a row 97 below the top of its place, a place is the bubble's height
    // and 18, and the list stops 56 past the last place: the row's parts stand this much above
    // the bubble's usual 10, so the last bubble ends where the list stops instead of 13 past it.
    static constexpr float ROW_LIFT = 13.0f;

    struct Mark {
        engine::Ref<engine::ui::UISprite> sprite;
        engine::Vector3 initial;
        float gap = 0;
    };

    void init();
    void updateInfo();
    // A message shows once the cell has its template and its message, in either order.
    void drawWhenReady() override {
        if (m_data) {
            updateInfo();
        }
    }
    void updateMarks();
    void placeParts();
    void setChanelname();
    std::string getRolename() const;
    void onRichTextUpdate();
    void fitBubbleBox();
    void selectForTranslation();
    engine::GameObject* part(std::string_view path) const;

    ChatVoPtr m_data;
    std::unique_ptr<RichTextView> m_richText;
    engine::Connection m_richSub;
    engine::Ref<engine::GameObject> m_evaluateGo;
    engine::Ref<engine::GameObject> m_evaluateAnchor;
    engine::Ref<engine::GameObject> m_sender, m_head, m_bubbleGo, m_content, m_marksRow;
    engine::Ref<engine::ui::UISprite> m_headSp, m_frameSp, m_bubble, m_legendSp;
    engine::Ref<engine::ui::UILabel> m_nameLb, m_channelLb;
    TranslationMark m_transMark;
    std::array<Mark, 5> m_marks; // king-guild tag, like, dislike, mainland position, camp position
    bool m_isinit = false;
    bool m_ispressing = false;
    bool m_isSelect = false;
    int64_t m_pressstarttiem = 0;
    float m_dragy = 0;
};

} // namespace kt
