#pragma once
// What the unpack and the transfer windows share: the hero and item cell templates they open with,
// the title, the explanation and close buttons, the action button with its cooldown block and
// forced price, and the player's confirmation of the action. Each window says its texts and
// cooldown, adds its own widgets and content, and sends its action.
#include "defs/ExplainDefine.h"
#include "engine/Ref.h"
#include "engine/ui/UIForward.h"
#include "features/hero_growth/reborn/RebornWidgets.h"
#include "tables/FixedRows.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace kt {

class RebornActionWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    // The hero cell and item cell templates; the first call builds the window.
    void setData(engine::GameObject* cellgo, engine::GameObject* itemcellgo);
    // The window's content, then the cooldown.
    void UpdateUI();
    void UpdateCDUI();
    void Update() override;
    void onDetail();
    void onClose();

    engine::Ref<engine::ui::UILabel> m_titleLb, m_detailLb;
    engine::Ref<engine::GameObject> m_detailBtn, m_closeBtn;
    reborn::CooldownBlock m_cd;

protected:
    // One action's texts (keys of the language table) and values.
    struct Action {
        std::string_view wnd; // the window's name, for its close
        std::string_view title;
        std::string_view button;
        std::string_view cdTips; // the cooldown text, and the caption of the forced action
        std::string_view forcedName;
        // The common values of the forced price and the cooldown hours.
        const Proto::FixedRow<Proto::common_data_proto>& forceCost;
        const Proto::FixedRow<Proto::common_data_proto>& cdTime;
        std::string_view notice; // the confirmation, and the one while the cooldown runs
        std::string_view forcedNotice;
        ExplainDefine::ExplainType explain;
    };
    virtual const Action& action() const = 0;
    // The seconds left of the action's cooldown.
    virtual int32_t cooldownLeft() const = 0;
    // The window's own widgets under `root`, once, after the shared ones.
    virtual void build(engine::GameObject* root) = 0;
    // The window's content.
    virtual void refresh() = 0;
    // The action button was tapped.
    virtual void onAction() = 0;

    // With nothing chosen, a tip asks for a choice; else the player confirms the action (the
    // forced one while the cooldown runs), and `send` runs on the window if it is still open then.
    template <class W> void confirm(W& wnd, bool chosen, void (*send)(W&)) {
        if (!chosen) {
            showChooseTip();
            return;
        }
        engine::Ref<W> self(&wnd);
        askConfirm([self, send] {
            if (self) {
                send(*self.get());
            }
        });
    }

    engine::Ref<engine::GameObject> m_baseRoleCellGo, m_itemCellGo, m_actionBtn;

private:
    void bind();
    void drawWhenReady() override { UpdateUI(); }
    void showChooseTip();
    void askConfirm(std::function<void()> confirmed);
};

} // namespace kt
