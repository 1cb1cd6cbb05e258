/*
 * Builds the icon shop by hand: on waking, the window sorts the offered table rows into free and
 * paid, places one cell for each in rows of four, and sizes the scroll area from the two section
 * heights. Each cell draws itself from its icon id, the icon table, the bought list and the
 * player's icon attribute, and passes taps to BuyIconManager. Later changes redraw only the cells
 * concerned: a purchase refreshes the price part, and a change of the icon attribute refreshes the
 * current mark. The attribute listener lives from _Awake to _OnDestroy.
 */
#include "features/lord/BuyIconWnd.h"

#include "defs/AttrKeyDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/RoleUtil.h"
#include "defs/SoundDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "features/items/ItemTipWidgets.h"
#include "features/lord/BuyIconManager.h"
#include "features/lord/LordUtil.h"
#include "features/player/MainCharManager.h"
#include "tables/RowIds.h"
#include "tables/RowLookup.h"
#include "tables/growth_misc.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/text/ResourceTip.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"

namespace kt {

using engine::GameObject;
namespace eui = engine::ui;
using A = AttrKeyDefine;

namespace {

constexpr int32_t PER_LINE = 4;
constexpr int32_t SECTION_EXTRA = 56;

// Rounds up to whole rows: 0 icons give 0, 4 give 1 and 5 give 2.
int32_t lines(size_t n) {
    return static_cast<int32_t>((n + PER_LINE - 1) / PER_LINE);
}

} // namespace

// ---------------------------------------------------------------- cell

void BuyIconCell::_Awake() {
    GameObject* go = gameObject();
    m_iconSp = lord::at<eui::UISprite>(go, "iconbgsp/iconSp");
    m_current = go->findChild("currenticon");
    // The portrait tab's cells list free icons only and carry no price node.
    if (m_showPrice) {
        m_buyNode = go->findChild("buynode");
        m_costSp = lord::at<eui::UISprite>(go, "buynode/costSp");
        m_costLb = lord::at<eui::UILabel>(go, "buynode/costLb");
    }
    // A drag that starts on the picture scrolls the list; a tap chooses the icon.
    widget::onRowClick(m_iconSp ? m_iconSp->gameObject() : go, this, [](BuyIconCell& s) {
        // Id 0 means the cell has no icon, so the tap is dropped.
        if (s.m_iconId != 0) {
            Global::use<BuyIconManager>().onChooseIcon(s.m_iconId);
        }
    });
    // The icon id may arrive before or after this method. Two flags record what has happened, and
    // whichever step comes second draws the cell, so updateUI never runs from here or from
    // setIconId with the widgets still unbound.
    is_init = true;
    if (is_havedata) {
        updateUI();
    }
}

void BuyIconCell::SetData(const GridData& data) {
    // Data that holds no number becomes id 0, which is drawn without a current mark and ignores
    // taps.
    setIconId(static_cast<int32_t>(data.asNumber().value_or(0)));
}

void BuyIconCell::setIconId(int32_t iconId) {
    m_iconId = iconId;
    is_havedata = true;
    if (is_init) {
        updateUI();
    }
}

void BuyIconCell::updateUI() {
    if (m_iconSp) {
        RoleUtil::setRoleIconSp(m_iconSp.get(), m_iconId);
    }
    updateIsCurrent();
    const auto* row = Proto::findRow<Proto::icon_proto>(m_iconId, Proto::mayLack);
    const bool paid = row && row->is_charge == 1;
    // The node is switched both ways because a cell can be given another id later, and a free icon
    // must not keep the price of a paid one.
    widget::show(m_buyNode.get(), m_showPrice && paid);
    if (m_showPrice && paid) {
        updateIsBougut();
    }
}

void BuyIconCell::updateIsCurrent() {
    // The test for 0 keeps an empty cell unmarked even when the player's attribute is 0 as well.
    widget::show(m_current.get(),
                 m_iconId != 0 && m_iconId == Global::use<MainCharManager>().getAttrValueInt32(A::ATTR_ICON));
}

void BuyIconCell::updateIsBougut() {
    const auto* row = Proto::findRow<Proto::icon_proto>(m_iconId, Proto::mayLack);
    auto setX = [](eui::UILabel* l, float x) {
        if (l) {
            auto p = l->gameObject()->transform()->localPosition();
            p.x = x;
            l->gameObject()->transform()->setLocalPosition(p);
        }
    };
    // The two states undo each other's changes: sprite visibility, text, colour and x position are
    // set in both branches, so the method can be called again at any time. The bought text has no
    // coin beside it and starts further left, at -33 instead of -10.
    if (Global::use<BuyIconManager>().getIconIsBought(m_iconId)) {
        widget::show(m_costSp, false);
        lord::setLan(m_costLb.get(), "BUY_ICON_LANUGAGE_BOUGHT_STR");
        if (m_costLb) {
            m_costLb->setColor(engine::Color(125 / 255.0f, 1.0f, 29 / 255.0f, 1));
        }
        setX(m_costLb.get(), -33);
        return;
    }
    widget::show(m_costSp, true);
    widget::setSprite(m_costSp.get(), ResourceTypeDefine::getRespath(ResourceTypeDefine::GOLD));
    if (m_costSp) {
        // Reusing an existing component keeps repeated redraws from stacking up tip handlers on
        // the sprite.
        m_costSp->gameObject()->GetOrAddComponent<BaseResTips>()->setProtoId(ResourceTypeDefine::GOLD,
                                                                             ITEM_TIP_OFFSET_Y, true);
    }
    widget::setText(m_costLb.get(), std::to_string(row ? row->price : 0));
    if (m_costLb) {
        m_costLb->setColor(engine::Color(239 / 255.0f, 218 / 255.0f, 172 / 255.0f, 1));
    }
    setX(m_costLb.get(), -10);
}

// ---------------------------------------------------------------- window

int32_t BuyIconWnd::freeHeight(size_t n) {
    // Five free icons take two rows: 120 * 2 + 56 = 296. With none, the 56 units remain, since the
    // free section is not hidden.
    return freecellheight * lines(n) + SECTION_EXTRA;
}

int32_t BuyIconWnd::paidHeight(size_t m) {
    // One row more than the icons fill is counted, so five paid icons give 170 * (2 + 1) + 56 =
    // 566. An empty section takes no height because _Awake hides it.
    return m == 0 ? 0 : costcellheight * (lines(m) + 1) + SECTION_EXTRA;
}

void BuyIconWnd::_Awake() {
    GameObject* go = gameObject();
    closeOnRelease(go->findChild("node/toppanel/closebtn"), WndNameDefine::BUYICON_WND_NAME, CloseSound::None);
    lord::setLan(lord::at<eui::UILabel>(go, "node/toppanel/titlesp/titleLb"), "BUY_ICON_LANUGAGE_TITLE_STR");
    GameObject* freeNode = go->findChild("node/contentview/content/freenode");
    GameObject* costNode = go->findChild("node/contentview/content/costnode");
    lord::setLan(lord::at<eui::UILabel>(freeNode, "titleLb"), "BUY_ICON_LANUGAGE_FREE_ICON_STR");
    lord::setLan(lord::at<eui::UILabel>(costNode, "titleLb"), "BUY_ICON_LANUGAGE_FREE_COST_STR");
    GameObject* tpl = go->findChild("iconcell");
    widget::show(tpl, false);

    auto& mc = Global::use<MainCharManager>();
    // The listener is bound to this window and must be removed in _OnDestroy with the same
    // attribute and method.
    mc.registerPropertyFunc(A::ATTR_ICON, World::AttrListener::of(this, &BuyIconWnd::iconChange));
    m_currenticonId = mc.getAttrValueInt32(A::ATTR_ICON);
    const int32_t gender = mc.getAttrValueInt32(A::ATTR_GENDER);
    std::vector<int32_t> freeIcons;
    std::vector<int32_t> paidIcons;
    for (const auto& row : Proto::icon_proto::Instance().table()) {
        if (!BuyIconManager::isOffered(row, gender)) {
            continue;
        }
        // Rows whose id gives no decimal number are left out of both sections.
        if (const auto id = Proto::decimalRowId<Proto::icon_proto>(row.id)) {
            (row.is_charge == 0 ? freeIcons : paidIcons).push_back(*id);
        }
    }
    // Cells fill from left to right, then downwards. Index 5 falls in column 1 of row 1, so a free
    // cell there sits at x = 135, y = -120; a paid one sits at y = -170.
    auto place = [this, tpl](GameObject* parent, int32_t id, size_t i, int32_t lineHeight) {
        GameObject* cellGo = tpl ? engine::Instantiate(tpl, parent) : GameObject::Create("iconcell", parent);
        cellGo->SetActive(true);
        cellGo->transform()->setLocalScale(engine::Vector3::one());
        cellGo->transform()->setLocalPosition({static_cast<float>(cellwidth * static_cast<int32_t>(i % PER_LINE)),
                                               static_cast<float>(-lineHeight * static_cast<int32_t>(i / PER_LINE)),
                                               0.0f});
        auto* cell = cellGo->AddComponent<BuyIconCell>();
        cell->setIconId(id);
        m_iconcells.emplace_back(cell);
    };
    GameObject* freeParent = freeNode ? freeNode->findChild("freecontent") : nullptr;
    for (size_t i = 0; i < freeIcons.size(); ++i) {
        place(freeParent, freeIcons[i], i, freecellheight);
    }
    const int32_t freeH = freeHeight(freeIcons.size());
    const int32_t paidH = paidHeight(paidIcons.size());
    widget::show(costNode, !paidIcons.empty());
    if (!paidIcons.empty() && costNode && freeNode) {
        auto p = costNode->transform()->localPosition();
        // The paid section starts one free-section height below the free one, so with five free
        // icons it is 296 units lower.
        p.y = freeNode->transform()->localPosition().y - static_cast<float>(freeH);
        costNode->transform()->setLocalPosition(p);
        GameObject* paidParent = costNode->findChild("costcontent");
        for (size_t j = 0; j < paidIcons.size(); ++j) {
            place(paidParent, paidIcons[j], j, costcellheight);
        }
    }
    // The grid only scrolls the two sections; their cells are placed above, not made by it.
    if (GameObject* content = go->findChild("node/contentview/content")) {
        auto* grid = content->GetOrAddComponent<QVGridList>();
        setUpGrid(*grid, {.direction = QVGridList::ScrollDirection::VERTICAL,
                          .colNum = 1,
                          .rowNum = 1,
                          .startX = 0,
                          .startY = 0,
                          .changePageDis = 100,
                          .irregularity = true});
        grid->init();
        // The scroll height must cover both sections: five free and five paid icons give 296 + 566
        // = 862.
        grid->setContainerSize(600, freeH + paidH);
        m_grid = grid;
    }
    BaseWnd::_Awake();
}

void BuyIconWnd::_OnDestroy() {
    lord::unregisterPlayerAttr(A::ATTR_ICON, World::AttrListener::of(this, &BuyIconWnd::iconChange));
    BaseWnd::_OnDestroy();
}

void BuyIconWnd::onBuySuccess(int32_t iconId) {
    for (auto& c : m_iconcells) {
        // Only the price part changes with a purchase; picture and current mark stay as drawn.
        if (c && c->getIconId() == iconId) {
            c->updateIsBougut();
        }
    }
}

void BuyIconWnd::iconChange(int32_t, const World::AttrValue&, const World::AttrValue& n) {
    int32_t now = 0;
    try {
        now = n.toInt32();
    } catch (const std::exception&) {
        // A value that can't be read as a number leaves the marks and the remembered id as they
        // were.
        return;
    }
    for (auto& c : m_iconcells) {
        // The new value only picks which cells to redraw, the one losing the mark and the one
        // gaining it. The mark itself comes from the player's attribute, which updateIsCurrent
        // reads again.
        if (c && (c->getIconId() == m_currenticonId || c->getIconId() == now)) {
            c->updateIsCurrent();
        }
    }
    // Stored after the loop, which still needs the old id to clear its mark.
    m_currenticonId = now;
}

} // namespace kt
