#pragma once
// The hero window family's coordinator: opens and closes its ten windows by name and keeps each
// open one; numbers the equipment, treasure and soul slots by line-up position; answers the red
// dots of the main screen's hero button; passes the results other features get from the server on
// to whichever of its windows is open; and owns the hero order.
#include "core/BaseManager.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "features/hero_window/RoleWindow.h"
#include "features/heroes/ReturnPointWnd.h"

#include <cstdint>
#include <vector>

namespace qz_net {
struct soul_one_key_wear_success_s2c;
struct treasure_one_key_wear_success_s2c;
} // namespace qz_net

namespace kt {

class RoleManager : public BaseManager<RoleManager> {
public:
    using RoleEquipType = RoleDefine::RoleEquipType;
    using TipType = RoleDefine::RoleTipUpdateType;

    RoleManager();

    static int32_t getStartSlotByField(int32_t fieldnum, RoleEquipType equiptype);
    static int32_t getFieldNumByslot(int32_t slot);

    bool getIsSelf() const;
    bool getIsOnlyShow() const;
    void setChangeEquip(bool ischange);
    void playWin();

    // Red dots, over the line-up's heroes.
    bool getIshavepoint() const;
    bool getIsHaveBatterEquip() const;
    bool getIsHaveBatterTreasure() const;
    bool getIsHaveBatterSoul() const;
    bool getIsHaveNeedTipEquip() const;
    bool getTipVisible() const;
    void updateTipVisible(TipType type);

    // The hero order: negative when data1 goes first; the same record, or records with equal
    // ids, compare equal.
    static int32_t CompareFunc(const World::BaseData* data1, const World::BaseData* data2);

    // Relays to the open windows.
    void updateHeroPoint(int64_t heroId, const std::vector<int32_t>& type, const std::vector<qz_net::kvobject>* attrs);
    void updateHeroLeftPoint(int64_t heroId, int32_t type);
    void updateFieldInfo(const qz_net::field& field, const std::vector<qz_net::kvobject>* changeattr);
    void updateEquipWnd(const std::vector<int32_t>& slot, const std::vector<qz_net::kvobject>& change_attrs);
    void onEquipEnchantUpdate();
    void onEquipEnhanceSuccess();
    void onTreasuerEnhanceSuccess();
    void onSoulEnhanceSuccess(int32_t addlevel);
    void updateOnRoleAttrChange(int64_t roleId, int32_t attrkey, const World::AttrValue& attrvalue,
                                const World::AttrValue& oldvalue);
    void onExpItemUpdateChange(int32_t itemproto);
    void onExpItemdelete(const ItemVo& item);
    void onExpRushSuccess();
    void onExpAdd(int64_t addexp);
    void onDisCountTagChange();
    void onExpRushCri(const qz_net::exp_rush_cri_result_s2c& gg);
    void onExpRushCriActChange();

    engine::Ref<RoleWindow> m_wnd;
    engine::Ref<RoleWindow> m_roleinfownd;
    engine::Ref<RoleWindow> m_rilereswnd;
    engine::Ref<RoleWindow> m_roleselectwnd;
    engine::Ref<RoleWindow> m_equipselectwnd;
    engine::Ref<RoleWindow> m_pointresetwnd;
    engine::Ref<RoleWindow> m_expswapwnd;
    engine::Ref<RoleWindow> m_expswaptipwnd;
    engine::Ref<RoleWindow> m_expItemwnd;
    engine::Ref<ReturnPointWnd> m_returnpointwnd;

private:
    // The first line-up hero the test holds for.
    static bool anyFieldHero(const std::function<bool(int64_t heroId)>& test);

    engine::Connections m_subs;
};

// Registers the ten windows with the window manager (each start's window manager).
void registerRoleWindows();
// The coordinator's answers to the features below it (the hero and item notices); installed
// once at set-up. With them the set-up (HeroWindowSetup.cpp) installs the window classes and tab
// panels of the feature's folders, which this folder does not see.
void installHeroWindowServices();

// The answers to the treasure and soul tabs' one-step wear: they redraw the changed slots of the
// open hero window and its red dots. The coordinator listens to both and keeps the connections.
void recv_treasure_one_key_wear_success_s2c(const qz_net::treasure_one_key_wear_success_s2c& msg);
void recv_soul_one_key_wear_success_s2c(const qz_net::soul_one_key_wear_success_s2c& msg);
void listenOneKeyWearAnswers(RoleManager* owner, engine::Connections& into);

} // namespace kt
