/*
 * Turns two choices, a source record and a target prototype of the same kind, into one transfer
 * message. The card given to setData fixes the kind, and through it the texts, the candidates and
 * the message sent. A tap on either side opens the chooser, whose answer comes back through a
 * callback that stores the chosen record and redraws the cells. The source comes first: the target
 * candidates are listed from its prototype and shown at its growth. Sending waits for both sides
 * and for the player's confirmation.
 */
#include "features/hero_growth/reborn/ItemTransferCardWnd.h"

#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/CreatureDefine.h"
#include "defs/GameValueDefine.h"
#include "engine/ui/UILabel.h"
#include "features/hero_growth/reborn/HeroRebornManager.h"
#include "features/hero_growth/reborn/HeroRebornRules.h"
#include "features/hero_growth/reborn/RebornDataId.h"
#include "features/hero_growth/reborn/RebornWidgets.h"
#include "features/items/ItemPopupSupport.h"
#include "features/mounts/RideChooseWnd.h"
#include "features/mounts/RideWindows.h"
#include "features/recruiting/NewBarRoleCell.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/QVGridList.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/DialogManager.h"
#include "ui/windows/PopWindowManager.h"

namespace kt {

using A = AttrKeyDefine;
using engine::ui::UILabel;
using ChooseType = GameValueDefine::CHOOSE_HERO_TYPE;

namespace {

// A hero cell of a side: no name, no taps of its own (the side's area takes them), hidden until a
// record is chosen.
NewBarRoleCell* makeSideCell(engine::GameObject* cellgo, engine::GameObject* pos) {
    NewBarRoleCell* cell = reborn::addRecordCell(cellgo, pos);
    if (cell) {
        cell->gameObject()->SetActive(false);
    }
    return cell;
}

// A null record only hides the cell, which keeps its last data unseen. A cell that could not be
// made is skipped, so choices still work without their picture.
void showRecord(const engine::Ref<NewBarRoleCell>& cell, const World::BaseDataPtr& rec) {
    if (!cell) {
        return;
    }
    cell->gameObject()->SetActive(rec != nullptr);
    if (rec) {
        cell->SetData(rec);
    }
}

using reborn::detail::idOf;

} // namespace

// False while no card is stored, so the hero texts and the hero message are the default.
bool ItemTransferCardWnd::getIsTransferRide() const {
    return m_itemData && reborn::isRideCard(*m_itemData);
}

void ItemTransferCardWnd::setData(const ItemVoPtr& data, engine::GameObject* cellgo) {
    if (!data) {
        LoggerHelper::Error("ItemTransferCardWnd: opened without the card; nothing to transfer");
        return;
    }
    // Stored before the window is built, because bind reads the card's kind for the title and the
    // tip. The lambda below refers to the parameter itself, so it is good only for a call made
    // before setData returns.
    m_itemData = data;
    firstDataCame([&] { bind(cellgo); });
}

void ItemTransferCardWnd::bind(engine::GameObject* cellgo) {
    engine::GameObject* root = gameObject();
    m_titleLb = UIUtils::componentAt<UILabel>(root, "titleLb");
    m_closeBtn = root->findChild("closeBtn");
    m_transferBtn = root->findChild("transferbtn");
    m_sureLb = UIUtils::componentAt<UILabel>(root, "transferbtn/sureLb");
    m_leftArea = root->findChild("leftNode/RoleCell/bgsp");
    m_rightArea = root->findChild("rightNode/RoleCell/bgsp");
    m_tipLb = UIUtils::componentAt<UILabel>(root, "infoview/content/info/tipLb");
    m_lefttransfercell = makeSideCell(cellgo, root->findChild("leftNode/RoleCell/bgsp/rolepos"));
    m_rightransfercell = makeSideCell(cellgo, root->findChild("rightNode/RoleCell/bgsp/rolepos"));
    // Only logged: the rest of the window is still wired, and showRecord passes over a missing
    // cell.
    if (!m_lefttransfercell || !m_rightransfercell) {
        LoggerHelper::Error("ItemTransferCardWnd: no hero cell template or no \"RoleCell/bgsp/rolepos\"");
    }

    // The explanation scrolls when it is longer than its view; the owner sizes the content.
    QVGridList* grid = reborn::addScrollList(root->findChild("infoview/content"));

    widget::onClick(m_leftArea.get(), this, [](ItemTransferCardWnd& w) { w.onChooseLeft(); });
    widget::onClick(m_rightArea.get(), this, [](ItemTransferCardWnd& w) { w.onChooseRight(); });
    widget::onClick(m_transferBtn.get(), this, [](ItemTransferCardWnd& w) { w.onTransfer(); });
    widget::onRelease(m_closeBtn.get(), this, [](ItemTransferCardWnd& w) { w.onClose(); });
    widget::setText(m_sureLb, UIUtils::lanStr("HERO_TRANSFER_BTN_NAME"));

    const bool ride = getIsTransferRide();
    widget::setText(m_titleLb, UIUtils::lanStr(ride ? "TRANSFER_CARD_RIDE_TITLE_STR" : "TRANSFER_CARD_HERO_TITLE_STR"));
    widget::setText(m_tipLb, UIUtils::lanStr(ride ? "TRANSFER_CARD_RIDE_TIP_STR" : "TRANSFER_CARD_HERO_TIP_STR"));
    // Comes after the tip's text is set, so that a height that follows the text is that of the
    // final text. A label 300 high gives a content of 640 by 320.
    if (grid && m_tipLb) {
        grid->setContainerSize(640, m_tipLb->height() + 20);
    }
}

// Both cells are drawn from the stored records, so a first draw with nothing chosen leaves both
// hidden.
void ItemTransferCardWnd::drawWhenReady() {
    updateLeftCell();
    updateRightCell();
}

void ItemTransferCardWnd::updateLeftCell() {
    showRecord(m_lefttransfercell, m_chooseLeftData);
}

void ItemTransferCardWnd::updateRightCell() {
    showRecord(m_rightransfercell, m_chooseRightData);
}

// Asked by both chooser callbacks: an answer that arrives after the window has closed must not
// change the choices.
bool ItemTransferCardWnd::stillOpen() const {
    return Global::use<PopWindowManager>().isOpen(WND);
}

void ItemTransferCardWnd::onChooseLeft() {
    const bool ride = getIsTransferRide();
    // The player's records of the card's kind, less those of the target's prototype: with 602 as
    // the target, an owned 602 is not offered as its source. Without a target nothing is left out.
    std::vector<World::BaseDataPtr> candidates =
        reborn::cardSources(HeroRebornManager::getAllCanChooseDirectTransferData(ride ? CreatureDefine::HEROTYPE_RIDE
                                                                                      : CreatureDefine::HEROTYPE_HERO),
                            m_chooseRightData.get());
    // The chooser answers later, so the callback holds a Ref and tests it instead of relying on a
    // bare this.
    engine::Ref<ItemTransferCardWnd> self(this);
    reborn::openChooser(std::move(candidates), idOf(m_chooseLeftData),
                        static_cast<int32_t>(ChooseType::HERO_DIRECT_TRANSFER), [self](std::vector<int64_t> ids) {
                            if (self) {
                                self->onChooseLeftCallBack(ids);
                            }
                        });
}

void ItemTransferCardWnd::onChooseLeftCallBack(const std::vector<int64_t>& chooseIds) {
    if (!stillOpen()) {
        return;
    }
    if (chooseIds.empty()) {
        // Emptying the source keeps the target.
        m_chooseLeftData.reset();
    } else {
        // The lookup can come back null, which leaves the source empty just as an empty choice
        // does; hence the test before the growth is carried.
        m_chooseLeftData = HeroRebornManager::getHeroOrRideBaseDataById(chooseIds.front());
        // The target is shown at the source's growth, so a new source must rewrite it: a target
        // shown at level 40 drops to 10 when the new source is level 10.
        if (m_chooseLeftData && m_chooseRightData) {
            reborn::carryGrowth(*m_chooseRightData, *m_chooseLeftData);
        }
    }
    updateLeftCell();
    // The right cell is redrawn too, since carryGrowth changes the target record in place.
    updateRightCell();
}

void ItemTransferCardWnd::onChooseRight() {
    const bool ride = getIsTransferRide();
    // Without a source there is no prototype to list targets from, so the tip asks for the left
    // side even though the right one was tapped.
    if (!m_chooseLeftData) {
        Global::use<FlyWordManager>().showSystemTips(
            UIUtils::lanStr(std::string(reborn::cardMissingTip(ride, false, false))));
        return;
    }
    std::vector<World::BaseDataPtr> candidates;
    // Prototypes are not records, so each becomes a preview record at the source's growth for the
    // chooser to show. Its id is the prototype id, which is therefore what the chooser marks as
    // chosen and hands back.
    for (int32_t proto :
         HeroRebornManager::getAllCanChooseDirectTransferProtoData(m_chooseLeftData->getValueInt32(A::ATTR_PROTOID))) {
        candidates.push_back(reborn::cardTargetRecord(proto, *m_chooseLeftData));
    }
    engine::Ref<ItemTransferCardWnd> self(this);
    reborn::openChooser(std::move(candidates), idOf(m_chooseRightData),
                        static_cast<int32_t>(ChooseType::HERO_DIRECT_TRANSFER_PROTO), [self](std::vector<int64_t> ids) {
                            if (self) {
                                self->onChooseRightCallBack(ids);
                            }
                        });
}

void ItemTransferCardWnd::onChooseRightCallBack(const std::vector<int64_t>& chooseIds) {
    if (!stillOpen()) {
        return;
    }
    // The id here is a prototype id, not that of an owned record. The target is built anew from
    // the source as it is now; with no id, or with the source gone, the target is emptied.
    if (!chooseIds.empty() && m_chooseLeftData) {
        m_chooseRightData = reborn::cardTargetRecord(chooseIds.front(), *m_chooseLeftData);
    } else {
        m_chooseRightData.reset();
    }
    updateRightCell();
}

void ItemTransferCardWnd::onTransfer() {
    const bool ride = getIsTransferRide();
    // The tip is empty only when both sides are chosen, so it serves as the go-ahead as well as
    // the message.
    const std::string_view tip =
        reborn::cardMissingTip(ride, m_chooseLeftData != nullptr, m_chooseRightData != nullptr);
    if (!tip.empty()) {
        Global::use<FlyWordManager>().showSystemTips(UIUtils::lanStr(std::string(tip)));
        return;
    }
    DialogArgs args;
    args.info = UIUtils::lanStr("TRANSFER_CARD_SURE_STR");
    engine::Ref<ItemTransferCardWnd> self(this);
    args.btnLeftFunc = [self](MessageResult) {
        // Checked again because the dialog's answer comes after this method has returned, when the
        // window or either choice may be gone.
        if (!self || !self->m_chooseLeftData || !self->m_chooseRightData) {
            return;
        }
        // The records as they are at the moment of confirming.
        const int64_t source = idOf(self->m_chooseLeftData);
        // The two sides travel as different ids: the source as the id of the player's own record,
        // the target as a prototype id.
        const int32_t target = self->m_chooseRightData->getValueInt32(A::ATTR_PROTOID);
        if (self->getIsTransferRide()) {
            Global::use<HeroRebornManager>().send_hero_transfer_horse_c2s(source, target);
        } else {
            Global::use<HeroRebornManager>().send_hero_transfer_hero_c2s(source, target);
        }
    };
    Global::use<DialogManager>().ShowCommonDialog(args);
}

void ItemTransferCardWnd::onClose() {
    closeWindow(WND);
}

} // namespace kt
