/*
 * Handles a shortage of gem stones: it offers to compose what the bag allows, or points to the
 * field and the shop when nothing can be composed. setData stores the request and passes init to
 * dataCame; init sets the fixed texts and the button handlers. fill works out the count and shows
 * one of the two panels, and onClickSure later sends the count that fill left behind.
 */
#include "features/treasures/GemStoneUnEnougthWnd.h"

#include "defs/ColorDefine.h"
#include "defs/SoundDefine.h"
#include "engine/GameObject.h"
#include "features/items/ItemUtil.h"
#include "features/treasures/GemStoneManager.h"
#include "ui/text/HtmlUtils.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"

#include <algorithm>

namespace kt {

namespace {

using engine::GameObject;
using widget::setText;

std::string green(const std::string& text) {
    return HtmlUtils::getWidgetColorText(text, ColorDefine::HIGHLIGHTGREEN_HTML);
}

} // namespace

// Both fields are stored before dataCame is called, because fill works from them.
void GemStoneUnEnougthWnd::setData(int32_t protoId, int32_t needcount) {
    m_protoId = protoId;
    m_needcount = needcount;
    dataCame([this] { init(); });
}

void GemStoneUnEnougthWnd::init() {
    GameObject* root = gameObject();
    setText(widget::labelAt(root, "titleLb"), UIUtils::lanStr("GEMSTONE_LEVELUP_UNENOUGTH_TITLE_STR"));
    setText(widget::labelAt(root, "unable/tipLb"), UIUtils::lanStr("GEMSTONE_LEVELUP_UNENOUGTH_TIP_STR"));
    setText(widget::labelAt(root, "unable/fieldBtn/btnLb"), UIUtils::lanStr("GEMSTONE_GOFIELD_GET_STR"));
    setText(widget::labelAt(root, "unable/shopBtn/btnLb"), UIUtils::lanStr("GEMSTONE_GOSHOP_GET_STR"));
    setText(widget::labelAt(root, "compose/sureBtn/btnLb"), UIUtils::lanStr("Common_notice_text_0001"));
    setText(widget::labelAt(root, "compose/cancelBtn/btnLb"), UIUtils::lanStr("Common_notice_text_0002"));
    engine::Ref<GemStoneUnEnougthWnd> self(this);
    // Wraps a method as a callable that first tests the reference, so a click arriving after the
    // window is gone does nothing. The lambdas below drop the event argument, which none of the
    // steps needs.
    auto act = [self](void (GemStoneUnEnougthWnd::*step)()) {
        return [self, step] {
            if (self) {
                (self.get()->*step)();
            }
        };
    };
    closeOnRelease(widget::childAt(root, "closeBtn"), WND, CloseSound::Back);
    widget::onClick(widget::childAt(root, "unable/fieldBtn"), this,
                    [fn = act(&GemStoneUnEnougthWnd::onClickGoField)](auto&) { fn(); });
    widget::onClick(widget::childAt(root, "unable/shopBtn"), this,
                    [fn = act(&GemStoneUnEnougthWnd::onClickGoShop)](auto&) { fn(); });
    widget::onClick(widget::childAt(root, "compose/sureBtn"), this,
                    [fn = act(&GemStoneUnEnougthWnd::onClickSure)](auto&) { fn(); });
    // Cancel closes the window just as the close button does, only without a sound.
    closeOnRelease(widget::childAt(root, "compose/cancelBtn"), WND, CloseSound::None);
}

void GemStoneUnEnougthWnd::fill() {
    GameObject* root = gameObject();
    std::map<int32_t, int32_t> needs;
    // Returns how many of the wanted stone can be made and fills needs with the stones that takes,
    // prototype id to count.
    m_cancomposecount = ItemUtil::getEquipGemStoneCanComposeNumsAndNeeds(m_protoId, m_needcount, needs);
    // Never more than asked for, whatever the bag could make.
    m_cancomposecount = std::min(m_cancomposecount, m_needcount);
    // One stone is enough for the compose panel. With 5 wanted and 2 possible it offers 2; with 7
    // possible the cap gives 5; with 0 the other panel shows.
    const bool able = m_cancomposecount >= 1;
    widget::show(widget::childAt(root, "unable"), !able);
    widget::show(widget::childAt(root, "compose"), able);
    // The compose labels keep their earlier text here, which does not show because their panel is
    // hidden.
    if (!able) {
        return;
    }
    const std::string name = ItemUtil::getItemNameWithHtml(m_protoId);
    setText(widget::labelAt(root, "compose/countLb"),
            HtmlUtils::getWidgetColorText(
                UIUtils::lanStr("CURRENT_CAN_COMPOSEGEM_STONE_NUM", {green(std::to_string(m_cancomposecount)), name}),
                ColorDefine::NORMALDESCOLOR));
    // A map keeps the consumed stones in ascending prototype order.
    std::string lines;
    // Each material ends its own line, so the closing tip always starts a new one: two materials
    // give three lines.
    for (const auto& [proto, count] : needs) {
        lines += UIUtils::lanStr("GEMSTONE_COMPOSE_COST_MATERIAL_TIP",
                                 {green(std::to_string(count)), ItemUtil::getItemNameWithHtml(proto)}) +
                 "\n";
    }
    lines += UIUtils::lanStr("GEMSTONE_COMPOSE_TIP");
    setText(widget::labelAt(root, "compose/materialLb"),
            HtmlUtils::getWidgetColorText(lines, ColorDefine::NORMALDESCOLOR));
}

void GemStoneUnEnougthWnd::onClickGoField() {
    Global::use<GemStoneManager>().onGoFiledGetGemStone(m_protoId);
}

void GemStoneUnEnougthWnd::onClickGoShop() {
    Global::use<GemStoneManager>().onGoBuyGemStone(m_protoId);
}

// Sends the capped count from fill, not the count asked for: with 5 wanted and 2 possible, it
// requests 2. Nothing is sent before the data has come or when nothing can be made. The window is
// not closed here; the manager hides it when the success reply arrives.
void GemStoneUnEnougthWnd::onClickSure() {
    if (!dataHasCome() || m_cancomposecount < 1) {
        return;
    }
    Global::use<GemStoneManager>().send_gem_stone_auto_compose_c2s(m_protoId, m_cancomposecount);
}

} // namespace kt
