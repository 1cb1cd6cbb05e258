/*
 * Two windows live here: a hub that opens the unpack and transfer windows, and the unpack window
 * itself. The unpack window is built once, on the first setData, and from then on turns around
 * m_chooseHeroID, where 0 means that nothing is chosen. A choice sets the id and fills the preview
 * from counts worked out by the reborn rules; confirming sends the id through the reborn hooks;
 * UpdateResultUI clears it and returns to the hint text. The cooldown runs beside this, read
 * afresh through unpackLeft by the refresh, the frame step and the confirm text.
 */
#include "features/mounts/reborn/HeroUnPackWnd.h"

#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/CommonValueDefine.h"
#include "defs/ExplainDefine.h"
#include "defs/GameValueDefine.h"
#include "defs/RoleUtil.h"
#include "engine/Instantiate.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemPopupSupport.h"
#include "features/items/ItemVo.h"
#include "features/mounts/RideChooseWnd.h"
#include "features/mounts/RideManager.h"
#include "features/mounts/RideWindows.h"
#include "features/mounts/reborn/HeroRebornQueries.h"
#include "features/mounts/reborn/HeroRebornRules.h"
#include "features/mounts/reborn/HeroRebornServices.h"
#include "features/mounts/reborn/HeroTransferWnd.h"
#include "features/recruiting/NewBarManager.h"
#include "features/recruiting/NewBarRoleCell.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/utils/UIUtils.h"
#include "ui/windows/DialogManager.h"
#include "ui/windows/PopWindowManager.h"

