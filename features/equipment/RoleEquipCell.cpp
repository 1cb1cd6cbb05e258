#include "features/equipment/RoleEquipCell.h"

#include "features/equipment/EquipCommon.h"
#include "features/hero_window/RoleManager.h"
#include "features/heroes/HeroOrder.h"
#include "features/items/ItemManager.h"
#include "features/items/ItemPopupSupport.h"
#include "features/items/ItemServices.h"
#include "features/items/ItemUtil.h"
#include "features/items/inspection/CheckOtherManager.h"

#include "defs/AttrKeyDefine.h"
#include "defs/EffectDefine.h"
#include "defs/EquipDefine.h"
#include "defs/ItemAttrKey.h"
#include "defs/ItemDefine.h"
#include "defs/SoundDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "tables/RowLookup.h"
#include "tables/servant_hero.h"
#include "ui/effects/UIEffect.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/text/QVSpriteAnimation.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"

#include <algorithm>

namespace kt {

using K = ItemAttrKey;
using A = AttrKeyDefine;
using engine::GameObject;

namespace {

std::string defaultPicture(int32_t place) {
    switch (place) {
    case 1:
        return "zb_moren_zhuwuqi";
    case 3:
        return "zb_moren_yifu";
    case 4:
        return "zb_moren_maozi";
    case 5:
        return "zb_moren_jiezhi";
    case 6:
        return "zb_moren_xianglian";
    default:
        return "zb_moren_fuwuqi";
    }
}

// The button on `go`: enabled or not, and (when given) its normal sprite.
void setButton(GameObject* go, bool enabled, const std::string* normal) {
    if (auto* btn = go ? go->GetComponent<engine::ui::UIButton>() : nullptr) {
        btn->setIsEnabled(enabled);
        if (normal) {
            btn->setNormalSprite(*normal);
        }
    }
}

void setNormalSprite(GameObject* go, const std::string& normal) {
    if (auto* btn = go ? go->GetComponent<engine::ui::UIButton>() : nullptr) {
        btn->setNormalSprite(normal);
    }
}

GameObject* goOf(const engine::Ref<engine::ui::UILabel>& l) {
    return l ? l->gameObject() : nullptr;
}
GameObject* goOf(const engine::Ref<engine::ui::UISprite>& s) {
    return s ? s->gameObject() : nullptr;
}

} // namespace

// ---------------------------------------------------------------- drawing

void RoleEquipSlotCell::findChildren() {
    GameObject* root = gameObject();
    m_tipsp = root->findChild("tipsp");
    m_specialtipsp = hasSpecialTip() ? root->findChild("specialtipsp") : nullptr;
    m_bgGo = root->findChild("iconBgSp");
    m_bgSp = UIUtils::componentAt<engine::ui::UISprite>(root, "iconBgSp");
    m_levelLb = widget::labelAt(root, levelPath());
    if (const std::string_view path = emptyPicturePath(); !path.empty()) {
        m_upequipsp = root->findChild(path);
    }
    m_iconGo = root->findChild("iconSp");
    m_iconSp = UIUtils::componentAt<engine::ui::UISprite>(root, "iconSp");
    m_addSp = root->findChild("addSp");
    m_effectGo = root->findChild("effect");
    if (hasEnchant()) {
        m_enchantSp = UIUtils::componentAt<engine::ui::UISprite>(root, "enchantSp");
    }
    widget::onClick(m_addSp.get(), this, [](RoleEquipSlotCell& c) { c.onEquip(); });
    widget::onClick(m_iconGo.get(), this, [](RoleEquipSlotCell& c) { c.onShowInfo(); });
    widget::onClick(m_bgGo.get(), this, [](RoleEquipSlotCell& c) { c.onClickBg(); });
    is_init = true;
}

void RoleEquipSlotCell::giveSlot(int32_t slot, int32_t equipslot, RoleEquipType equiptype, bool isInit) {
    m_slot = slot;
    m_equipslot = equipslot;
    m_equiptype = equiptype;
    is_havedata = true;
    if (is_init) {
        updateUI(isInit);
    }
}

int32_t RoleEquipSlotCell::candidateResult(const World::BaseData& hero) const {
    // Another player's heroes never offer candidates.
    if (!isSelf()) {
        return DONNOTHAVEQUIP;
    }
    const ItemList found = candidates(hero);
    if (found.empty()) {
        return DONNOTHAVEQUIP;
    }
    const bool inBag = std::any_of(found.begin(), found.end(), [](const ItemVoPtr& it) {
        return it && !ItemUtil::getIsEquipedBySlot(it->int32Or(K::ITEM_ATTR_SLOT));
    });
    return inBag ? HAVEEQUIP : HAVEBUTEQUIPED;
}

void RoleEquipSlotCell::updateUI(bool isInit) {
    if (m_slot == 0) {
        m_data = nullptr;
        setState(State::NOEquip, false);
        return;
    }
    m_data = isSelf() ? Global::use<ItemManager>().getItemDataBySlot(m_slot)
                      : Global::use<CheckOtherManager>().getItemVoBySlot(m_slot);
    if (m_data) {
        setState(State::HasEquip, isInit);
        return;
    }
    m_lastEquipId = 0;
    const World::BaseDataPtr hero = selectedRole();
    const int32_t found = hero ? candidateResult(*hero) : DONNOTHAVEQUIP;
    if (found != DONNOTHAVEQUIP && !Global::use<RoleManager>().getIsOnlyShow()) {
        setState(State::HasCanEquip, found == HAVEEQUIP);
    } else {
        setState(State::NOEquip, false);
    }
}

void RoleEquipSlotCell::setState(State s, bool flag) {
    const bool filled = s == State::HasEquip;
    widget::show(m_iconGo.get(), filled);
    widget::show(goOf(m_levelLb), filled);
    widget::show(goOf(m_enchantSp), filled);
    widget::show(m_upequipsp.get(), !filled);
    widget::show(m_addSp.get(), s == State::HasCanEquip);
    if (s == State::HasEquip) {
        setButton(m_bgGo.get(), false, nullptr);
        drawItem(flag);
        return;
    }
    if (drawsFrame()) {
        widget::setSprite(m_bgSp.get(), NORMALPATH);
    }
    if (s == State::NOEquip && setsEmptyPicture()) {
        widget::setSprite(m_upequipsp ? m_upequipsp->GetComponent<engine::ui::UISprite>() : nullptr,
                          defaultPicture(m_equipslot));
    }
    const std::string normal = NORMALPATH;
    setButton(m_bgGo.get(), s == State::NOEquip, drawsFrame() ? &normal : nullptr);
    if (s == State::HasCanEquip) {
        ResetAddTween();
        setTip(flag);
    } else {
        m_lastEquipId = 0;
        setTip(false);
    }
}

void RoleEquipSlotCell::drawItem(bool isInit) {
    const ItemVo& item = *m_data;
    const int64_t id = item.int64Or(K::ITEM_ATTR_ID);
    if (id != m_lastEquipId) {
        tellNewItem();
        const int32_t proto = item.int32Or(K::ITEM_ATTR_PROTO);
        const std::string icon = ItemUtil::getIconPath(proto);
        widget::setSprite(m_iconSp.get(), icon);
        setNormalSprite(m_iconGo.get(), icon);
        if (hasEnchant()) {
            widget::setSprite(m_enchantSp.get(), ItemUtil::getEnchantStoneSpName(&item));
        }
        if (drawsFrame()) {
            ItemUtil::setItemBgSp(m_bgSp.get(), proto);
            setNormalSprite(m_bgGo.get(), m_bgSp ? m_bgSp->spriteName() : std::string());
        }
        m_lastEquipId = id;
        showLevel();
    }
    updateCellTips();
    if (!isInit) {
        widget::playSound(SoundDefine::EQUIP_ON);
        if (auto* fx = m_bgGo ? m_bgGo->GetComponent<UIEffect>() : nullptr) {
            fx->play();
        }
    }
}

void RoleEquipSlotCell::showLevel() {
    if (m_data) {
        widget::setText(m_levelLb.get(),
                        lan("Common_LevelSymbol_Str", {std::to_string(m_data->int32Or(K::ITEM_ATTR_ENHANCE))}));
    }
}

void RoleEquipSlotCell::ResetAddTween() {
    if (!m_addSp || !m_addSp->activeInHierarchy()) {
        return;
    }
    // One fade per add button, restarted so every cell's fade runs in step.
    std::vector<engine::ui::TweenAlpha*> old;
    m_addSp->GetComponents(old);
    for (auto* t : old) {
        engine::Object::DestroyImmediate(t);
    }
    // The new tween starts from its beginning and plays forward.
    if (auto* t = UIUtils::addAlphaTween(m_addSp.get(), 0, 0.0f, 1.0f, 1.0f, 0.0f)) {
        t->style = engine::ui::UITweener::Style::PingPong;
    }
}

// ---------------------------------------------------------------- tips and effects

void RoleEquipSlotCell::updateCellTips() {
    if (!is_init) {
        return;
    }
    const World::BaseDataPtr hero = selectedRole();
    const bool better = !isOnlyShow() && m_data && hero &&
                        ItemUtil::getIshaveBatterEquipItems(*m_data, hero->getValueInt64(A::ATTR_ID), m_equiptype);
    setTip(better);
}

void RoleEquipSlotCell::setTip(bool on) {
    if (storesTip()) {
        is_tipvisible = on;
    }
    widget::show(m_tipsp.get(), on);
    if (!hasSpecialTip()) {
        return;
    }
    std::string special;
    if (!isOnlyShow() && m_data) {
        if (ItemUtil::getEquipNeedEnahnceTip(*m_data)) {
            special = "zc_qianghua";
        } else if (!on && ItemUtil::getEquipGemStoneIsCanLevelUp(*m_data)) {
            special = "zc_baoshishengji";
        }
    }
    widget::show(m_specialtipsp.get(), !special.empty());
    if (!special.empty()) {
        equip::setSprite(m_specialtipsp.get(), special);
    }
}

void RoleEquipSlotCell::updateSuitEffect() {
    showSuitEffect(m_data && ItemUtil::getSuitIsUse(*m_data, isSelf()));
}

void RoleEquipSlotCell::showSuitEffect(bool on) {
    if (!m_effect && m_effectGo) {
        m_effect = m_effectGo->GetOrAddComponent<QVSpriteAnimation>();
    }
    if (!m_effect) {
        return;
    }
    if (on) {
        widget::show(m_effectGo.get(), true);
        UIUtils::setUIEffectShow(m_effect.get(), static_cast<int32_t>(EffectDefine::EffectUIEffectType::ICON), false);
        m_effect->ResetToBeginning();
        m_effect->Play();
    } else {
        m_effect->Pause();
        widget::show(m_effectGo.get(), false);
    }
}

// ---------------------------------------------------------------- presses

void RoleEquipSlotCell::openSelect() {
    Global::use<PopWindowManager>().open(WndNameDefine::SELECT_EQUIP_WND_NAME,
                                         {m_slot % 10, RoleManager::getFieldNumByslot(m_slot), selectKind()});
}

void RoleEquipSlotCell::onEquip() {
    const World::BaseDataPtr hero = selectedRole();
    if (m_slot == 0 || !hero ||
        !ItemHooks::callOr("line-up", &ItemServices::isInBattleRole, false, hero->getValueInt64(A::ATTR_ID))) {
        return;
    }
    openSelect();
}

void RoleEquipSlotCell::onClickBg() {
    if (Global::use<RoleManager>().getIsOnlyShow()) {
        return;
    }
    const World::BaseDataPtr hero = selectedRole();
    if (m_slot == 0 || !hero ||
        !ItemHooks::callOr("line-up", &ItemServices::isInBattleRole, false, hero->getValueInt64(A::ATTR_ID))) {
        Global::use<FlyWordManager>().showSystemTips(lan("ROLE_LANGUAGE_UNFIELD_CANNOT_EQUIP"));
        return;
    }
    openSelect();
}

void RoleEquipSlotCell::onShowInfo() {
    if (m_slot == 0 || !m_data) {
        return;
    }
    if (!isOnlyShow()) {
        auto data = std::make_shared<EquipInfoWndData>();
        data->initData(m_data, static_cast<int32_t>(ItemDefine::EquipInfoFromType::HERO),
                       static_cast<int32_t>(ItemDefine::EquipInfoTag::ENHANCE), false, nullptr);
        Global::use<PopWindowManager>().open(WndNameDefine::EQUIP_INFO_WND, {data});
        return;
    }
    const int32_t mode =
        isSelf() ? EquipDefine::MYEQUIP_TIPS_TYPE_FROM_ROLE : EquipDefine::MYEQUIP_TIPS_TYPE_FROM_OTHERROLE;
    Global::use<PopWindowManager>().open(WndNameDefine::UN_EQUIP_WND_NAME,
                                         {m_data->int32Or(K::ITEM_ATTR_PROTO), m_data, true, mode});
}

// ---------------------------------------------------------------- the hero window's cells

void RoleEquipCell::_Awake() {
    findChildren();
    if (m_effectGo) {
        m_effect = m_effectGo->GetOrAddComponent<QVSpriteAnimation>();
        m_effect->setFramesFix(false);
        widget::show(m_effectGo.get(), false);
    }
    if (is_havedata) {
        updateUI(true);
    }
}

void RoleEquipCell::setSoltId(int32_t slot, int32_t equipslot, RoleEquipType equiptype, bool isInit) {
    giveSlot(slot, equipslot, equiptype, isInit);
}

void RoleEquipCell::setSoltId(int32_t slot, int32_t equipslot, bool isInit) {
    giveSlot(slot, equipslot, m_equiptype, isInit);
}

void RoleEquipCell::onupdateEquipEnhance() {
    if (m_slot == 0 || !m_data || !p_parent) {
        return;
    }
    showLevel();
    updateCellTips();
}

void RoleEquipCell::onUpdateEquipEnchant() {
    widget::setSprite(m_enchantSp.get(), ItemUtil::getEnchantStoneSpName(m_data.get()));
}

HeroWindowView* RoleEquipCell::parentView() const {
    return dynamic_cast<HeroWindowView*>(p_parent.get());
}

World::BaseDataPtr RoleEquipCell::selectedRole() const {
    const HeroWindowView* view = parentView();
    return view ? view->getSelectRoleData() : nullptr;
}

bool RoleEquipCell::isSelf() const {
    const HeroWindowView* view = parentView();
    return !view || view->getIsShowSelf();
}

bool RoleEquipCell::isOnlyShow() const {
    const HeroWindowView* view = parentView();
    return view && view->getIsOnlyShow();
}

ItemList RoleEquipCell::candidates(const World::BaseData& hero) const {
    int32_t roleType = 2;
    if (roleAttr(hero, A::ATTR_HERO_TYPE) != 1) {
        const int64_t proto = roleAttr(hero, A::ATTR_PROTOID);
        const auto* row = Proto::findRow<Proto::servant_hero_proto>(proto, "the slot offers no candidates");
        if (!row) {
            return {};
        }
        roleType = row->attack_type;
    }
    return ItemUtil::bagByKeys(
        {{K::ITEM_ATTR_TYPE, 1}, {K::ITEM_ATTR_EQUIPSLOT, m_slot % 10}, {K::ITEM_ATTR_HEROTYPE, roleType}});
}

void RoleEquipCell::tellNewItem() {
    if (HeroWindowView* view = parentView()) {
        view->setChangeEquip(true);
    }
}

// ---------------------------------------------------------------- the panels' cells

void RolePanelEquipCell::setSoltId(int32_t slot, int32_t equipslot, bool isInit) {
    if (!is_init) {
        findChildren();
    }
    giveSlot(slot, equipslot, m_equiptype, isInit);
}

void RolePanelEquipCell::onupdateEquipEnhance() {
    if (m_slot == 0 || !m_data) {
        return;
    }
    showLevel();
}

void RolePanelEquipCell::onUpdateCellTips() {
    if (getIsReady()) {
        updateUI(true);
    }
}

bool RolePanelEquipCell::isSelf() const {
    return Global::use<RoleManager>().getIsSelf();
}

bool RolePanelEquipCell::isOnlyShow() const {
    return Global::use<RoleManager>().getIsOnlyShow();
}

ItemList RoleSoulEquipCell::candidates(const World::BaseData& hero) const {
    return ItemUtil::getAllCanEquipItemWithEquiped(hero.getValueInt64(A::ATTR_ID), m_slot);
}

void RoleSoulEquipCell::showSuitEffect(bool on) {
    auto* fx = m_bgGo ? m_bgGo->GetComponent<UIEffect>() : nullptr;
    if (!fx) {
        return;
    }
    if (on) {
        widget::show(fx->gameObject(), true);
        fx->play();
    } else {
        fx->playEnd();
    }
}

ItemList RoleTreasureEquipCell::candidates(const World::BaseData& hero) const {
    return ItemUtil::getAllCanEquipTreasureWithEquipedAtSlot(hero.getValueInt64(A::ATTR_ID), m_slot);
}

void RoleTreasureEquipCell::tellNewItem() {
    Global::use<RoleManager>().setChangeEquip(true);
}

} // namespace kt
