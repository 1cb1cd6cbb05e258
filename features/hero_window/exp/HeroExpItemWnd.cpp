/*
 * Spends experience items on one hero and animates what comes back. setData stores the hero,
 * builds the layout once and fills the strip with item_exp_proto row ids, from which each cell
 * looks up its item and counts the bag. A tap runs from the cell's onSelectExp through
 * recordFlycell to useItems, which just sends a request. The results arrive separately through
 * undateAttr, onExpAdd and the item count calls, and these do nothing until setData has prepared
 * the window. The tapped icon waits in m_goingflycell until the experience changes, and m_snapshot
 * remembers where the bar last stood.
 */
#include "features/hero_window/exp/HeroExpItemWnd.h"

#include "core/Services.h"
#include "core/lang/GameLanguageManager.h"
#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/ItemAttrKey.h"
#include "defs/WndNameDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "features/guide/GuideManager.h"
#include "features/hero_window/exp/HeroExpShow.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemManager.h"
#include "features/items/ItemPopupSupport.h"
#include "tables/RowIds.h"
#include "tables/RowLookup.h"
#include "tables/item.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/widgets/QVBar.h"
#include "ui/windows/CloseButton.h"
#include "world/data/AttrValue.h"

namespace kt {

using namespace item_popup;
using engine::GameObject;
using engine::Vector3;
using Method = engine::ui::UITweener::Method;

namespace {

// item_exp_proto keys its rows by decimal text; anything else is a broken row, skipped.
std::optional<int32_t> expRowId(std::string_view id) {
    return Proto::decimalRowId<Proto::item_exp_proto>(id);
}

// Reached when a tapped item's experience arrives and again when the window closes; both steps
// move the tutorial on.
void nextGuide() {
    Global::use<GuideManager>().execuitNextGuide();
}

} // namespace

// ---------------------------------------------------------------- cell

void RoleLevelUpCell::initItemGo(GameObject* itemcellGo, HeroExpItemWnd* parent) {
    // May run before or after SetData. is_init and is_havedata record which half is done, and
    // whichever call comes second fills the icon. Without the position or the template is_init
    // stays false, so SetData keeps its data but draws nothing.
    p_parent = parent;
    m_countLb = widget::labelAt(gameObject(), "countLb");
    GameObject* at = gameObject()->findChild("itempos");
    if (!at || !itemcellGo) {
        LoggerHelper::Error("RoleExpItemWnd: a cell without its item position or item template");
        return;
    }
    GameObject* go = engine::Instantiate(itemcellGo, at);
    go->SetActive(true);
    auto* icon = go->AddComponent<BaseItem>();
    icon->is_needAction = false;
    icon->is_needShowName = false;
    // The icon's own count stays off because countLb shows the total over all stacks.
    icon->is_needShowCount = false;
    widget::onClick(icon, this, &RoleLevelUpCell::onSelectExp);
    icon->onPress = [](const ItemVoPtr&, bool) {};
    m_itemcell = icon;
    is_init = true;
    if (is_havedata) {
        m_itemcell->SetData(p_data);
        undateCount();
    }
}

// A value that is no number, or an id without a row, leaves the cell's earlier contents in place.
void RoleLevelUpCell::SetData(const GridData& data) {
    const auto id = data.asNumber();
    if (!id) {
        LoggerHelper::Error("RoleExpItemWnd: a cell given no row id; left as it was");
        return;
    }
    const auto* row = Proto::findRow<Proto::item_exp_proto>(*id, "the cell stays empty");
    if (!row) {
        return;
    }
    m_addexpId = static_cast<int32_t>(*id);
    // The row id and the item kind are two different numbers. GetDataId returns the kind, which is
    // how onExpItemCountChange finds this cell from a changed bag item.
    m_protoId = row->protoId;
    // Made from the item table, not taken from the bag, so the icon is there even when the player
    // owns none.
    p_data = tableItem(m_protoId, 0, 0);
    is_havedata = true;
    if (is_init && p_data) {
        m_itemcell->SetData(p_data);
        undateCount();
    }
}

// Recounts from the bag each time and adds up all stacks of the kind: stacks of 5 and 3 show 8. A
// failed search is logged and treated like an empty bag, giving 0 and a gray icon.
void RoleLevelUpCell::undateCount() {
    m_count = 0;
    auto found = Global::use<ItemManager>().getItemByKeys(
        {ItemFindCondition{ItemAttrKey::ITEM_ATTR_PROTO, ItemValue(m_protoId)}});
    if (!found) {
        LoggerHelper::ErrorF("RoleExpItemWnd: bag search for kind {}: {}", m_protoId, found.error().message);
    }
    const std::vector<ItemVoPtr> items = found ? std::move(*found) : std::vector<ItemVoPtr>{};
    for (const ItemVoPtr& item : items) {
        m_count += item ? item->int32Or(ItemAttrKey::ITEM_ATTR_COUNT) : 0;
    }
    if (m_itemcell) {
        m_itemcell->setIsGray(items.empty());
    }
    // The first stack is the one a tap will use. With no stack left m_slot keeps its old value,
    // which does no harm because onSelectExp stops at a count below 1.
    if (!items.empty() && items.front()) {
        m_slot = items.front()->int32Or(ItemAttrKey::ITEM_ATTR_SLOT);
    }
    widget::setText(m_countLb.get(), std::to_string(m_count));
}

void RoleLevelUpCell::onSelectExp() {
    if (m_count < 1) {
        Global::use<FlyWordManager>().showSystemTips(lan("ROLE_LANGUAGE_NOT_HAVE_EXP_ITEM_STR"));
        return;
    }
    if (p_parent && m_itemcell) {
        // The icon is recorded before the request goes out, so that it is already waiting when the
        // experience change comes back.
        p_parent->recordFlycell(m_itemcell->gameObject());
        p_parent->useItems(m_slot);
    }
}

// ---------------------------------------------------------------- window

void HeroExpItemWnd::setData(const World::BaseDataPtr& herodata, GameObject* itemcellGo) {
    if (!herodata) {
        LoggerHelper::Error("RoleExpItemWnd: opened without a hero; nothing shown");
        return;
    }
    m_herodata = herodata;
    m_itemcellGo = itemcellGo;
    // The layout is wired once; opening again with another hero just refills it.
    if (!is_init) {
        initUI();
    }
    if (m_grid) {
        GridDataList ids;
        Proto::item_exp_proto::Instance().ListItem([&](const Proto::item_exp_protoItem& r) {
            if (const auto id = expRowId(r.id)) {
                ids.emplace_back(*id);
            }
        });
        m_grid->SetData(std::move(ids));
    }
    updateExpText();
    // Taken together with setting the bar below, so the first gain runs from exactly the fraction
    // on screen.
    m_snapshot.record(*m_herodata);
    if (m_expBar) {
        m_expBar->setValue(HeroExpShow::expFraction(*m_herodata));
    }
    updateLevel();
}

void HeroExpItemWnd::initUI() {
    GameObject* root = gameObject();
    GameObject* node = root->findChild("node");
    m_titleLb = widget::labelAt(node, "titleLb");
    m_levelstrLb = widget::labelAt(node, "levelstrLb");
    m_levelLb = widget::labelAt(node, "levelLb");
    m_expLb = widget::labelAt(node, "expParBg/expLb");
    m_expAddGo = node ? node->findChild("expParBg/expaddLb") : nullptr;
    // Stays hidden as a template; the level and gain effects clone it and switch their clones on.
    widget::show(m_expAddGo.get(), false);
    m_expBar = UIUtils::componentAt<engine::ui::UIProgressBar>(node, "expParBg/expParFore");
    m_expprogressBar = HeroExpShow::addBarAnimator(m_expBar.get());
    m_expItemcellGo = node ? node->findChild("costItem") : nullptr;
    widget::show(m_expItemcellGo.get(), false);
    GameObject* content = node ? node->findChild("contentview/content") : nullptr;
    // Two templates take part: costItem from this layout is the cell itself, and m_itemcellGo from
    // the second layout is the icon placed inside it.
    if (content && m_expItemcellGo) {
        auto* grid = content->AddComponent<QVGridList>();
        setUpGrid(*grid, {.direction = QVGridList::ScrollDirection::HORIZONTAL,
                          .cellW = 126,
                          .cellH = 100,
                          .colNum = 1,
                          .rowNum = 1,
                          .startX = 77,
                          .startY = -70,
                          .changePageDis = 50,
                          .totaladd = true,
                          .cellPrefabObj = m_expItemcellGo.get()});
        engine::Ref<HeroExpItemWnd> self(this);
        // Hooked up before init(), so a cell created at any time from then on gets its icon and
        // its way back to this window.
        grid->OnCreateCell.add([self](GameObject* go) {
            if (self) {
                go->AddComponent<RoleLevelUpCell>()->initItemGo(self->m_itemcellGo.get(), self.get());
            }
        });
        grid->init();
        m_grid = grid;
    } else {
        LoggerHelper::Error("RoleExpItemWnd: no strip (node/contentview/content or node/costItem missing)");
    }
    widget::onRelease(node ? node->findChild("closebtn") : nullptr, this, [](HeroExpItemWnd& w) { w.onClose(); });
    widget::setText(m_levelstrLb.get(), lan("COMMON_MAOHAO_STR", {lan("Common_Level_Str")}));
    widget::setText(m_titleLb.get(), lan("HERO_EXP_RUSH_SWAP_WND_TITLE_STR"));
    // Set even when the strip could not be built; later calls therefore test m_grid for
    // themselves.
    is_init = true;
}

// Uses m_herodata unchecked; setData and undateAttr have both made sure of it before calling.
void HeroExpItemWnd::updateExpText() {
    widget::setText(m_expLb.get(), HeroExpShow::expText(*m_herodata));
}

void HeroExpItemWnd::updateLevel() {
    if (m_levelLb) {
        m_levelLb->setText(std::to_string(HeroExpShow::attrOr0(*m_herodata, AttrKeyDefine::ATTR_LEVEL)));
        // Lays the new text out at once, because undateAttr goes on to flyLevelChange, which
        // places its copy by the label's printed width. Going from 9 to 10, the width has to be
        // that of two digits.
        m_levelLb->processText();
    }
}

// Changes of other heroes are ignored. The experience text is read from m_herodata, not from
// value, so the hero's data must already be updated when this is called.
void HeroExpItemWnd::undateAttr(int64_t heroid, int32_t attrkey, const World::AttrValue& value,
                                const World::AttrValue& oldValue) {
    if (!is_init || !m_herodata || heroid != HeroExpShow::attrOr0(*m_herodata, AttrKeyDefine::ATTR_ID)) {
        return;
    }
    if (attrkey == AttrKeyDefine::ATTR_LEVEL) {
        updateLevel();
        HeroExpShow::flyLevelChange(m_expAddGo.get(), m_levelLb.get(),
                                    HeroExpShow::valueOr0(value) - HeroExpShow::valueOr0(oldValue),
                                    GameLanguageManager::Instance().isArabic());
        return;
    }
    if (attrkey != AttrKeyDefine::ATTR_SELF_EXP && attrkey != AttrKeyDefine::ATTR_SELF_UPEXP) {
        return;
    }
    updateExpText();
    // Just a change of the current experience starts the flight; a new requirement refreshes the
    // text alone. One icon is remembered at a time, so two taps before the first answer give one
    // flight, and experience from another source gives none.
    if (attrkey == AttrKeyDefine::ATTR_SELF_EXP && m_goingflycell) {
        showflyEffect(m_goingflycell.get());
        m_goingflycell.reset();
        nextGuide();
    }
}

void HeroExpItemWnd::showflyEffect(GameObject* icon) {
    if (!icon || !m_expLb) {
        return;
    }
    // Cloned under the label's parent, so that start and end can both be given as local positions
    // in the same space.
    GameObject* fly = engine::Instantiate(icon, m_expLb->gameObject()->parent());
    fly->SetActive(true);
    fly->transform()->setLocalScale({1.0f, 1.0f, 1.0f});
    // Placed by world position over the tapped icon; the next line reads the matching local
    // position back as the start of the flight.
    fly->transform()->setPosition(icon->transform()->position());
    const Vector3 from = fly->transform()->localPosition();
    const Vector3 to = m_expLb->gameObject()->transform()->localPosition();
    auto* move = UIUtils::addpositionTween(fly, from, to, 0, 0.0f, Method::EaseOut, 0.5f);
    UIUtils::addScaleTween(fly, 0, 0.5f, 0.0f, 1.0f, 0.1f, Method::Linear);
    UIUtils::addAlphaTween(fly, 0, 0.0f, 0.5f, 1.0f, 0.0f);
    if (move) {
        engine::Ref<GameObject> copy(fly);
        // The copy is destroyed when the movement ends. The Ref is tested first, since the object
        // may have gone before the tween finished.
        move->setOnFinished([copy] {
            if (copy) {
                GameObject::Destroy(copy.get());
            }
        });
    }
}

// The bar's target comes from m_herodata, while addexp is used just for the floating number.
void HeroExpItemWnd::onExpAdd(int64_t addexp) {
    if (!is_init || !m_herodata) {
        return;
    }
    m_snapshot.playTo(m_expprogressBar.get(), *m_herodata);
    HeroExpShow::floatGain(m_expAddGo.get(), m_expLb.get(), addexp);
}

void HeroExpItemWnd::onExpItemCountChange(int32_t itemprotoId) {
    if (!m_grid) {
        return;
    }
    // Looks the cell up by item kind. Kinds that are not in the strip yield no cell, and the
    // change is ignored.
    if (auto* cell = dynamic_cast<RoleLevelUpCell*>(m_grid->GetCellById(int64_t{itemprotoId}))) {
        cell->undateCount();
    }
}

// Takes the same path as a count change: the cell counts the bag anew, so nothing has to be
// subtracted here.
void HeroExpItemWnd::onExpItemdelete(const ItemVo& item) {
    onExpItemCountChange(item.int32Or(ItemAttrKey::ITEM_ATTR_PROTO));
}

GameObject* HeroExpItemWnd::getGuideWidget(int32_t index) const {
    if (!m_grid || index < 1) {
        return nullptr;
    }
    auto* cell = dynamic_cast<RoleLevelUpCell*>(m_grid->GetCellByIndex(index - 1));
    return cell && cell->itemCell() ? cell->itemCell()->getGuideArea() : nullptr;
}

// Uses a single unit from the given slot. Reached through a tapped cell, and cells are filled
// after setData has stored the hero.
void HeroExpItemWnd::useItems(int32_t slot) {
    qz_net::sitem one;
    one.slot = slot;
    one.count = 1;
    Global::use<ItemManager>().send_batch_item_c2s({one}, HeroExpShow::attrOr0(*m_herodata, AttrKeyDefine::ATTR_ID));
}

void HeroExpItemWnd::onClose() {
    closeWindow(WndNameDefine::HERO_EXP_ITEM_WND_NAME);
    nextGuide();
}

} // namespace kt