namespace kt {

using A = AttrKeyDefine;
using engine::ui::UILabel;
using reborn::setText;
using reborn::show;

namespace {

// The fallback of 0 reads as a cooldown that has run out, so the window then offers the ordinary
// unpack.
int32_t unpackLeft() {
    return HeroRebornHooks::callOr("reborn cooldown", &HeroRebornServices::unpackCDLeftTime, 0);
}

// Gives null when the template or the position is missing, so each use of the result has to be
// tested. The scale and position are set after the copy is parented, which puts it at the node's
// origin whatever transform the template carried.
NewBarRoleCell* makeCell(engine::GameObject* tmpl, engine::GameObject* pos) {
    if (!tmpl || !pos) {
        return nullptr;
    }
    engine::GameObject* copy = engine::Instantiate(tmpl, pos);
    copy->transform()->setLocalScale(engine::Vector3(1, 1, 1));
    copy->transform()->setLocalPosition(engine::Vector3(0, 0, 0));
    auto* cell = copy->AddComponent<NewBarRoleCell>();
    // The cell is for display alone: level shown, name hidden, clicks off. The flags are set here,
    // before a caller gives the cell its first record.
    cell->p_isshowLevel = true;
    cell->p_isshowName = false;
    cell->p_canClick = false;
    return cell;
}

void showItem(BaseItem* cell, const reborn::ItemShow& item) {
    if (!cell) {
        return;
    }
    auto vo = std::make_shared<ItemVo>();
    // The item is built from its prototype and count on each call. If that fails, the error is
    // logged and the cell keeps what it showed before.
    if (Status st = vo->initDataByProtoId(item.proto, item.count, 0); !st) {
        LoggerHelper::ErrorF("HeroUnPackWnd: return {} x{} not shown: {}", item.proto, item.count, st.error().message);
        return;
    }
    cell->SetData(vo);
}

// The candidates an unpack offers: the mounts that can be unpacked, then the heroes.
std::vector<World::BaseDataPtr> unpackCandidates() {
    std::vector<World::BaseDataPtr> all;
    // A manager that does not exist adds nothing, so the result may hold mounts alone, heroes
    // alone or be empty.
    if (RideManager::hasInstance()) {
        all = rideManager().getAllCanUnPackRideBaseData();
    }
    if (NewBarManager::hasInstance()) {
        const HeroRecords heroes = newBarManager().GetAllCanUnPackHeros();
        all.insert(all.end(), heroes.begin(), heroes.end());
    }
    return all;
}

} // namespace

// ---------------------------------------------------------------- the hub

void HeroRebornWnd::_Awake() {
    BaseWnd::_Awake();
    // Without this guard a repeated _Awake would look up the widgets and attach the button
    // handlers again.
    if (m_isinit) {
        return;
    }
    engine::GameObject* root = gameObject();
    m_unpackNameLb = UIUtils::componentAt<UILabel>(root, "unpack/nameLb");
    m_transferNameLb = UIUtils::componentAt<UILabel>(root, "transfer/nameLb");
    item_popup::onClick<HeroRebornWnd>(root->findChild("unpack/goBtn"), this, [](HeroRebornWnd& w) { w.onUnpack(); });
    item_popup::onClick<HeroRebornWnd>(root->findChild("transfer/goBtn"), this,
                                       [](HeroRebornWnd& w) { w.onTransfer(); });
    item_popup::onRelease<HeroRebornWnd>(root->findChild("btnClose"), this, [](HeroRebornWnd& w) { w.onClose(); });
    setText(m_transferNameLb, UIUtils::lanStr("HERO_TRANSFER_NAME"));
    setText(m_unpackNameLb, UIUtils::lanStr("HERO_UNPACK_NAME"));
    setText(UIUtils::componentAt<UILabel>(root, "unpack/goBtn/btnLb"), UIUtils::lanStr("MULTI_JOIN_WND_JOIN"));
    setText(UIUtils::componentAt<UILabel>(root, "transfer/goBtn/btnLb"), UIUtils::lanStr("MULTI_JOIN_WND_JOIN"));
    m_isinit = true;
}

void HeroRebornWnd::onUnpack() {
    // The window opens without arguments, and the hub does not close itself.
    popWindowManager().open(HeroUnPackWnd::WND, {});
}

void HeroRebornWnd::onTransfer() {
    popWindowManager().open(HeroTransferWnd::WND, {});
}

void HeroRebornWnd::onClose() {
    item_popup::closeWithSound(WND);
}

// ---------------------------------------------------------------- the unpack window

void HeroUnPackWnd::setData(engine::GameObject* cellgo, engine::GameObject* itemcellgo) {
    // The templates are stored before init(), which copies the hero cell template straight away. A
    // later call replaces templates and price, but init() then returns at once and the cells
    // already made stay as they are.
    m_baseRoleCellGo = cellgo;
    m_itemCellGo = itemcellgo;
    m_ishavedata = true;
    // The price has to be known before init(), because its UpdateCDUI call may already have a
    // running cooldown to show.
    m_cd.setPrice(reborn::commonValue(CommonValueDefine::COMMON_HERO_UNPACK_FORCE_COST),
                  reborn::commonValue(CommonValueDefine::COMMON_HERO_UNPACK_CD_TIME));
    init();
}

void HeroUnPackWnd::init() {
    if (m_isinit) {
        return;
    }
    engine::GameObject* root = gameObject();
    m_titleLb = UIUtils::componentAt<UILabel>(root, "titleLb");
    m_desLb = UIUtils::componentAt<UILabel>(root, "desLb");
    m_closeBtn = root->findChild("btnClose");
    m_detailBtn = root->findChild("detailBtn");
    m_detailLb = UIUtils::componentAt<UILabel>(root, "detailBtn/btnLb");
    m_unpackBtn = root->findChild("unpackBtn");
    // This fills m_cd's widgets, including the button label that is given its caption further
    // down, so it has to come before the texts.
    m_cd.find(root, "HERO_UNPACK_CD_TIPS", "HERO_FORCE_UNPACK_NAME");
    m_chooseArea = root->findChild("SelectRoleCell/bgsp");
    m_resultNode = root->findChild("ResultNode");
    m_oriNode = root->findChild("ResultNode/oriHeroNode");
    m_addSp = root->findChild("ResultNode/addSp");
    m_protoNode = root->findChild("ResultNode/protolHeroNode");
    m_itemNode = root->findChild("ResultNode/itemNode");
    m_addSp2 = root->findChild("ResultNode/addSp2");
    m_itemNode1 = root->findChild("ResultNode/itemNode1");

    item_popup::onClick<HeroUnPackWnd>(m_detailBtn.get(), this, [](HeroUnPackWnd& w) { w.onDetail(); });
    item_popup::onRelease<HeroUnPackWnd>(m_closeBtn.get(), this, [](HeroUnPackWnd& w) { w.onClose(); });
    item_popup::onClick<HeroUnPackWnd>(m_chooseArea.get(), this, [](HeroUnPackWnd& w) { w.onChoose(); });
    item_popup::onClick<HeroUnPackWnd>(m_unpackBtn.get(), this, [](HeroUnPackWnd& w) { w.onUnpack(); });
    setText(m_titleLb, UIUtils::lanStr("HERO_UNPACK_NAME"));
    setText(m_desLb, UIUtils::lanStr("HERO_UNPACK_DES_TIPS"));
    setText(m_cd.m_btnLb, UIUtils::lanStr("HERO_UNPACK_BTN_NAME"));
    setText(m_detailLb, UIUtils::lanStr("Common_Explain_STR"));

    engine::GameObject* tmpl = m_baseRoleCellGo.get();
    // Three cells come from the one template: the chosen record, the hero as it stays, and the
    // copies that come back. The first is hidden until something is chosen.
    m_selectedHeroCell = makeCell(tmpl, root->findChild("SelectRoleCell/bgsp/rolepos"));
    reborn::showComponent(m_selectedHeroCell, false);
    m_oriHeroCell = makeCell(tmpl, m_oriNode.get());
    m_protoHeroCell = makeCell(tmpl, m_protoNode.get());
    // A missing cell is logged but does not stop the window: each later use tests its cell, and
    // the nodes, items and buttons work without it.
    if (!m_selectedHeroCell || !m_oriHeroCell || !m_protoHeroCell) {
        LoggerHelper::Error("HeroUnPackWnd: no hero cell template or a missing cell position");
    }
    UpdateResultUI();
    UpdateCDUI();
    // Set last, so that Update leaves the cooldown block alone until its widgets have been found
    // and its first state written.
    m_isinit = true;
}

void HeroUnPackWnd::UpdateUI() {
    UpdateResultUI();
    UpdateCDUI();
}

void HeroUnPackWnd::UpdateResultUI() {
    // Clearing the id is what makes this a full reset: onUnpack then asks for a choice, and a
    // dialog still open sends nothing when it is confirmed. The cooldown display is not touched.
    m_chooseHeroID = 0;
    reborn::showComponent(m_selectedHeroCell, false);
    show(m_resultNode, false);
    show(m_desLb ? m_desLb->gameObject() : nullptr, true);
}

BaseItem* HeroUnPackWnd::itemCellAt(engine::Ref<BaseItem>& cell, const engine::Ref<engine::GameObject>& node) {
    // The cell is made on first need and kept through the reference in the caller's member, so
    // later choices refill the same cell instead of stacking copies. When the template or node is
    // missing the result is null, which showItem accepts.
    if (!cell && m_itemCellGo && node) {
        engine::GameObject* copy = engine::Instantiate(m_itemCellGo.get(), node.get());
        copy->transform()->setLocalScale(engine::Vector3(1, 1, 1));
        copy->transform()->setLocalPosition(engine::Vector3(0, 0, 0));
        cell = copy->AddComponent<BaseItem>();
    }
    return cell.get();
}

void HeroUnPackWnd::onChoose() {
    // The chooser answers later, when this window may be gone, so the callback holds a Ref and
    // tests it before use.
    engine::Ref<HeroUnPackWnd> self(this);
    reborn::openChooser(unpackCandidates(), m_chooseHeroID,
                        static_cast<int32_t>(GameValueDefine::CHOOSE_HERO_TYPE::HERO_UNPACK),
                        [self](std::vector<int64_t> ids) {
                            if (self) {
                                self->onChooseCallBack(ids);
                            }
                        });
}

void HeroUnPackWnd::onChooseCallBack(const std::vector<int64_t>& ids) {
    // Confirming with no record chosen takes back an earlier choice and returns the window to its
    // empty state.
    if (ids.empty()) {
        UpdateResultUI();
        return;
    }
    // The window works on one record, so just the first id counts.
    m_chooseHeroID = ids.front();
    World::BaseDataPtr rec = reborn::recordById(m_chooseHeroID);
    if (!rec) {
        return;
    }
    show(m_desLb ? m_desLb->gameObject() : nullptr, false);
    if (m_selectedHeroCell) {
        reborn::showComponent(m_selectedHeroCell, true);
        m_selectedHeroCell->SetData(rec);
    }
    show(m_resultNode, true);

    const reborn::UnpackReturns back = reborn::unpackReturns(*rec);
    // This level goes into both preview records, the kept one and the fresh one. The lookup takes
    // the prototype id as text, with "0" for a record that has none.
    const int32_t grade = Services<RoleServices>::call("heroes", &RoleServices::getUnpackLimitLevel,
                                                       rec->getValueString(A::ATTR_PROTOID).value_or("0"));
    const reborn::UnpackHeroShow heroes = reborn::unpackHeroShow(*rec, back.cards);
    show(m_oriNode, heroes.kept);
    show(m_addSp, heroes.plus);
    show(m_protoNode, heroes.fresh);
    // The cells get records built for the preview, not rec itself, because they show the state
    // after the unpack while rec still holds the present one.
    if (heroes.kept && m_oriHeroCell) {
        m_oriHeroCell->SetData(reborn::unpackPreviewRecord(*rec, grade, false));
        m_oriHeroCell->setCount(heroes.keptCount);
    }
    if (heroes.fresh && m_protoHeroCell) {
        m_protoHeroCell->SetData(reborn::unpackPreviewRecord(*rec, grade, true));
        m_protoHeroCell->setCount(heroes.freshCount);
    }

    const reborn::UnpackItemShow items = reborn::unpackItemShow(back.stones, back.upgradeCards);
    showItem(itemCellAt(m_itemCell, m_itemNode), items.first);
    // Both nodes are set on every choice, since the last one may have left them on. After a record
    // that gives back stones and upgrade cards, one that gives back stones alone has to hide the
    // second plus sign and cell again.
    show(m_addSp2, items.second.has_value());
    show(m_itemNode1, items.second.has_value());
    if (items.second) {
        showItem(itemCellAt(m_itemCell1, m_itemNode1), *items.second);
    }
    // Nodes have just been shown and hidden, so the grid has to lay out its row again. This comes
    // last, when the visibility of each node is settled.
    if (m_resultNode) {
        if (auto* grid = m_resultNode->GetComponent<engine::ui::UIGrid>()) {
            grid->repositionNow = true;
        }
    }
}

void HeroUnPackWnd::onUnpack() {
    // An id of 0 stands for no choice, so the player gets a tip and no dialog opens.
    if (m_chooseHeroID == 0) {
        flyWordManager().showSystemTips(UIUtils::lanStr("CHOOSE_HERO_NOTICE"));
        return;
    }
    engine::Ref<HeroUnPackWnd> self(this);
    // The cooldown picks the wording as the dialog opens: 90 seconds left gives the forced notice,
    // 0 the plain one. The request sent on confirming is the same in both cases.
    dialogManager().showDialog(
        UIUtils::lanStr(unpackLeft() > 0 ? "HERO_FORCE_UNPACK_NOTICE" : "HERO_UNPACK_NOTICE"),
        [self](MessageResult) {
            // The choice at the moment of confirming.
            if (self && self->m_chooseHeroID != 0) {
                // The id is read from the window here, not captured earlier. If the result was
                // reset while the dialog stood open, the id is 0 and no request goes out.
                HeroRebornHooks::call("reborn unpack", &HeroRebornServices::heroUnpack, self->m_chooseHeroID);
            }
        },
        nullptr);
}

void HeroUnPackWnd::UpdateCDUI() {
    // Sets state and texts at once, for the first build and for the manager's refresh hook; the
    // running countdown goes through tick() instead.
    m_cd.update(unpackLeft());
}

void HeroUnPackWnd::Update() {
    // Frames can arrive before setData has built the window, when the cooldown block has no
    // widgets yet.
    if (m_isinit) {
        m_cd.tick(unpackLeft());
    }
}

void HeroUnPackWnd::onDetail() {
    // Window arguments are std::any values, which keep their exact type, so the enum is passed on
    // as a plain int32_t.
    popWindowManager().open("ExplainWnd", {static_cast<int32_t>(ExplainDefine::ExplainType::HERO_UNPACK)});
}

void HeroUnPackWnd::onClose() {
    item_popup::closeWithSound(WND);
}

} // namespace kt
