#include "features/guild/GuildChangeFlagWnd.h"

#include "core/lang/ArabicSupport.h"
#include "core/log/LoggerHelper.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIText.h"
#include "features/guild/GuildFalgCell.h"
#include "features/guild/GuildManager.h"
#include "features/items/ItemTipWidgets.h"
#include "features/items/ItemUtil.h"
#include "tables/guild_core.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVDragScrollView.h"
#include "ui/grid/QVGridList.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/DialogManager.h"

#include <charconv>

namespace kt {

namespace {

using W = WndNameDefine;

constexpr engine::Color BOUGHT{125 / 255.0f, 255 / 255.0f, 29 / 255.0f, 1.0f};
constexpr engine::Color PRICE{239 / 255.0f, 218 / 255.0f, 172 / 255.0f, 1.0f};

void keyText(engine::ui::UILabel* label, const char* key) {
    widget::setText(label, UIUtils::lanStr(key));
}

int64_t renameCost() {
    const auto* common = Proto::guild_common_proto::Instance().Find("1");
    if (!common) {
        LoggerHelper::Error("guild_common_proto has no row 1; a new name reads as free");
        return 0;
    }
    return common->changenamecost;
}

// Rows of cells a section needs: at least one, so an empty section keeps its place.
int rows(int count, int perRow) {
    return (count - 1) / perRow + 1;
}

} // namespace

// Badge cell.

void GuildChangeFlagCell::init() {
    if (is_init) {
        return;
    }
    is_init = true;
    engine::GameObject* go = gameObject();
    if (engine::GameObject* flag = widget::childAt(go, "flagSp")) {
        m_flagcell = flag->GetOrAddComponent<GuildFalgCell>();
        flag->GetOrAddComponent<QVDragScrollView>();
        widget::onClick(flag, this, [](GuildChangeFlagCell& c) {
            if (!c.OnChoosed.empty()) {
                c.OnChoosed.emit(c.m_badgeId);
            }
        });
    }
}

void GuildChangeFlagCell::setData(int32_t badgeId) {
    init();
    m_badgeId = badgeId;
    if (m_flagcell) {
        m_flagcell->setBadgeId(badgeId, true);
    }
    updateBought();
}

void GuildChangeFlagCell::updateBought() {
    engine::GameObject* go = gameObject();
    const auto* row = Proto::guild_badge_proto::Instance().Find(int64_t{m_badgeId});
    engine::GameObject* buynode = widget::childAt(go, "buynode");
    if (!row || row->cost_type == 0) {
        widget::show(buynode, false);
        return;
    }
    widget::show(buynode, true);
    auto* costSp = widget::spriteAt(go, "buynode/costSp");
    auto* costLb = widget::labelAt(go, "buynode/costLb");
    if (!costLb) {
        return;
    }
    const engine::Vector3 at = costLb->transform()->localPosition();
    if (guildManager().getIsBoughtBadge(m_badgeId)) {
        widget::show(costSp, false);
        costLb->setText(UIUtils::lanStr("BUY_ICON_LANUGAGE_BOUGHT_STR"));
        costLb->setColor(BOUGHT);
        costLb->transform()->setLocalPosition({static_cast<float>(-(costLb->width() / 2)), at.y, at.z});
        return;
    }
    widget::show(costSp, true);
    widget::setSprite(costSp, ResourceTypeDefine::getRespath(row->cost_type));
    if (costSp) {
        costSp->gameObject()->GetOrAddComponent<BaseResTips>()->setProtoId(row->cost_type, 80, true);
    }
    costLb->setText(std::to_string(row->cost_count));
    costLb->setColor(PRICE);
    costLb->transform()->setLocalPosition({-10, at.y, at.z});
}

void GuildChangeFlagCell::onChangeSuccess() {
    updateBought();
}

void GuildChangeFlagCell::setSelect(bool on) {
    init();
    widget::show(widget::childAt(gameObject(), "selectSp"), on);
}

bool GuildChangeFlagCell::isSelected() const {
    engine::GameObject* mark = gameObject()->findChild("selectSp");
    return mark && mark->activeSelf();
}

// Window.

void GuildChangeFlagWnd::setData(engine::GameObject* flagCellGo) {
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
    keyText(widget::labelAt(go, "badgeview/content/normalnode/titleLb"), "GUILD_LANGUAGE_NORMAL_FLAG_STR");
    keyText(widget::labelAt(go, "badgeview/content/highnode/titleLb"), "GUILD_LANGUAGE_HIGH_FLAG_STR");
    keyText(widget::labelAt(go, "surebtn/btnLb"), "GUILD_LANGUAGE_CHANGE_FLAG_SURE_STR");
    if (engine::GameObject* cost = widget::childAt(go, "namenode/costSp")) {
        cost->GetOrAddComponent<BaseResTips>()->setProtoId(ResourceTypeDefine::GOLD, 80, true);
    }
    m_input = widget::at<engine::ui::UIInput>(go, "namenode/ChatInput");
    if (engine::GameObject* content = widget::childAt(go, "badgeview/content")) {
        auto* grid = content->AddComponent<QVGridList>();
        setUpGrid(*grid, {.direction = QVGridList::ScrollDirection::VERTICAL,
                          .startX = 176,
                          .startY = -62,
                          .riskDis = -10,
                          .changePageDis = 100,
                          .irregularity = true});
        grid->init();
        m_grid = grid;
    }
    closeOnRelease(widget::childAt(go, "btnClose"), W::GUILD_CHANGE_FLAG_NAME);
    widget::onClick(widget::childAt(go, "surebtn"), this, [](GuildChangeFlagWnd& w) { w.onClickSure(); });
}

void GuildChangeFlagWnd::initWnd() {
    engine::GameObject* go = gameObject();
    widget::setText(widget::labelAt(go, "namenode/costLb"), std::to_string(renameCost()));
    if (m_input) {
        m_input->setValue(guildManager().GetMyGuildName());
    }
    if (!m_built) {
        m_built = true;
        buildCells();
    }
    onSelectFalg(guildManager().GetGuildBagge());
}

void GuildChangeFlagWnd::buildCells() {
    std::vector<int32_t> free;
    std::vector<int32_t> paid;
    Proto::guild_badge_proto::Instance().ListItem([&](const Proto::guild_badge_protoItem& row) {
        int32_t id = 0;
        const std::string_view text = row.id;
        const auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
        if (ec != std::errc{} || p != text.data() + text.size()) {
            LoggerHelper::ErrorF("guild_badge_proto: row id {} is not a number; that badge is left out", text);
            return;
        }
        (row.cost_type == 0 ? free : paid).push_back(id);
    });
    engine::GameObject* go = gameObject();
    engine::GameObject* freeNode = widget::childAt(go, "badgeview/content/normalnode");
    engine::GameObject* paidNode = widget::childAt(go, "badgeview/content/highnode");
    engine::GameObject* freeContent = widget::childAt(freeNode, "content");
    engine::GameObject* paidContent = widget::childAt(paidNode, "content");
    if (!m_flagCellGo || !freeContent || !paidContent) {
        LoggerHelper::Error("GuildChangeFlagWnd: no badge cell template or no badge sections; no badge is offered");
        return;
    }
    auto place = [&](engine::GameObject* parent, int32_t id, engine::Vector3 at) {
        engine::GameObject* cellGo = engine::Instantiate(m_flagCellGo.get(), parent);
        cellGo->SetActive(true);
        cellGo->transform()->setLocalScale(engine::Vector3::one());
        cellGo->transform()->setLocalPosition(at);
        auto* cell = cellGo->AddComponent<GuildChangeFlagCell>();
        cell->setData(id);
        m_subs += cell->OnChoosed.connect(*this, [this](int32_t badge) { onSelectFalg(badge); });
        m_cells.emplace_back(cell);
    };
    for (size_t i = 0; i < free.size(); ++i) {
        const int n = static_cast<int>(i);
        place(freeContent, free[i],
              {static_cast<float>(CELL_W * (n % PER_ROW)), static_cast<float>(-FREE_ROW_H * (n / PER_ROW)), 0.0f});
    }
    const int freeH = FREE_ROW_H * rows(static_cast<int>(free.size()), PER_ROW);
    engine::Vector3 paidAt = paidNode->transform()->localPosition();
    paidAt.y = freeNode->transform()->localPosition().y - static_cast<float>(freeH + 56);
    paidNode->transform()->setLocalPosition(paidAt);
    for (size_t i = 0; i < paid.size(); ++i) {
        const int n = static_cast<int>(i);
        place(paidContent, paid[i],
              {static_cast<float>(CELL_W * (n % PER_ROW)), static_cast<float>(-PAID_ROW_H * (n / PER_ROW) - 10), 0.0f});
    }
    if (m_grid) {
        m_grid->setContainerSize(600, freeH + PAID_ROW_H * rows(static_cast<int>(paid.size()), PER_ROW) + 86);
    }
}

void GuildChangeFlagWnd::onSelectFalg(int32_t badgeId) {
    for (const auto& cell : m_cells) {
        if (cell) {
            cell->setSelect(cell->badgeId() == badgeId);
        }
    }
    m_selectId = badgeId;
}

void GuildChangeFlagWnd::onBadgesuccess(int32_t badgeId) {
    for (const auto& cell : m_cells) {
        if (cell && cell->badgeId() == badgeId) {
            cell->onChangeSuccess();
            break;
        }
    }
    onSelectFalg(badgeId);
    if (m_input) {
        m_input->setValue(guildManager().GetMyGuildName());
    }
}

void GuildChangeFlagWnd::onClickSure() {
    if (m_selectId == 0) {
        return;
    }
    std::string name = engine::ui::text::stripMarkup(m_input ? m_input->value() : std::string());
    if (ArabicSupport::hasArabicLetters(name)) {
        name = ArabicSupport::shape(name);
    }
    const bool sameName = name == guildManager().GetMyGuildName();
    const int32_t badge = m_selectId;
    const auto* row = Proto::guild_badge_proto::Instance().Find(int64_t{badge});
    if (!row) {
        LoggerHelper::ErrorF("guild_badge_proto has no row {}; the badge is not changed to it", badge);
        return;
    }
    auto send = [badge, name](MessageResult) { guildManager().send_guild_change_badge_c2s(badge, name); };
    // Every amount is named after gold, whatever the badge is paid in.
    const std::string gold = ItemUtil::getItemName(ResourceTypeDefine::GOLD);
    const bool owned = row->cost_type == 0 || guildManager().getIsBoughtBadge(badge);
    std::string question;
    if (owned) {
        if (sameName) {
            send(MessageResult{});
            return;
        }
        question = UIUtils::lanStr("GUILD_LANGUAGE_CHANGE_NAME_TIP_STR", {gold + std::to_string(renameCost())});
    } else if (sameName) {
        question = UIUtils::lanStr("GUILD_LANGUAGE_CHANGE_FLAG_HIGH_TIP_STR", {gold + std::to_string(row->cost_count)});
    } else {
        question = UIUtils::lanStr("GUILD_LANGUAGE_CHANGE_FLAG_HIGH_AND_NAME_TIP_STR",
                                   {gold + std::to_string(int64_t{row->cost_count} + renameCost())});
    }
    dialogManager().showDialog(question, send, nullptr);
}

} // namespace kt
