#pragma once
// A stand-in for the hero window in tests of the panels, cells and coordinator around it: it
// answers what they read of it from its fields and writes down, by name, every notice it is passed.
#include "features/hero_window/RoleWindow.h"

#include <string>
#include <vector>

namespace kt::testing {

class HeroWindowStandIn : public RoleWindow, public HeroWindowCalls {
public:
    bool onlyShow = false;
    bool self = true;
    World::BaseDataPtr hero;
    // Times it was told that the kit changed.
    int changes = 0;
    // The notices, by member name, in order.
    std::vector<std::string> told;
    // The slots of every equipment change.
    std::vector<std::vector<int32_t>> changed;

    bool getIsOnlyShow() const override { return onlyShow; }
    bool getIsShowSelf() const override { return self; }
    World::BaseDataPtr getSelectRoleData() const override { return hero; }
    void setChangeEquip(bool ischange) override { changes += ischange ? 1 : 0; }

    void setRoleWndData(const RoleWndOpenData&) override { told.push_back("setRoleWndData"); }
    void playWin() override { told.push_back("playWin"); }
    void updateTipVisible(RoleDefine::RoleTipUpdateType, bool) override { told.push_back("updateTipVisible"); }
    void updateHeroPoint(int64_t, const std::vector<int32_t>&, const std::vector<qz_net::kvobject>*) override {
        told.push_back("updateHeroPoint");
    }
    void updateLeftPoint(int64_t, int32_t) override { told.push_back("updateLeftPoint"); }
    void updateFieldInfo(const qz_net::field&, const std::vector<qz_net::kvobject>*) override {
        told.push_back("updateFieldInfo");
    }
    void updateEquipWnd(const std::vector<int32_t>& slots, const std::vector<qz_net::kvobject>&) override {
        told.push_back("updateEquipWnd");
        changed.push_back(slots);
    }
    void updateEquipEnchant() override { told.push_back("updateEquipEnchant"); }
    void updateEquipEnhance() override { told.push_back("updateEquipEnhance"); }
    void updateTreasureEnhance() override { told.push_back("updateTreasureEnhance"); }
    void updateSoulEnhance() override { told.push_back("updateSoulEnhance"); }
    void updateOnRoleAttrChange(int64_t, int32_t, const World::AttrValue&, const World::AttrValue&) override {
        told.push_back("updateOnRoleAttrChange");
    }
    void onExpItemCountChange(int32_t) override { told.push_back("onExpItemCountChange"); }
    void onExpRushSuccess() override { told.push_back("onExpRushSuccess"); }
    void onDisCountTagChange() override { told.push_back("onDisCountTagChange"); }
};

} // namespace kt::testing
