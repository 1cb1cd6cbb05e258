#pragma once
// The hero window: one record at a time, the player's lord or one of the player's heroes, or an
// inspected player's lord, heroes and first mount. Left the information panel with the model and
// six equipment cells, right the tab frame, along the bottom a paged strip of hero cells with the
// line-up button, on top the title and the money and gold bar.
//
// Three modes, fixed at opening: own heroes (everything active, red dots), own heroes display-only
// (no strip, no wear-all, no red dots) and another player's (no line-up or wear-all button, no red
// dots, equipment from the inspected profile, no equipment cells for the mount).
#include "core/Services.h"
#include "defs/RoleDefine.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "features/hero_window/RoleWindow.h"
#include "protocol/kvobject.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace qz_net {
struct horse;
}

namespace kt {

class QVGridList;
class RoleCell;
class RoleInfoPanel;
class RoleRight;
class RoleWnd;

namespace engine::ui {
class UILabel;
}

// The six equipment cells, whose class comes with the equipment slot cells; until installed the
// window keeps each position's slot itself and draws no cell (logged once).
// Filled by equipment.
struct RoleWndEquipCells {
    Hook<void(engine::GameObject& go, RoleWnd& wnd)> attach;
    Hook<void(engine::GameObject& go, int32_t slot, int32_t pos, RoleDefine::RoleEquipType kind, bool initial)>
        setSoltId;
    Hook<void(engine::GameObject& go)> ResetAddTween;
    Hook<void(engine::GameObject& go)> updateSuitEffect;
    Hook<void(engine::GameObject& go)> onUpdateEquipEnchant;
    Hook<void(engine::GameObject& go)> onupdateEquipEnhance;
    Hook<void(engine::GameObject& go)> updateCellTips;

    // The entry of a cell class, from the operations it has.
    template <class C> static RoleWndEquipCells of();
};

// What the window needs of the mount feature, which comes after it.
// Filled by mounts.
struct RoleWndServices {
    // The record of an inspected player's mount; none until the mount feature installs it.
    Hook<World::BaseDataPtr(const qz_net::horse& horse)> rideRecord;
    // The star sprite of a record (the mount's awakened stars); "xingxing" until installed.
    Hook<std::string(const World::BaseData& record)> starSpriteName;
};
using RoleWndHooks = Services<RoleWndServices>;

// The star sprite of a record: the mount feature's answer, else the plain star.
std::string roleStarSpriteName(const World::BaseData& record);

class RoleWnd : public RoleWindow, public HeroWindowCalls {
public:
    static constexpr std::array<int32_t, 6> EQUIP_CHILD = RoleDefine::ROLE_EQUIPSLOT;

    std::string_view typeName() const override { return "RoleWnd"; }
    void _OnDestroy() override;
    void Update() override;
    void setDepth(int32_t depth) override;

    // The opener's data; set-up on first use.
    void setRoleWndData(const RoleWndOpenData& data) override;
    void setData(engine::GameObject* itemcellgo, engine::GameObject* buygo, const RoleWndOpenData& data);

    bool getIsShowSelf() const override { return is_self; }
    bool getIsOnlyShow() const override { return !is_self || is_onlyshow; }
    World::BaseDataPtr getSelectRoleData() const override { return p_selectRoleData; }
    void setChangeEquip(bool ischange) override { p_changeequip = ischange; }
    void playWin() override;
    void onCellClick(RoleCell* cell, bool isclick);
    void updateTipVisible(RoleDefine::RoleTipUpdateType type, bool isfirst) override;
    void updateHeroPoint(int64_t heroId, const std::vector<int32_t>& type,
                         const std::vector<qz_net::kvobject>* attrs) override;
    void updateLeftPoint(int64_t heroId, int32_t type) override;
    void updateFieldInfo(const qz_net::field& fields, const std::vector<qz_net::kvobject>* changeattr) override;
    void updateEquipWnd(const std::vector<int32_t>& slots, const std::vector<qz_net::kvobject>& change_attrs) override;
    void updateEquipEnchant() override;
    void updateEquipEnhance() override;
    void updateTreasureEnhance() override;
    void updateSoulEnhance() override;
    void updateOnRoleAttrChange(int64_t roleId, int32_t attrkey, const World::AttrValue& attrvalue,
                                const World::AttrValue& oldvalue) override;
    void onExpItemCountChange(int32_t itemprotoId) override;
    void onExpRushSuccess() override;
    void onDisCountTagChange() override;
    void onChooseTag(const World::BaseDataPtr& roledata, int32_t tag);
    void updateEquip(const World::BaseDataPtr& herodata, bool isInit);

    // For the tutorial, `index` from 1 in the strip's order.
    engine::GameObject* getHeroWidgetByIndex(int32_t index) const;
    engine::GameObject* getHeroGoBtnWidget(int32_t index) const;
    bool onChooseHeroGoBtn(int32_t index);

