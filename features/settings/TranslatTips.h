#pragma once
// "TranslateTip": the two buttons beside a selected chat message, mail or league board message.
// One translates the message (or, while the translation shows, shows the untranslated text
// again), the other copies the shown text to the device clipboard; a press anywhere else on the
// tip closes it. It is set up once both its layout and its arguments are there, whichever comes
// last.
#include "engine/Ref.h"
#include "engine/ui/UIForward.h"
#include "features/settings/BaseTranslatVo.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <memory>

namespace kt {

class TranslatTips : public BaseWnd, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "TranslatTips"; }
    void _Awake() override;

    void setData(TranslatTipsType type, KetravoBehaviour* widget, engine::Vector3 position);
    bool getIsReady() const { return readyToDraw(); }
    void toDestory() override;

    void onClickTextTrans();
    void onClickTextCopy();
    void onPressCollider(bool pressed);

    // The record still stands: its widget exists, is active and enabled, and still shows it.
    bool isAvaliable() const;

    engine::Ref<engine::GameObject> m_opText;
    engine::Ref<KetravoBehaviour> m_displayWidget;
    std::shared_ptr<BaseTranslatVo> m_data;
    engine::Ref<engine::GameObject> m_transBtn;
    engine::Ref<engine::ui::UILabel> m_transLb;
    engine::Ref<engine::GameObject> m_copyBtn;
    engine::Ref<engine::ui::UILabel> m_copyLb;
    TranslatTipsType m_type = TranslatTipsType::NULL_;

private:
    void setUp();
    void drawWhenReady() override { setUp(); }
    void hideTip();
    engine::Vector3 m_position;
    bool m_setUp = false;
};

} // namespace kt
