#pragma once
// The base of the windows the hero window's coordinator opens, their typed open data, and the
// interfaces through which the coordinator hands each its data and passes it the notices for it.
// Each window class installs its maker under its name at set-up (`RoleWindowFactories`); a name
// without one is refused (logged) and does not open.
#include "core/Services.h"
#include "defs/RoleDefine.h"
#include "engine/Ref.h"
#include "features/items/ItemVo.h"
#include "ui/windows/BaseWnd.h"
#include "world/data/BaseData.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qz_net {
class kvobject;
struct exp_rush_cri_result_s2c;
struct exp_rush_result_s2c;
struct inspect_role_base_s2c;
struct field;
} // namespace qz_net

namespace kt {

// "RoleWnd"'s open arguments, every one optional.
struct RoleWndOpenData {
    int32_t firstroleindex = 1;
    int32_t firsttagindex = 0;
    bool is_myself = true;
    std::shared_ptr<const qz_net::inspect_role_base_s2c> otherdata;
    bool isonlyshow = false;
};

// "SelectEquipWnd"'s open arguments.
struct EquipSelectOpenData {
    int32_t slot = 0;
    int32_t fieldId = 0;
    RoleDefine::RoleEquipType euqiptype = RoleDefine::RoleEquipType::NULL_;
};

class RoleWindow : public NewBaseWnd {
public:
    std::string m_wndName;
    // The loaded layouts after the window's own, in their configured order.
    std::vector<engine::Ref<engine::GameObject>> m_templates;

    engine::GameObject* templateAt(size_t i) const { return i < m_templates.size() ? m_templates[i].get() : nullptr; }
};

// What the coordinator hands and tells each of its windows, one interface per window: a window
// class takes the interface of its name and answers every member (one that rightly does nothing
// says so in its own override). The coordinator reaches a window through the interface of its
// slot; a window a test stands in of its own may take none.

// What the hero window's panels and slot cells read of it, and the one thing they tell it.
class HeroWindowView {
public:
    virtual ~HeroWindowView() = default;
    virtual bool getIsOnlyShow() const = 0;
    virtual bool getIsShowSelf() const = 0;
    // The hero the window shows (its equipment slot cells read it); none before one is chosen.
    virtual World::BaseDataPtr getSelectRoleData() const = 0;
    virtual void setChangeEquip(bool ischange) = 0;
};

// "RoleWnd": its open data and the notices the coordinator passes to it.
class HeroWindowCalls : public HeroWindowView {
public:
    virtual void setRoleWndData(const RoleWndOpenData& data) = 0;
    virtual void playWin() = 0;
    virtual void updateTipVisible(RoleDefine::RoleTipUpdateType type, bool isall) = 0;
    virtual void updateHeroPoint(int64_t heroId, const std::vector<int32_t>& type,
                                 const std::vector<qz_net::kvobject>* attrs) = 0;
    virtual void updateLeftPoint(int64_t heroId, int32_t type) = 0;
    virtual void updateFieldInfo(const qz_net::field& field, const std::vector<qz_net::kvobject>* changeattr) = 0;
    virtual void updateEquipWnd(const std::vector<int32_t>& slot, const std::vector<qz_net::kvobject>& changeAttrs) = 0;
    virtual void updateEquipEnchant() = 0;
    virtual void updateEquipEnhance() = 0;
    virtual void updateTreasureEnhance() = 0;
    virtual void updateSoulEnhance() = 0;
    virtual void updateOnRoleAttrChange(int64_t roleId, int32_t key, const World::AttrValue& value,
                                        const World::AttrValue& old) = 0;
    virtual void onExpItemCountChange(int32_t itemproto) = 0;
    virtual void onExpRushSuccess() = 0;
    // The tab frame's discount mark.
    virtual void onDisCountTagChange() = 0;
};

// "SelectEquipWnd".
class EquipSelectCalls {
public:
    virtual ~EquipSelectCalls() = default;
    virtual void setEquipSelectData(const EquipSelectOpenData& data) = 0;
};

// "RolePointResetWnd".
class PointResetCalls {
public:
    virtual ~PointResetCalls() = default;
    virtual void setPointResetHero(int64_t heroId) = 0;
};

// "HeroExpSwapWnd": the gold rush of experience.
class ExpSwapCalls {
public:
    virtual ~ExpSwapCalls() = default;
    virtual void setHeroData(const World::BaseDataPtr& herodata) = 0;
    virtual void onExpRushSuccess() = 0;
    virtual void onExpAdd(int64_t addexp) = 0;
    virtual void onDisCountTagChange() = 0;
    virtual void onCrit(const qz_net::exp_rush_cri_result_s2c& gg) = 0;
    virtual void updateIsInAct() = 0;
};

// "HeroExpItemWnd": experience from items.
class ExpItemCalls {
public:
    virtual ~ExpItemCalls() = default;
    virtual void setHeroData(const World::BaseDataPtr& herodata) = 0;
    virtual void undateAttr(int64_t heroId, int32_t key, const World::AttrValue& value,
                            const World::AttrValue& old) = 0;
    virtual void onExpItemCountChange(int32_t itemproto) = 0;
    virtual void onExpItemdelete(const ItemVo& item) = 0;
    virtual void onExpAdd(int64_t addexp) = 0;
};

// "HeroExpSwapTipWnd".
class ExpSwapTipCalls {
public:
    virtual ~ExpSwapTipCalls() = default;
    virtual void setRushResult(const std::shared_ptr<const qz_net::exp_rush_result_s2c>& result) = 0;
};

// `make` answers any name `byName` does not hold: the hero window feature refuses it
// (`refuseRoleWindow`), a test may stand a window of its own in.
// Filled by hero_window.
struct RoleWindowFactories {
    using Maker = std::function<RoleWindow*(engine::GameObject& go)>;
    std::map<std::string, Maker, std::less<>> byName;
    Hook<RoleWindow*(std::string_view wndName, engine::GameObject& go)> make;
};

// A name no window class is installed for: logged, and no window, so nothing opens.
RoleWindow* refuseRoleWindow(std::string_view wndName, engine::GameObject& layout);

} // namespace kt
