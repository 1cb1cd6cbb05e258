/*
 * Runs the part of a window that is the same for every action with a cooldown, and leaves the
 * texts, the seconds left and the content to the derived class. The first setData binds the shared
 * widgets and then calls build; each UpdateUI calls refresh and then redraws the cooldown, which
 * Update keeps current frame by frame. A tap on the action button goes to onAction, and askConfirm
 * puts the question before the action runs.
 */
#include "features/hero_growth/reborn/RebornActionWnd.h"

#include "defs/WndNameDefine.h"
#include "engine/ui/UILabel.h"
#include "features/hero_growth/reborn/HeroRebornRules.h"
#include "features/items/ItemPopupSupport.h"
#include "tables/ConstantTables.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/utils/UIUtils.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/DialogManager.h"
#include "ui/windows/PopWindowManager.h"

#include <string>

namespace kt {

using engine::ui::UILabel;
using reborn::setText;

namespace {} // namespace

void RebornActionWnd::setData(engine::GameObject* cellgo, engine::GameObject* itemcellgo) {
    // The templates and the price are set before the window is built, so build and the first draw
    // can already use them.
    m_baseRoleCellGo = cellgo;
    m_itemCellGo = itemcellgo;
    const Action& a = action();
    m_cd.setPrice(Proto::CommonData::value(a.forceCost), Proto::CommonData::value(a.cdTime));
    firstDataCame([this] { bind(); });
}

void RebornActionWnd::bind() {
    const Action& a = action();
    engine::GameObject* root = gameObject();
    m_titleLb = UIUtils::componentAt<UILabel>(root, "titleLb");
    m_closeBtn = root->findChild("btnClose");
    m_detailBtn = root->findChild("detailBtn");
    m_detailLb = UIUtils::componentAt<UILabel>(root, "detailBtn/btnLb");
    m_actionBtn = root->findChild("unpackBtn");
    // Must come before the button's text is set below, since find is what fills m_btnLb.
    m_cd.find(root, std::string(a.cdTips), std::string(a.forcedName));
    widget::onClick(m_detailBtn.get(), this, [](RebornActionWnd& w) { w.onDetail(); });
    widget::onRelease(m_closeBtn.get(), this, [](RebornActionWnd& w) { w.onClose(); });
    widget::onClick(m_actionBtn.get(), this, [](RebornActionWnd& w) { w.onAction(); });
    setText(m_titleLb, lan(a.title));
    setText(m_cd.m_btnLb, lan(a.button));
    setText(m_detailLb, lan("Common_Explain_STR"));
    // Last, so the derived window can count on the shared widgets being found and titled.
    build(root);
}

void RebornActionWnd::UpdateUI() {
    refresh();
    UpdateCDUI();
}

void RebornActionWnd::UpdateCDUI() {
    m_cd.update(cooldownLeft());
}

void RebornActionWnd::Update() {
    // Frames that pass before the window is ready to draw leave the cooldown block alone.
    if (readyToDraw()) {
        m_cd.tick(cooldownLeft());
    }
}

void RebornActionWnd::onDetail() {
    Global::use<PopWindowManager>().open(WndNameDefine::EXPLAIN_WND, {static_cast<int32_t>(action().explain)});
}

void RebornActionWnd::onClose() {
    closeWindow(action().wnd);
}

void RebornActionWnd::showChooseTip() {
    Global::use<FlyWordManager>().showSystemTips(lan("CHOOSE_HERO_NOTICE"));
}

void RebornActionWnd::askConfirm(std::function<void()> confirmed) {
    // The question is picked when it is asked: a dialog opened during the cooldown keeps the
    // forced text even if the cooldown ends before the answer.
    const Action& a = action();
    Global::use<DialogManager>().showDialog(
        lan(cooldownLeft() > 0 ? a.forcedNotice : a.notice),
        [confirmed = std::move(confirmed)](MessageResult) { confirmed(); }, nullptr);
}

} // namespace kt
