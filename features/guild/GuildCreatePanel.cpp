/*
 * Lets the player type a guild name, choose a badge and ask for the guild to be created. initPanel
 * wires the widgets and builds the badge cells once, then shows the cost and selects the first
 * badge. The chosen badge is kept by the picker, and onClickCreateBtn reads it together with the
 * typed name. A free badge sends the request at once, while a paid one asks for confirmation
 * first.
 */
#include "features/guild/GuildCreatePanel.h"

#include "core/Global.h"
#include "core/Services.h"
#include "core/lang/GameLanguageManager.h"
#include "core/log/LoggerHelper.h"
#include "defs/RankDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/RoleUtil.h"
#include "defs/WndNameDefine.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "features/guild/GuildFalgCell.h"
#include "features/guild/GuildManager.h"
#include "features/guild/GuildRowText.h"
#include "features/items/ItemTipWidgets.h"
#include "features/items/ItemUtil.h"
#include "features/items/inspection/CheckOtherManager.h"
#include "features/mainui/ResourceBars.h"
#include "tables/FixedRows.h"
#include "tables/RowLookup.h"
#include "tables/guild_core.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/text/HtmlUtils.h"
#include "ui/text/PlayerText.h"
#include "ui/text/ResourceTip.h"
#include "ui/text/TypedText.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/DialogManager.h"
#include "ui/windows/UIServices.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace kt {

namespace {

using widget::keyText;

// Shared by the panel's creation cost and the paid badge cells. The sprite is checked here because
// its game object is used directly for the tip.
void showCost(engine::ui::UISprite* sp, engine::ui::UILabel* lb, int32_t type, int32_t count) {
    widget::setSprite(sp, ResourceTypeDefine::getRespath(type));
    if (sp) {
        sp->gameObject()->GetOrAddComponent<BaseResTips>()->setProtoId(type, ITEM_TIP_OFFSET_Y, true);
    }
    widget::setText(lb, std::to_string(count));
}

} // namespace

void GuildCreateIconCell::showPaid(int32_t costType, int32_t costCount) {
    engine::GameObject* go = gameObject();
    showCost(widget::spriteAt(go, "buynode/costSp"), widget::labelAt(go, "buynode/costLb"), costType, costCount);
}

void GuildCreatePanel::init() {
    if (m_isinit) {
        return;
    }
    m_isinit = true;
    engine::GameObject* go = gameObject();
    keyText(widget::labelAt(go, "nameLb"), "GUILD_LANGUAGE_NAME_SHOW_STR");
    keyText(widget::labelAt(go, "createbtn/btnLb"), "GUILD_LANGUAGE_CREATE_BTN_STR");
    m_input = UIUtils::componentAt<engine::ui::UIInput>(go, "ChatInput");
    if (m_input) {
        m_input->setDefaultText(UIUtils::lanStr("GUILD_LANGUAGE_DEFAULT_NAME_SHOW_STR"));
    }
    m_costSp = widget::spriteAt(go, "costnode/costSp");
    m_costLb = widget::labelAt(go, "costnode/costLb");
    m_picker.init(go);
    widget::onClick(widget::childAt(go, "createbtn"), this, [](GuildCreatePanel& p) { p.onClickCreateBtn(); });
}

// Can be called again: the wiring and the badge cells are made once, while the cost and the
// selection are set anew each time.
void GuildCreatePanel::initPanel() {
    init();
    if (const auto* common = Proto::fixed_rows::GUILD_COMMON_DATA_TIME.find("the creation cost is not shown")) {
        showCost(m_costSp.get(), m_costLb.get(), common->create_cost_type, common->create_cost);
    }
    if (!m_built) {
        m_built = true;
        // The cells are built from p_flagCellGo, so it has to be set before the first call; a
        // later change has no effect.
        m_picker.build(*this, p_flagCellGo.get(), LAYOUT);
    }
    // With no badge cell the selection becomes 0, which onClickCreateBtn takes as no badge and
    // sends nothing.
    OnChooseFlag(cells().empty() || !cells().front() ? 0 : cells().front()->badgeId());
}

std::string GuildCreatePanel::typedName() const {
    return TypedText::of(m_input.get());
}

void GuildCreatePanel::onClickCreateBtn() {
    const std::string name = typedName();
    if (name.empty()) {
        Global::use<FlyWordManager>().showSystemTips(UIUtils::lanStr("GUILD_LANGUAGE_NO_INPUT_NAME_TIP_STR"));
        return;
    }
    const int32_t badge = selectedBadge();
    if (badge == 0) {
        return;
    }
    const auto* row = Proto::findRow<Proto::guild_badge_proto>(int64_t{badge}, "the guild is not founded with it");
    if (!row) {
        return;
    }
    // A cost type of 0 marks a free badge, for which there is no extra price to confirm.
    if (row->cost_type == 0) {
        Global::use<GuildManager>().send_guild_create_c2s(name, badge);
        return;
    }
    const auto* common = Proto::fixed_rows::GUILD_COMMON_DATA_TIME.find("the founding price shows no extra cost");
    // The 64-bit type makes the sum below a 64-bit addition. Without the common row the total
    // equals the badge's own price.
    const int64_t create = common ? common->create_cost : 0;
    const std::string item = ItemUtil::getItemName(row->cost_type);
    // The text names the badge's price and then the total: a badge of 100 with a creation cost of
    // 50 shows 100 and 150. The name and badge are captured by value, because the answer comes
    // after this method's locals are gone; what is typed meanwhile does not alter the request.
    Global::use<DialogManager>().showDialog(
        UIUtils::lanStr("GUILD_LANGUAGE_CREATE_HIGH_TIP_STR",
                        {item + std::to_string(row->cost_count), item + std::to_string(row->cost_count + create)}),
        [name, badge](MessageResult) { Global::use<GuildManager>().send_guild_create_c2s(name, badge); }, nullptr);
}

} // namespace kt
