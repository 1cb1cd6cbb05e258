/*
 * Lets the player tick which kinds of a hero's points to reset, shows the price and sends the
 * request; it also fills the player's resource rows. The hero's id comes in first, then the layout
 * is wired once data is ready. Each toggle writes its flag and reprices, and the confirm button
 * turns the same two flags into a list of point types. The resource part is separate: one
 * table-driven function fills the rows, and the second window calls it on start.
 */
#include "features/hero_window/points/RolePointResetWnd.h"

#include "core/log/LoggerHelper.h"
#include "defs/WndNameDefine.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "features/heroes/HeroInfoManager.h"
#include "features/items/ItemPopupSupport.h"
#include "features/items/ItemTipWidgets.h"
#include "features/items/ItemUtil.h"
#include "features/player/MainCharManager.h"
#include "tables/FixedRows.h"
#include "tables/RowLookup.h"
#include "tables/quest_points.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/text/ResourceTip.h"
#include "ui/windows/CloseButton.h"

namespace kt {

using engine::GameObject;

namespace {

// Null when the settings row is missing, so the caller has to check before reading prices.
const Proto::points_common_protoItem* priceRow() {
    const auto* row = Proto::fixed_rows::POINTS_SETTINGS.find("the reset shows no price");
    return row;
}

} // namespace

// The id is stored before the wait, because pricing and sending both look the hero up by it.
void RolePointResetWnd::setData(int64_t roleId) {
    m_roleId = roleId;
    dataCame([this] { initUI(); });
}

void RolePointResetWnd::initUI() {
    GameObject* root = gameObject();
    GameObject* bode = root->findChild("bode");
    widget::setText(widget::labelAt(bode, "titleLb"), lan("ROLE_LANGUAGE_POINT_RESET_TITLE_STR"));
    widget::setText(widget::labelAt(bode, "sellstrLb"), lan("ROLE_LANGUAGE_POINT_CHOOSE_RESET_TYPE_STR"));
    widget::setText(widget::labelAt(bode, "attrToggle/Label"), lan("ROLE_LANGUAGE_POINT_RESET_ATTR_STR"));
    widget::setText(widget::labelAt(bode, "potentToggle/Label"), lan("ROLE_LANGUAGE_POINT_RESET_PROTENT_STR"));
    widget::setText(widget::labelAt(bode, "sureBtn/btnLb"), lan("Common_notice_text_0001"));
    widget::setText(widget::labelAt(bode, "coststrLb"), lan("Common_Cost_STR"));
    widget::setText(widget::labelAt(bode, "tipsLb"), lan("POINT_RESET_TIP_STR"));
    m_costLb = widget::labelAt(bode, "costLb");
    if (GameObject* sp = bode ? bode->findChild("costSp") : nullptr) {
        m_costSp = sp->GetOrAddComponent<engine::ui::UISprite>();
        m_costTip = sp->GetOrAddComponent<BaseResTips>();
    }
    for (auto [path, toggle, choice] : {std::tuple{"attrToggle", &m_attrToggle, &m_attrchoose},
                                        std::tuple{"potentToggle", &m_potentToggle, &m_potentchoose}}) {
        GameObject* go = bode ? bode->findChild(path) : nullptr;
        // Without its node a toggle is never wired, and its flag keeps the default false.
        if (!go) {
            continue;
        }
        auto* t = go->GetOrAddComponent<engine::ui::UIToggle>();
        t->instantTween = true;
        *toggle = t;
        // The handler holds its own reference and tests it, so a change signalled after the toggle
        // is gone reads nothing.
        engine::Ref<engine::ui::UIToggle> ref(t);
        // Points at the window's own flag, so the handler outlives the loop's variables but must
        // not outlive the window.
        bool* flag = choice;
        m_subs += t->onChange.connect(*this, [this, ref, flag] {
            if (ref) {
                *flag = ref->value();
                resetcost();
            }
        });
    }
    widget::onClick(bode ? bode->findChild("sureBtn") : nullptr, this, [](RolePointResetWnd& w) { w.onClickSell(); });
    closeOnRelease(bode ? bode->findChild("closeBtn") : nullptr, WndNameDefine::ROLE_POINT_RESET_WND_NAME,
                   CloseSound::Back);
}

// Adds a fixed price per ticked kind, however many points are distributed, and counts a kind only
// if the hero has points of it. With prices of 100 and 50, both ticked and only potential
// distributed, the label reads 50. Without a price row the label keeps its former text.
void RolePointResetWnd::resetcost() {
    const auto* row = priceRow();
    if (!row) {
        return;
    }
    HeroInfoManager& heroes = Global::use<HeroInfoManager>();
    const int64_t attr = m_attrchoose && heroes.getIshavePointByType(m_roleId, ATTR_POINT) ? row->reset_attr_value : 0;
    const int64_t potent =
        m_potentchoose && heroes.getIshavePointByType(m_roleId, POTENTIAL_POINT) ? row->reset_potential_value : 0;
    widget::setText(m_costLb.get(), std::to_string(attr + potent));
    if (m_costTip) {
        m_costTip->setProtoId(row->reset_attr_res, ITEM_TIP_OFFSET_Y, true);
    }
}

void RolePointResetWnd::onClickSell() {
    std::vector<uint8_t> types;
    if (m_attrchoose) {
        types.push_back(ATTR_POINT);
    }
    if (m_potentchoose) {
        types.push_back(POTENTIAL_POINT);
    }
    // Nothing ticked: the tip repeats the window's own prompt to choose a kind, and nothing is
    // sent.
    if (types.empty()) {
        Global::use<FlyWordManager>().showSystemTips(lan("ROLE_LANGUAGE_POINT_CHOOSE_RESET_TYPE_STR"));
        return;
    }
    HeroInfoManager& heroes = Global::use<HeroInfoManager>();
    // This check covers a single choice; two ticked kinds go out together in one request without
    // it.
    if (types.size() == 1 && !heroes.getIshavePointByType(m_roleId, types.front())) {
        Global::use<FlyWordManager>().showSystemTips(lan(types.front() == ATTR_POINT
                                                             ? "ROLE_LANGUAGE_POINT_NORESETATTRPOINT_STR"
                                                             : "ROLE_LANGUAGE_POINT_NORESETPROPOINT_STR"));
        return;
    }
    heroes.send_point_reset_c2s(m_roleId, types);
}

// The root must not be null. Each table row gives the item type for caption and tip, and the
// player attribute for the amount: type 6 reads attribute 3009 into "middle/phyLb".
void fillRoleResources(GameObject* root, bool withContribution) {
    struct Res {
        int32_t type;
        const char* caption;
        const char* icon; // none: no icon
        int32_t attr;
        const char* value;
    };
    static constexpr Res RES[] = {
        {6, "middle/phystrLb", "middle/physp", 3009, "middle/phyLb"},
        {7, "middle/stonestrLb", "middle/stonesp", 3011, "middle/stoneLb"},
        {5, "middle/creditstrLb", "middle/creditsp", 3007, "middle/creditLb"},
        {8, "middle/honourstrLb", "middle/honoursp", 3013, "middle/honourLb"},
        {12, "middle/legendstrLb", "middle/legendsp", 3023, "middle/legeneLb"},
        {10, "middle/contristrLb", nullptr, 3019, "middle/contriLb"},
    };
    const World::BaseDataPtr& me = Global::use<MainCharManager>().getMainCharData();
    for (const Res& r : RES) {
        // A null icon also marks the contribution row, so another row added without an icon would
        // be hidden by the same flag.
        if (!r.icon && !withContribution) {
            continue;
        }
        widget::setText(widget::labelAt(root, r.caption),
                        ItemUtil::getItemName(r.type) + lan("Common_ChineseMaohao_STR"));
        if (r.icon) {
            if (GameObject* icon = root->findChild(r.icon)) {
                icon->GetOrAddComponent<BaseResTips>()->setProtoId(r.type, ITEM_TIP_OFFSET_Y, true);
            }
        }
        // Stays 0 when there is no player data or the attribute cannot be converted. Catching
        // inside the loop lets the remaining rows still fill.
        int64_t value = 0;
        try {
            value = me ? me->getValueInt64(r.attr) : 0;
        } catch (const World::ConvertError& e) {
            LoggerHelper::ErrorF("{}: attribute {} is not a number: {}", root->name(), r.attr, e.what());
        }
        widget::setText(widget::labelAt(root, r.value), std::to_string(value));
    }
}

void RoleResInfoWnd::_Start() {
    RoleWindow::_Start();
    GameObject* root = gameObject();
    // True includes the contribution row, which has a caption and an amount but no icon tip.
    fillRoleResources(root, true);
    widget::setText(widget::labelAt(root, "titleLb"), lan("ROLEINFO_LANGUAGE_TITLE_STR"));
    widget::setText(widget::labelAt(root, "middle/phytipLb"), lan("ROLE_LANGUAGE_INFO_PHY_RECOVER_STR"));
    closeOnRelease(root->findChild("closebtn"), WndNameDefine::ROLE_RESINFO_WND_NAME, CloseSound::Back);
}

} // namespace kt
