/*
 * Drives two windows: a small hub whose buttons open the unpack or transfer window, and the unpack
 * window itself. There, choosing a record in the chooser leads to onChooseCallBack, which works
 * out the returns and fills the preview, and onUnpack then asks for confirmation before the chosen
 * id goes to HeroRebornManager. m_chooseHeroID ties these steps together, with 0 meaning that
 * nothing is chosen. Hero cells are created once in build and item cells on first use; later
 * choices refill the same cells.
 */
#include "features/hero_growth/reborn/HeroUnPackWnd.h"

#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/CommonValueDefine.h"
#include "defs/ExplainDefine.h"
#include "defs/GameValueDefine.h"
#include "defs/RoleUtil.h"
#include "engine/Instantiate.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "features/hero_growth/reborn/HeroRebornManager.h"
#include "features/hero_growth/reborn/HeroRebornRules.h"
#include "features/hero_growth/reborn/HeroTransferWnd.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemPopupSupport.h"
#include "features/items/ItemVo.h"
#include "features/mounts/RideChooseWnd.h"
#include "features/mounts/RideManager.h"
#include "features/mounts/RideWindows.h"
#include "features/recruiting/NewBarManager.h"
#include "features/recruiting/NewBarRoleCell.h"
#include "ui/utils/UIUtils.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"

