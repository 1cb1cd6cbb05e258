/*
 * Shows the first-charge rewards and a button whose meaning follows the charge manager's
 * first-charge state. Opening the window hands over a cell template, and its arrival triggers
 * bind, which fills the fixed texts and wires the buttons. buildItems clones the template for the
 * rewards of the fixed table row. The state is not kept here: both the button's look and its click
 * ask ChargeManager for it afresh.
 */
#include "features/charging/FirstChargeWnd.h"

#include "core/lang/GameLanguageManager.h"
#include "core/log/LoggerHelper.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/EffectDefine.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/charging/ChargeManager.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemVo.h"
#include "tables/FixedRows.h"
#include "tables/RowLookup.h"
#include "tables/first_charge.h"
#include "ui/text/QVSpriteAnimation.h"
#include "ui/utils/ButtonEffect.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"
#include "ui/windows/WindowRegistration.h"
#include "ui/windows/WndTitle.h"

namespace kt {

namespace {

engine::Ref<FirstChargeWnd>& firstChargeWndSlot() {
    static engine::Ref<FirstChargeWnd> wnd;
    return wnd;
}

// Distance between neighbouring reward cells, along x in the anchor's local space.
constexpr float ITEM_STEP = 120.0f;

} // namespace

FirstChargeWnd* FirstChargeWnd::current() {
    return firstChargeWndSlot().get();
}

void FirstChargeWnd::bind() {
    engine::GameObject* root = gameObject();
    attachResourceBar(widget::childAt(root, "bottom"), ResourceTypeDefine::PHYSICAL, ResourceTypeDefine::MONEY,
                      ResourceTypeDefine::GOLD, typeName());
    auto* content = widget::labelAt(root, "contentLb");
    widget::setText(content, UIUtils::lanStr("CHARGE_LANGUAGE_FIRST_CHARGE_FIRST_ANY_STR"));
    widget::setText(widget::labelAt(root, "titleLb"), UIUtils::lanStr("CHARGE_LANGUAGE_FIRST_CHARGE_TITLE_STR"));
    auto* talk = widget::labelAt(root, "talkSp/talkLb");
    widget::setText(talk, UIUtils::lanStr("CHARGE_LANGUAGE_FIRST_CHARGE_TALK_STR"));
    if (talk) {
        // The label lays its text out whenever its size is read.
        if (auto* bubble = widget::spriteAt(root, "talkSp")) {
            // The bubble is fitted to the translated text, so this has to follow the setText
            // above. A label 90 high gives a bubble of 120.
            bubble->setHeight(talk->height() + 30);
        }
    }
    if (content && GameLanguageManager::Instance().isArabic()) {
        content->setWidth(600);
    }
    if (engine::GameObject* effect = widget::childAt(root, "chargeBtn/effect")) {
        // Uses the animation already on the effect object and adds one only if it is lacking. If
        // the layout has no such object, m_btnEffect stays null and updateOnFirstStateChange skips
        // the effect.
        m_btnEffect = engine::Ref<QVSpriteAnimation>(effect->GetComponent<QVSpriteAnimation>());
        if (!m_btnEffect) {
            m_btnEffect = engine::Ref<QVSpriteAnimation>(effect->AddComponent<QVSpriteAnimation>());
        }
    }
    closeOnRelease(widget::childAt(root, "closeBtn"), NAME, CloseSound::Back);
    widget::onClick(widget::childAt(root, "chargeBtn"), this, [](FirstChargeWnd& s) { s.onClickCharge(); });
}

void FirstChargeWnd::setItemCellGo(engine::GameObject* itemCell) {
    // The items are built from the first cell template given; a later one is not taken.
    if (dataHasCome()) {
        return;
    }
    // Kept before dataCame, since buildItems needs the template. A null template is accepted too;
    // buildItems then makes no cells.
    m_itemcellGo = engine::Ref<engine::GameObject>(itemCell);
    dataCame([this] { bind(); });
}

// Adds cells without removing earlier ones and starts again at x 0, so a second run would lay a
// second set over the first.
void FirstChargeWnd::buildItems() {
    engine::GameObject* anchor = widget::childAt(gameObject(), "itemPos");
    const auto* row = Proto::fixed_rows::FIRST_CHARGE.find("FirstChargeWnd shows no rewards");
    if (!row || !anchor || !m_itemcellGo) {
        return;
    }
    float x = 0;
    for (const auto& pair : row->rewards) {
        // An entry needs two values because both are read below. A skipped entry takes no place in
        // the row.
        if (!pair || pair->size() < 2) {
            continue;
        }
        engine::GameObject* go = engine::Instantiate(m_itemcellGo.get(), anchor);
        go->SetActive(true);
        go->transform()->setLocalScale({1, 1, 1});
        go->transform()->setLocalPosition({x, 0, 0});
        // Moves on before the item is looked up, so cells stand at 0, 120, 240 even when one of
        // them turns out to be unknown.
        x += ITEM_STEP;
        auto vo = std::make_shared<ItemVo>();
        if (!vo->initDataByProtoId(pair->at(0), pair->at(1), 0)) {
            LoggerHelper::ErrorF("FirstChargeWnd: reward item {} is unknown", pair->at(0));
            continue;
        }
        BaseItem* item = go->GetComponent<BaseItem>();
        if (!item) {
            item = go->AddComponent<BaseItem>();
        }
        // Set before SetData, so the flag is already in place when the item takes its data.
        item->is_needShowName = false;
        item->SetData(vo);
    }
}

// State 0 shows the button with the "go" text and no effect. State 2 hides the button and shows
// the "hadgetSp" mark. Other values, such as 1, show the button with the "get" text and the
// effect. Run it again after the state changes, as nothing here watches for that.
void FirstChargeWnd::updateOnFirstStateChange() {
    const int32_t state = Global::use<ChargeManager>().getFirstChargeState();
    engine::GameObject* root = gameObject();
    widget::show(widget::childAt(root, "hadgetSp"), state == 2);
    widget::show(widget::childAt(root, "chargeBtn"), state != 2);
    if (state != 2) {
        widget::setText(widget::labelAt(root, "chargeBtn/label"),
                        UIUtils::lanStr(state == 0 ? "CHARGE_LANGUAGE_FIRST_CHARGE_GO_STR"
                                                   : "CHARGE_LANGUAGE_FIRST_CHARGE_GET_STR"));
    }
    if (!m_btnEffect) {
        return;
    }
    // The effect marks only a reward that can be fetched now, so it is off both before the first
    // charge and after the reward was taken.
    showButtonEffect(m_btnEffect.get(), state != 2 && state != 0);
}

// Reads the state at the moment of the click, not the one last drawn. State 0 leads to the charge
// window; otherwise the reward is requested from the server.
void FirstChargeWnd::onClickCharge() {
    if (Global::use<ChargeManager>().getFirstChargeState() == 0) {
        Global::use<ChargeManager>().onOpenChargeWnd(-1, -1, -1);
    } else {
        Global::use<ChargeManager>().send_charge_first_rewards_c2s();
    }
}

void registerFirstChargeWnd() {
    LayoutWindowCalls<FirstChargeWnd> calls;
    calls.opened = [](FirstChargeWnd& wnd, const std::vector<engine::GameObject*>& objs, const Args&) {
        // The cell template is the second loaded object. With fewer objects the window still opens
        // and is bound, but shows no reward cells.
        wnd.setItemCellGo(objs.size() > 1 ? objs[1] : nullptr);
    };
    registerWindow<FirstChargeWnd, FirstChargeWnd>(
        Global::use<PopWindowManager>(), FirstChargeWnd::NAME, WindowLayer::Wnd,
        std::function<engine::Ref<FirstChargeWnd>*()>([] { return &firstChargeWndSlot(); }), std::move(calls));
}

} // namespace kt
