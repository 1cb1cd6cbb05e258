/*
 * Drives small widgets that show item information: press-and-hold tips on icons and titles, and a
 * row of stars. Both tip classes store a prototype and an offset, and their press handlers pass
 * the current values to onTipPress, which opens or closes the floating tip through ItemHooks. The
 * star row builds its sprites on first use and then shows, hides and places them for each new
 * grade.
 */
#include "features/items/ItemTipWidgets.h"

#include "core/log/LoggerHelper.h"
#include "defs/ResourceTypeDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UISprite.h"
#include "features/items/ItemServices.h"
#include "features/items/ItemUtil.h"
#include "ui/grid/RowTaps.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetEvents.h"

#include <algorithm>

namespace kt {

namespace {

void closeTip() {
    ItemHooks::call("item tip", &ItemServices::closeItemTip);
}

// Press shows the item's tip (not for items with their own detail window); release closes it.
void onTipPress(engine::GameObject* go, bool havedata, int32_t protoId, int32_t posydis, bool pressed) {
    if (!havedata) {
        return;
    }
    // Release is handled before the item check, so it closes the tip whatever kind of item the
    // widget now holds.
    if (!pressed) {
        closeTip();
        return;
    }
    if (!ItemUtil::getIsNeedOpenWnd(protoId)) {
        ItemHooks::call("item tip", &ItemServices::openItemTip, protoId, go, posydis);
    }
}

} // namespace

void BaseResTips::init() {
    // setProtoId runs this on every call, so the flag keeps the handlers from being attached again
    // when a cell is reused.
    if (is_init) {
        return;
    }
    m_resSp = gameObject()->GetComponent<engine::ui::UISprite>();
    auto* l = engine::ui::UIEventListener::get(gameObject());
    engine::Ref<BaseResTips> self(this);
    widget::onPress(gameObject(), this, [](BaseResTips& t, bool pressed) {
        onTipPress(t.gameObject(), t.is_havedata, t.m_protoId, t.m_posydis, pressed);
    });
    // A drag closes the tip without waiting for the release. The handler tests a Ref to the
    // behaviour instead of relying on a bare this.
    l->onDrag = [self](engine::GameObject*, engine::Vector2) {
        if (self) {
            closeTip();
        }
    };
    // A tip on a row's picture: the drag that closes the tip also scrolls the row's list.
    widget::dragsItsList(gameObject());
    is_init = true;
}

void BaseResTips::setProtoId(int32_t protoId, int32_t posydis, bool needsp) {
    init();
    // A tip still open would show the previous item, so it is closed before the prototype changes.
    closeTip();
    m_protoId = protoId;
    m_posydis = posydis;
    if (needsp && m_resSp) {
        m_resSp->setSpriteName(ResourceTypeDefine::getRespath(protoId));
    }
    // Presses are ignored until this is set, which keeps the default prototype 0 from being shown.
    is_havedata = true;
}

void BaseResTips::_OnDestroy() {
    // Removing the widget while it is held may leave no release to close the tip, so it is closed
    // here.
    closeTip();
    KetravoBehaviour::_OnDestroy();
}

void BaseTitleTips::_Awake() {
    KetravoBehaviour::_Awake();
    // The handler reads the fields at press time, so later setProtoId calls need no new wiring.
    widget::onPress(gameObject(), this, [](BaseTitleTips& t, bool pressed) {
        onTipPress(t.gameObject(), t.is_havedata, t.m_protoId, t.m_posydis, pressed);
    });
    is_init = true;
}

void BaseTitleTips::setProtoId(int32_t protoId, int32_t posydis) {
    closeTip();
    m_protoId = protoId;
    m_posydis = posydis;
    is_havedata = true;
}

void BaseTitleTips::_OnDestroy() {
    closeTip();
    KetravoBehaviour::_OnDestroy();
}

void BaseStar::init() {
    if (is_init) {
        return;
    }
    // Set before the search, so a layout without a star sprite is logged once and leaves the list
    // empty; setStarNum then has nothing to draw.
    is_init = true;
    engine::GameObject* first = nullptr;
    for (size_t i = 0; i < gameObject()->childCount() && !first; ++i) {
        engine::GameObject* c = gameObject()->child(i);
        if (c->GetComponent<engine::ui::UISprite>()) {
            first = c;
        }
    }
    if (!first) {
        LoggerHelper::Error("BaseStar: the layout holds no star sprite");
        return;
    }
    m_starsps.emplace_back(first->GetComponent<engine::ui::UISprite>());
    // The layout's own star is number 0, so counting from 1 brings the total to STAR_COUNT.
    for (int32_t i = 1; i < STAR_COUNT; ++i) {
        engine::GameObject* copy = engine::Instantiate(first, gameObject());
        copy->transform()->setLocalScale({1, 1, 1});
        m_starsps.emplace_back(copy->GetComponent<engine::ui::UISprite>());
    }
}

void BaseStar::setStarNum(int32_t shownum) {
    init();
    // Clamping comes before placing, so the centre offset is worked out from the stars really
    // shown: 9 becomes 7 and -2 becomes 0.
    m_showNum = std::clamp(shownum, 0, STAR_COUNT);
    is_havedata = true;
    int32_t x = p_startPosX;
    if (p_positiontype == p_positioncenter) {
        x += UIUtils::getStartIndexPosx(p_sartWidth, p_maxNum, m_showNum);
    }
    for (size_t i = 0; i < m_starsps.size(); ++i) {
        const auto& sp = m_starsps[i];
        if (!sp) {
            continue;
        }
        const bool shown = static_cast<int32_t>(i) < m_showNum;
        sp->gameObject()->SetActive(shown);
        if (shown) {
            // With left placement, start 0 and width 27, three stars stand at x 0, 27 and 54;
            // centring shifts them all by the same offset.
            sp->gameObject()->transform()->setLocalPosition(
                {static_cast<float>(x + p_sartWidth * static_cast<int32_t>(i)), 0.0f, 0.0f});
        }
    }
}

} // namespace kt
