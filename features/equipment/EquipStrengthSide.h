#pragma once
// The strengthening side of the equipment information panel (EquipInfoPanel), its right-hand
// action for equipment: the current and next enhancement level with the attribute values before
// and after, the copper price, the success chance, the optional gold payment that makes it sure,
// and the buttons that strengthen once or ten times. It also plays the feedback of every
// enhancement result the panel is handed, for equipment as for treasures and souls: the hammer
// effect and sound and a floating tip with the attributes gained. The requests go through the
// item manager; the decisions are the server's. The panel owns the side, builds it with its own
// layout and steps the tip each frame.
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "engine/ui/UIForward.h"
#include "features/mainui/HudUtil.h"
#include "world/data/BaseData.h"

#include <cstdint>

namespace kt {

class BaseResTips;
class EquipInfoPanel;

class EquipStrengthSide : public engine::Anchored {
public:
    explicit EquipStrengthSide(EquipInfoPanel& panel) : m_panel(panel) {}
    EquipStrengthSide(const EquipStrengthSide&) = delete;
    EquipStrengthSide& operator=(const EquipStrengthSide&) = delete;

    // Part of the panel's building: the tip templates below the panel's `root`, then the widgets,
    // captions, taps and purse listeners of the strength node (none without the node).
    void build(engine::GameObject* root, engine::GameObject* strengthnode);
    // The panel's destroy hook: the purse listeners end.
    void stop();
    // The panel's frame step: an armed tip shows once its delay is over.
    void update();

    // The refresh of the side (also after a success).
    void initStrengthUI();

    // Results the panel passes on.
    void onEquipEnhanceSuccess(int32_t addlevel);
    void onEquipEnhanceFailed();
    void onTreasureEnhanceSuccess(int32_t addlevel);
    void onSoulEnhanceSuccess(int32_t addlevel);
    // Arms the floating result tip (a later result before it shows replaces it).
    void playEnhanceResuleTip(bool success, int32_t addlevel);

    // Taps.
    void onClickStrength();
    void onClickStrengthTen();
    void onGoldToggleChange();

    // Strengthening and the result tip.
    bool m_goldchoose = false;
    bool m_startplay = false;
    bool m_result = false;
    int32_t m_addenhancelevel = 0;
    float m_delaytime = 0.0f;
    int32_t m_playnum = 0;

    // Widgets.
    engine::Ref<engine::GameObject> m_levelrow, m_attrrow1, m_attrrow2, m_strengthBtn, m_strengthTenBtn, m_tenTipSp;
    engine::Ref<engine::ui::UILabel> m_currentmoneyLb, m_currentgoldLb, m_costLb, m_costgoldLb, m_successstrLb,
        m_successLb, m_successaddLb;
    engine::Ref<engine::ui::UIToggle> m_goldToggle;
    engine::Ref<BaseResTips> m_costgoldTip;
    // The floating result tip's template, its line parent and its line template.
    engine::Ref<engine::GameObject> m_tipsnode, m_tiplinetmpl;

private:
    void setpriceLabel();
    void setGoldpriceLabel();
    void updateSuccessAdd();
    void fillAttrRow(engine::GameObject* row, int32_t type, int32_t value, int32_t gain, bool showNext);
    void onCopperChange(int32_t key, const World::AttrValue& o, const World::AttrValue& n);
    void onGoldChange(int32_t key, const World::AttrValue& o, const World::AttrValue& n);
    void sendEnhance(int32_t times);
    // The hammer effect and sound of a result, and its tip armed.
    void feedback(bool success, int32_t addlevel);
    // A treasure's or soul's level-up, for the shown item only: its panel redraws, then the feedback.
    template <class P> void levelledUp(const engine::Ref<P>& panel, void (P::*done)(), int32_t addlevel);
    void showResultTip();
    // Treasures, souls and gem stones have panels of their own and never show this side.
    bool hasOwnPanel() const;

    EquipInfoPanel& m_panel;
    hud::AttrWatch<MainCharManager> m_copperWatch;
    hud::AttrWatch<MainCharManager> m_goldWatch;
    engine::Connections m_subs;
};

} // namespace kt