    // The inspected player (none, 0 or false without a profile).
    std::vector<World::BaseDataPtr> getOtherHeroData() const;
    World::BaseDataPtr getOtherRideData() const;
    std::vector<World::BaseDataPtr> getOtherHeroAndRideData() const;
    int64_t getLordId() const;
    std::string getLordName() const;
    int32_t getOtherTitle() const;
    int32_t getFieldIdByHeroId(int64_t heroId) const;
    bool getotherSkillIsLearn(int32_t skillId) const;
    bool getotherLibraryIsLearn(int32_t bookId) const;

    // Read back (tests, the tutorial).
    const World::BaseDataPtr& selected() const { return p_selectRoleData; }
    RoleRight* tabFrame() const { return m_rightPanel.get(); }
    RoleInfoPanel* infoPanel() const { return m_roleInfo.get(); }
    QVGridList* strip() const { return m_rolegrild.get(); }
    RoleCell* cellOf(int64_t heroId) const;
    // The slot of equipment position p (1 to 6); 0 for an empty position.
    int32_t equipSlotAt(int32_t pos) const;
    bool equipCellsShown() const;
    engine::GameObject* equipCellObject(int32_t pos) const;

    engine::Ref<engine::GameObject> p_itemcellgo;
    engine::Ref<engine::GameObject> m_buygo;
    World::BaseDataPtr p_selectRoleData;
    bool p_changeequip = false;
    bool m_startdelay = false;
    float m_delaytime = 0.0f;
    std::vector<qz_net::kvobject> m_changeAttrs;
    bool is_init = false;
    bool is_havedata = false;
    int32_t m_firstroleindex = 1;
    int32_t m_firsttagindex = 0;
    bool is_self = true;
    bool is_onlyshow = false;
    bool is_aotuselectrole = true;
    std::shared_ptr<const qz_net::inspect_role_base_s2c> m_otherData;
    RoleDefine::RoleEquipType p_equiptype = RoleDefine::RoleEquipType::EQUIP;

private:
    struct EquipPlace {
        engine::Ref<engine::GameObject> go;
        int32_t slot = 0;
        int32_t pos = 0;
    };

    void init() override;
    void initWnd() override;
    void initRoleData();
    void buildStrip();
    void updateTag(RoleDefine::RoleTipUpdateType type);
    void flyChangeAttrs(const std::vector<qz_net::kvobject>& changeAttrs);
    void refreshCellTips();
    bool isOtherRide(const World::BaseData& record) const;
    void eachEquipCell(Hook<void(engine::GameObject&)> RoleWndEquipCells::*op);
    const RoleWndEquipCells* equipCells() const;

    engine::Ref<engine::ui::UILabel> m_wndtitleLb;
    engine::Ref<engine::GameObject> m_buyform, m_bottom, m_bghideform, m_goBattleform, m_goBattleBtn, m_leftBtn,
        m_rightBtn, m_roleWd, m_rolecellgo, m_equipRoot;
    engine::Ref<engine::ui::UILabel> m_goBattleBtnLb;
    engine::Ref<QVGridList> m_rolegrild;
    engine::Ref<RoleRight> m_rightPanel;
    engine::Ref<RoleInfoPanel> m_roleInfo;
    std::array<EquipPlace, 6> p_roleEquips;
    std::vector<World::BaseDataPtr> m_records;
    bool m_cellsLogged = false;
    engine::Connections m_subs;
};

// Installs the hero window's maker under "RoleWnd" (set-up, with the hero window's services, which
// also add the growth panels of its tab table).
void installRoleWnd();

template <class C> RoleWndEquipCells RoleWndEquipCells::of() {
    RoleWndEquipCells t;
    t.attach = [](engine::GameObject& go, RoleWnd& wnd) {
        C* c = go.GetOrAddComponent<C>();
        if constexpr (requires { c->p_parent = &wnd; }) {
            c->p_parent = &wnd;
        } else if constexpr (requires { c->p_parent = static_cast<RoleWindow*>(&wnd); }) {
            c->p_parent = static_cast<RoleWindow*>(&wnd);
        }
    };
    t.setSoltId = [](engine::GameObject& go, int32_t slot, int32_t pos, RoleDefine::RoleEquipType kind, bool initial) {
        if (C* c = go.GetComponent<C>()) {
            c->setSoltId(slot, pos, kind, initial);
        }
    };
    auto each = [](auto member) {
        return [member](engine::GameObject& go) {
            if (C* c = go.GetComponent<C>()) {
                (c->*member)();
            }
        };
    };
    if constexpr (requires(C & c) { c.ResetAddTween(); }) {
        t.ResetAddTween = each(&C::ResetAddTween);
    }
    if constexpr (requires(C & c) { c.updateSuitEffect(); }) {
        t.updateSuitEffect = each(&C::updateSuitEffect);
    }
    if constexpr (requires(C & c) { c.onUpdateEquipEnchant(); }) {
        t.onUpdateEquipEnchant = each(&C::onUpdateEquipEnchant);
    }
    if constexpr (requires(C & c) { c.onupdateEquipEnhance(); }) {
        t.onupdateEquipEnhance = each(&C::onupdateEquipEnhance);
    }
    if constexpr (requires(C & c) { c.updateCellTips(); }) {
        t.updateCellTips = each(&C::updateCellTips);
    }
    return t;
}

} // namespace kt
