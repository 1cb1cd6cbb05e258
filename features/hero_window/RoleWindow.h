#pragma once
// The base of the windows the hero window's coordinator opens: the notices the coordinator passes
// to whichever of them is open, and their typed open data. Each window class installs its maker
// under its name at set-up (`RoleWindowFactories`); until one does, the base stands in, keeps
// what it was opened with and shows nothing.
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

    // Open data, one entry point per window name; a window takes what its name carries.
    virtual void setRoleWndData(const RoleWndOpenData& /*data*/) {}
    virtual void setEquipSelectData(const EquipSelectOpenData& /*data*/) {}
    virtual void setPointResetHero(int64_t /*heroId*/) {}
    virtual void setHeroData(const World::BaseDataPtr& /*herodata*/) {}
    virtual void setRushResult(const std::shared_ptr<const qz_net::exp_rush_result_s2c>& /*result*/) {}

    // The hero window.
    virtual bool getIsOnlyShow() const { return false; }
    virtual bool getIsShowSelf() const { return true; }
    // The hero the window shows (its equipment slot cells read it); none before one is chosen.
    virtual World::BaseDataPtr getSelectRoleData() const { return nullptr; }
    virtual void setChangeEquip(bool /*ischange*/) {}
    virtual void playWin() {}
    virtual void updateTipVisible(RoleDefine::RoleTipUpdateType /*type*/, bool /*isall*/) {}
    virtual void updateHeroPoint(int64_t /*heroId*/, const std::vector<int32_t>& /*type*/,
                                 const std::vector<qz_net::kvobject>* /*attrs*/) {}
    virtual void updateLeftPoint(int64_t /*heroId*/, int32_t /*type*/) {}
    virtual void updateFieldInfo(const qz_net::field& /*field*/, const std::vector<qz_net::kvobject>* /*changeattr*/) {}
    virtual void updateEquipWnd(const std::vector<int32_t>& /*slot*/,
                                const std::vector<qz_net::kvobject>& /*changeAttrs*/) {}
    virtual void updateEquipEnchant() {}
    virtual void updateEquipEnhance() {}
    virtual void updateTreasureEnhance() {}
    virtual void updateSoulEnhance() {}
    virtual void updateOnRoleAttrChange(int64_t /*roleId*/, int32_t /*key*/, const World::AttrValue& /*value*/,
                                        const World::AttrValue& /*old*/) {}
    // The hero window's tab frame.
    virtual void onDisCountTagChange() {}

    // The experience windows.
    virtual void onExpItemCountChange(int32_t /*itemproto*/) {}
    virtual void onExpItemdelete(const ItemVo& /*item*/) {}
    virtual void onExpRushSuccess() {}
    virtual void onExpAdd(int64_t /*addexp*/) {}
    virtual void onCrit(const qz_net::exp_rush_cri_result_s2c& /*gg*/) {}
    virtual void updateIsInAct() {}
    virtual void undateAttr(int64_t /*heroId*/, int32_t /*key*/, const World::AttrValue& /*value*/,
                            const World::AttrValue& /*old*/) {}
};

struct RoleWindowFactories {
    using Maker = std::function<RoleWindow*(engine::GameObject& go)>;
    std::map<std::string, Maker, std::less<>> byName;
    std::function<RoleWindow*(std::string_view wndName, engine::GameObject& go)> make;
};

} // namespace kt
