/*
 * Lets the player pick a badge and type a name, works out what the pair costs and sends both in
 * one request. Each setData() resets the name and the selection to the guild's current ones, while
 * the layout and the badge cells are built only once. onClickSure() sends at once when nothing is
 * to be paid and otherwise leaves the sending to the dialog's callback. What the guild has bought
 * and what it is called are read from GuildManager each time, so onBadgesuccess() relies on the
 * manager being up to date.
 */
#include "features/guild/GuildChangeFlagWnd.h"

#include "core/log/LoggerHelper.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/guild/GuildManager.h"
#include "features/items/ItemTipWidgets.h"
#include "features/items/ItemUtil.h"
#include "tables/FixedRows.h"
#include "tables/RowLookup.h"
#include "tables/guild_core.h"
#include "ui/text/ResourceTip.h"
#include "ui/text/TypedText.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/DialogManager.h"

namespace kt {

namespace {

using W = WndNameDefine;

constexpr engine::Color BOUGHT{125 / 255.0f, 255 / 255.0f, 29 / 255.0f, 1.0f};
constexpr engine::Color PRICE{239 / 255.0f, 218 / 255.0f, 172 / 255.0f, 1.0f};

using widget::keyText;

// Read from the table at each call, so the label and the question use the same price. Without the
// row it is 0, but a changed name still asks first.
int64_t renameCost() {
    const auto* common = Proto::fixed_rows::GUILD_COMMON_DATA_TIME.find("a new name reads as free");
    if (!common) {
        return 0;
    }
    return common->changenamecost;
}

} // namespace

// Badge cell.

void GuildChangeFlagCell::showPaid(int32_t costType, int32_t costCount) {
    engine::GameObject* go = gameObject();
    auto* costSp = widget::spriteAt(go, "buynode/costSp");
    auto* costLb = widget::labelAt(go, "buynode/costLb");
    if (!costLb) {
        return;
    }
    // Only x is changed below; y and z stay as the layout has them.
    const engine::Vector3 at = costLb->transform()->localPosition();
    if (Global::use<GuildManager>().getIsBoughtBadge(badgeId())) {
        widget::show(costSp, false);
        costLb->setText(UIUtils::lanStr("BUY_ICON_LANUGAGE_BOUGHT_STR"));
        costLb->setColor(BOUGHT);
        // Moves the label left by half its width, so 80 wide gives x = -40. This has to follow
        // setText(), as the width depends on the text.
        costLb->transform()->setLocalPosition({static_cast<float>(-(costLb->printedWidth() / 2)), at.y, at.z});
        return;
    }
    widget::show(costSp, true);
    widget::setSprite(costSp, ResourceTypeDefine::getRespath(costType));
    if (costSp) {
        costSp->gameObject()->GetOrAddComponent<BaseResTips>()->setProtoId(costType, ITEM_TIP_OFFSET_Y, true);
    }
    costLb->setText(std::to_string(costCount));
    costLb->setColor(PRICE);
    // A fixed x, whatever the price's width, because here the label stands beside the resource
    // icon.
    costLb->transform()->setLocalPosition({-10, at.y, at.z});
}

// Window.

void GuildChangeFlagWnd::setData(engine::GameObject* flagCellGo) {
    // The template matters only for the first opening; a later one is stored, but the cells are
    // already built.
    m_flagCellGo = flagCellGo;
    if (!m_isinit) {
        init();
    }
    initWnd();
}

void GuildChangeFlagWnd::init() {
    m_isinit = true;
    engine::GameObject* go = gameObject();
    keyText(widget::labelAt(go, "titleLb"), "GUILD_LANGUAGE_CHANGE_FLAG_TITLE_STR");
    keyText(widget::labelAt(go, "flagtitleLb"), "GUILD_LANGUAGE_CHANGE_FLAG_FLAG_TITLE_STR");
    keyText(widget::labelAt(go, "surebtn/btnLb"), "GUILD_LANGUAGE_CHANGE_FLAG_SURE_STR");
    if (engine::GameObject* cost = widget::childAt(go, "namenode/costSp")) {
        cost->GetOrAddComponent<BaseResTips>()->setProtoId(ResourceTypeDefine::GOLD, ITEM_TIP_OFFSET_Y, true);
    }
    m_input = UIUtils::componentAt<engine::ui::UIInput>(go, "namenode/ChatInput");
    m_picker.init(go);
    closeOnRelease(widget::childAt(go, "btnClose"), W::GUILD_CHANGE_FLAG_NAME, CloseSound::Back);
    widget::onClick(widget::childAt(go, "surebtn"), this, [](GuildChangeFlagWnd& w) { w.onClickSure(); });
}

void GuildChangeFlagWnd::initWnd() {
    engine::GameObject* go = gameObject();
    widget::setText(widget::labelAt(go, "namenode/costLb"), std::to_string(renameCost()));
    if (m_input) {
        m_input->setValue(Global::use<GuildManager>().GetMyGuildName());
    }
    // The picker appends its cells, so building again would show each badge twice.
    if (!m_built) {
        m_built = true;
        m_picker.build(*this, m_flagCellGo.get(), LAYOUT);
    }
    // Comes after the build, since select() can mark only cells that exist. It also discards a
    // choice left from an earlier opening.
    onSelectFalg(Global::use<GuildManager>().GetGuildBagge());
}

// GuildManager must already count the badge as bought and hold the new name, because both are read
// back from it here. The price of the matching cell is redrawn, then the selection and the name
// field follow.
void GuildChangeFlagWnd::onBadgesuccess(int32_t badgeId) {
    for (const auto& cell : cells()) {
        if (cell && cell->badgeId() == badgeId) {
            cell->onChangeSuccess();
            break;
        }
    }
    onSelectFalg(badgeId);
    if (m_input) {
        m_input->setValue(Global::use<GuildManager>().GetMyGuildName());
    }
}

void GuildChangeFlagWnd::onClickSure() {
    // 0 stands for no badge chosen.
    if (selected() == 0) {
        return;
    }
    // As typed: the server keeps the typed name, and shaping is for display only.
    const std::string name = TypedText::of(m_input.get());
    const bool sameName = name == Global::use<GuildManager>().GetMyGuildName();
    const int32_t badge = selected();
    const auto* row = Proto::findRow<Proto::guild_badge_proto>(int64_t{badge}, "the badge is not changed to it");
    if (!row) {
        return;
    }
    // Takes the badge and the name by value: the dialog may answer after this method has returned,
    // and the player confirms what was asked about, not what the field holds by then.
    auto send = [badge, name](MessageResult) { Global::use<GuildManager>().send_guild_change_badge_c2s(badge, name); };
    // Every amount is named after gold, whatever the badge is paid in.
    const std::string gold = ItemUtil::getItemName(ResourceTypeDefine::GOLD);
    // A free badge counts as owned, so only a new name can cost something in that case.
    const bool owned = row->cost_type == 0 || Global::use<GuildManager>().getIsBoughtBadge(badge);
    std::string question;
    if (owned) {
        if (sameName) {
            // Same name and an owned badge cost nothing, so no question is asked.
            send(MessageResult{});
            return;
        }
        question = UIUtils::lanStr("GUILD_LANGUAGE_CHANGE_NAME_TIP_STR", {gold + std::to_string(renameCost())});
    } else if (sameName) {
        question = UIUtils::lanStr("GUILD_LANGUAGE_CHANGE_FLAG_HIGH_TIP_STR", {gold + std::to_string(row->cost_count)});
    } else {
        // One question covers both costs: a badge at 500 and a name at 200 ask for 700. The sum is
        // made in 64 bits, so two large prices do not overflow int32_t.
        question = UIUtils::lanStr("GUILD_LANGUAGE_CHANGE_FLAG_HIGH_AND_NAME_TIP_STR",
                                   {gold + std::to_string(int64_t{row->cost_count} + renameCost())});
    }
    Global::use<DialogManager>().showDialog(question, send, nullptr);
}

} // namespace kt