namespace kt {

using A = AttrKeyDefine;
using engine::ui::UILabel;
using reborn::setText;
using reborn::show;

namespace {

int32_t unpackLeft() {
    return Global::use<HeroRebornManager>().data().getUnPackCDLeftTime();
}

// The result can be null when no cell could be added, so callers keep it in a member and test it
// before each use.
NewBarRoleCell* makeCell(engine::GameObject* tmpl, engine::GameObject* pos) {
    NewBarRoleCell* cell = reborn::addRecordCell(tmpl, pos);
    if (cell) {
        cell->p_isshowLevel = true;
    }
    return cell;
}

// Accepts a null cell, which lets the result of itemCellAt be passed straight in. If the item data
// can't be set up from the prototype id, the failure is logged and the cell is left untouched.
void showItem(BaseItem* cell, const reborn::ItemShow& item) {
    if (!cell) {
        return;
    }
    auto vo = std::make_shared<ItemVo>();
    if (Status st = vo->initDataByProtoId(item.proto, item.count, 0); !st) {
        LoggerHelper::ErrorF("HeroUnPackWnd: return {} x{} not shown: {}", item.proto, item.count, st.error().message);
        return;
    }
    cell->SetData(vo);
}

} // namespace

// ---------------------------------------------------------------- the hub

void HeroRebornWnd::_Awake() {
    BaseWnd::_Awake();
    engine::GameObject* root = gameObject();
    m_unpackNameLb = UIUtils::componentAt<UILabel>(root, "unpack/nameLb");
    m_transferNameLb = UIUtils::componentAt<UILabel>(root, "transfer/nameLb");
    widget::onClick(root->findChild("unpack/goBtn"), this, [](HeroRebornWnd& w) { w.onUnpack(); });
    widget::onClick(root->findChild("transfer/goBtn"), this, [](HeroRebornWnd& w) { w.onTransfer(); });
    widget::onRelease(root->findChild("btnClose"), this, [](HeroRebornWnd& w) { w.onClose(); });
    setText(m_transferNameLb, UIUtils::lanStr("HERO_TRANSFER_NAME"));
    setText(m_unpackNameLb, UIUtils::lanStr("HERO_UNPACK_NAME"));
    setText(UIUtils::componentAt<UILabel>(root, "unpack/goBtn/btnLb"), UIUtils::lanStr("MULTI_JOIN_WND_JOIN"));
    setText(UIUtils::componentAt<UILabel>(root, "transfer/goBtn/btnLb"), UIUtils::lanStr("MULTI_JOIN_WND_JOIN"));
}

// The hub doesn't close itself here or in onTransfer; its own closing goes through onClose.
void HeroRebornWnd::onUnpack() {
    Global::use<PopWindowManager>().open(HeroUnPackWnd::WND, {});
}

void HeroRebornWnd::onTransfer() {
    Global::use<PopWindowManager>().open(HeroTransferWnd::WND, {});
}

void HeroRebornWnd::onClose() {
    closeWindow(WND);
}

// ---------------------------------------------------------------- the unpack window

const RebornActionWnd::Action& HeroUnPackWnd::action() const {
    // Built on the first call and kept for the program's life, so returning a reference is valid.
    // The entries are matched to the fields of Action by position, and since several neighbours
    // are plain strings, two swapped ones would still compile and show the wrong text.
    static const Action unpack{WND,
                               "HERO_UNPACK_NAME",
                               "HERO_UNPACK_BTN_NAME",
                               "HERO_UNPACK_CD_TIPS",
                               "HERO_FORCE_UNPACK_NAME",
                               Proto::fixed_rows::COMMON_HERO_UNPACK_FORCE_COST,
                               Proto::fixed_rows::COMMON_HERO_UNPACK_CD_TIME,
                               "HERO_UNPACK_NOTICE",
                               "HERO_FORCE_UNPACK_NOTICE",
                               ExplainDefine::ExplainType::HERO_UNPACK};
    return unpack;
}

int32_t HeroUnPackWnd::cooldownLeft() const {
    return unpackLeft();
}

// The nodes must be looked up before the cells are made, because m_oriNode and m_protoNode serve
// as parents for two of them.
void HeroUnPackWnd::build(engine::GameObject* root) {
    m_desLb = UIUtils::componentAt<UILabel>(root, "desLb");
    m_chooseArea = root->findChild("SelectRoleCell/bgsp");
    m_resultNode = root->findChild("ResultNode");
    m_oriNode = root->findChild("ResultNode/oriHeroNode");
    m_addSp = root->findChild("ResultNode/addSp");
    m_protoNode = root->findChild("ResultNode/protolHeroNode");
    m_itemNode = root->findChild("ResultNode/itemNode");
    m_addSp2 = root->findChild("ResultNode/addSp2");
    m_itemNode1 = root->findChild("ResultNode/itemNode1");
    widget::onClick(m_chooseArea.get(), this, [](HeroUnPackWnd& w) { w.onChoose(); });
    setText(m_desLb, UIUtils::lanStr("HERO_UNPACK_DES_TIPS"));

    engine::GameObject* tmpl = m_baseRoleCellGo.get();
    m_selectedHeroCell = makeCell(tmpl, root->findChild("SelectRoleCell/bgsp/rolepos"));
    // This cell sits outside ResultNode, so hiding the result doesn't hide it and it needs its own
    // switch, here and in UpdateResultUI.
    reborn::showComponent(m_selectedHeroCell, false);
    m_oriHeroCell = makeCell(tmpl, m_oriNode.get());
    m_protoHeroCell = makeCell(tmpl, m_protoNode.get());
    // A missing cell is only logged and the window carries on, which is why onChooseCallBack
    // checks each cell before filling it.
    if (!m_selectedHeroCell || !m_oriHeroCell || !m_protoHeroCell) {
        LoggerHelper::Error("HeroUnPackWnd: no hero cell template or a missing cell position");
    }
}

void HeroUnPackWnd::UpdateResultUI() {
    // Zeroing the id also makes the condition that onUnpack passes to confirm false.
    m_chooseHeroID = 0;
    reborn::showComponent(m_selectedHeroCell, false);
    show(m_resultNode, false);
    show(m_desLb ? m_desLb->gameObject() : nullptr, true);
}

// Creates the cell under its node on the first call and stores it through the reference, so later
// choices reuse it instead of stacking copies. Returns null while the template or the node is
// missing.
BaseItem* HeroUnPackWnd::itemCellAt(engine::Ref<BaseItem>& cell, const engine::Ref<engine::GameObject>& node) {
    if (!cell && m_itemCellGo && node) {
        engine::GameObject* copy = engine::Instantiate(m_itemCellGo.get(), node.get());
        copy->transform()->setLocalScale(engine::Vector3(1, 1, 1));
        copy->transform()->setLocalPosition(engine::Vector3(0, 0, 0));
        cell = copy->AddComponent<BaseItem>();
    }
    return cell.get();
}

void HeroUnPackWnd::onChoose() {
    // The chooser's answer may come after this method has returned, so the callback holds a Ref
    // and tests it before touching the window.
    engine::Ref<HeroUnPackWnd> self(this);
    reborn::openChooser(HeroRebornManager::getAllCanChooseUnPackData(), m_chooseHeroID,
                        static_cast<int32_t>(GameValueDefine::CHOOSE_HERO_TYPE::HERO_UNPACK),
                        [self](std::vector<int64_t> ids) {
                            if (self) {
                                self->onChooseCallBack(ids);
                            }
                        });
}

// An empty list clears the choice and the preview. Otherwise only the first id counts: for {42,
// 57} the choice becomes 42 and 57 is ignored.
void HeroUnPackWnd::onChooseCallBack(const std::vector<int64_t>& ids) {
    if (ids.empty()) {
        UpdateResultUI();
        return;
    }
    m_chooseHeroID = ids.front();
    World::BaseDataPtr rec = HeroRebornManager::getHeroOrRideBaseDataById(m_chooseHeroID);
    if (!rec) {
        return;
    }
    show(m_desLb ? m_desLb->gameObject() : nullptr, false);
    if (m_selectedHeroCell) {
        reborn::showComponent(m_selectedHeroCell, true);
        m_selectedHeroCell->SetData(rec);
    }
    show(m_resultNode, true);

    // The returns split in two: the cards decide which hero cells appear and with what counts,
    // while the stones and upgrade cards feed the item cells below.
    const reborn::UnpackReturns back = reborn::unpackReturns(*rec);
    const int32_t grade = Services<RoleServices>::call("heroes", &RoleServices::getUnpackLimitLevel,
                                                       rec->getValueString(A::ATTR_PROTOID).value_or("0"));
    const reborn::UnpackHeroShow heroes = reborn::unpackHeroShow(*rec, back.cards);
    show(m_oriNode, heroes.kept);
    show(m_addSp, heroes.plus);
    show(m_protoNode, heroes.fresh);
    // Both previews are derived from the same record and grade and differ only in the last flag:
    // false for the kept hero, true for the fresh one.
    if (heroes.kept && m_oriHeroCell) {
        m_oriHeroCell->SetData(reborn::unpackPreviewRecord(*rec, grade, false));
        m_oriHeroCell->setCount(heroes.keptCount);
    }
    if (heroes.fresh && m_protoHeroCell) {
        m_protoHeroCell->SetData(reborn::unpackPreviewRecord(*rec, grade, true));
        m_protoHeroCell->setCount(heroes.freshCount);
    }

    // The first item is filled on every choice, the second only if present. With a single item,
    // the plus sign and the second node are hidden, so a cell filled by an earlier choice doesn't
    // stay visible.
    const reborn::UnpackItemShow items = reborn::unpackItemShow(back.stones, back.upgradeCards);
    showItem(itemCellAt(m_itemCell, m_itemNode), items.first);
    show(m_addSp2, items.second.has_value());
    show(m_itemNode1, items.second.has_value());
    if (items.second) {
        showItem(itemCellAt(m_itemCell1, m_itemNode1), *items.second);
    }
    // Requested last, once it is settled which nodes of the row are shown, since that can change
    // with each choice.
    if (m_resultNode) {
        if (auto* grid = m_resultNode->GetComponent<engine::ui::UIGrid>()) {
            grid->repositionNow = true;
        }
    }
}

// The callback captures nothing and reads the id from the window it is given, testing it for 0
// again because the choice may have been cleared since the question was asked.
void HeroUnPackWnd::onUnpack() {
    confirm<HeroUnPackWnd>(*this, m_chooseHeroID != 0, [](HeroUnPackWnd& w) {
        // The choice at the moment of confirming.
        if (w.m_chooseHeroID != 0) {
            Global::use<HeroRebornManager>().heroUnpack(w.m_chooseHeroID);
        }
    });
}

} // namespace kt
