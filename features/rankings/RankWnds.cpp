/*
 * Fills the ranking overview, the detail window of one ranking, and the rows of both. A window's
 * setData keeps the message and hands init() to dataCame; initWnd() then turns the message into
 * row data for the grid, whose OnCreateCell handler puts the row component on a new cell. An
 * overview row's button opens the detail window from the manager's cache or requests the list,
 * whose reply opens it. In the detail window, a row that starts its medal effect calls back into
 * the window, which restarts the effects of the medal rows so that they run in step.
 */
#include "features/rankings/RankWnds.h"
#include "features/rankings/RankMedal.h"
#include "ui/grid/RowTaps.h"
#include "ui/utils/WidgetEvents.h"

#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/EffectDefine.h"
#include "defs/RankDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/RoleUtil.h"
#include "defs/WndNameDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/evaluate/EvaluateManager.h"
#include "features/items/ItemTipWidgets.h"
#include "features/items/inspection/CheckOtherManager.h"
#include "features/mainui/ResourceBars.h"
#include "features/player/MainCharManager.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/text/QVSpriteAnimation.h"
#include "ui/text/ResourceTip.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/WndTitle.h"

namespace kt {

namespace {

using W = WndNameDefine;
using T = RankDefine::RankType;
using engine::GameObject;

// Spaces between a caption and the value placed after it: LEVEL_GAP for the player's own value
// when it has no icon, CAPTION_GAP for the own-place line in the overview rows and the detail
// window.
constexpr int32_t LEVEL_GAP = 4;
constexpr int32_t CAPTION_GAP = 6;

// Being constexpr lets the result serve as a case label in initTag, where the type arrives as a
// plain integer.
constexpr int32_t t(T type) {
    return static_cast<int32_t>(type);
}

std::string myRankCaption() {
    return UIUtils::lanStr("ARENA_LANGUAGE_MY_RANK_STR") + UIUtils::lanStr("Common_EnglishMaohao_STR");
}

// Returns null when the layout lacks the list or the row template. Both init() methods then leave
// m_grid unset, and the code that uses m_grid tests it first, so the rest of the window is still
// filled.
QVGridList* makeGrid(GameObject* root, std::string_view wnd, int cellW, int cellH, int startX, int startY) {
    GameObject* content = widget::childAt(root, "contentview/content");
    GameObject* cell = widget::childAt(root, "cell");
    if (!content || !cell) {
        LoggerHelper::ErrorF("{}: the layout has no list or no row template", wnd);
        return nullptr;
    }
    return addGrid(content, cell,
                   {.direction = QVGridList::ScrollDirection::VERTICAL,
                    .cellW = cellW,
                    .cellH = cellH,
                    .colNum = 1,
                    .rowNum = 1,
                    .startX = startX,
                    .startY = startY,
                    .riskDis = -6,
                    .totaladd = false,
                    .dampen = GridSetup::Dampen{15.0f, 70.0f, 50.0f}});
}

} // namespace

// The range is checked before the title table is indexed, so a type beyond the table gives an
// empty key and a log entry instead of a read past its end.
std::string rankTitleKey(int32_t type) {
    if (type < 0 || static_cast<size_t>(type) >= RankDefine::RANK_TYPE_TITLE_STR.size()) {
        LoggerHelper::ErrorF("ranking type {} has no title; it shows none", type);
        return {};
    }
    return std::string(RankDefine::RANK_TYPE_TITLE_STR[static_cast<size_t>(type)]);
}

// Overview row.

void RankTypeCell::init() {
    // SetData calls this every time the cell receives data; the flag keeps the click handler from
    // being added again.
    if (is_init) {
        return;
    }
    is_init = true;
    GameObject* go = gameObject();
    widget::setText(widget::labelAt(go, "detailbtn/btnLb"), UIUtils::lanStr("Common_Check_STR"));
    widget::onRowClick(widget::childAt(go, "detailbtn"), this, [](RankTypeCell& s) { s.onDetail(); });
}

void RankTypeCell::SetData(const GridData& data) {
    m_data = data.as<const qz_net::rank_self_index>();
    if (!m_data) {
        // RankWnd::initWnd stores its rows as pointers to const, so that type is tried first; this
        // second try accepts rows stored as non-const.
        m_data = data.as<qz_net::rank_self_index>();
    }
    init();
    is_havedata = m_data != nullptr;
    draw();
}

void RankTypeCell::draw() {
    // Cleared before the early returns, so m_drawn is true only when the present data has reached
    // the widgets.
    m_drawn = false;
    if (!m_data) {
        return;
    }
    const int32_t type = m_data->type;
    // The cast also catches negative types: -1 becomes the largest size_t and fails the test like
    // any type past the end of the sprite table.
    if (static_cast<size_t>(type) >= RankDefine::RANK_TYPE2SPRITENAME.size()) {
        return;
    }
    m_drawn = true;
    GameObject* go = gameObject();
    widget::setText(widget::labelAt(go, "titleLb"), UIUtils::lanStr(rankTitleKey(type)));
    auto* caption = widget::labelAt(go, "myrankLb");
    widget::setText(caption, myRankCaption());
    widget::placeAfter(caption, widget::childAt(go, "myrankNumLb"), static_cast<float>(CAPTION_GAP));
    // Index 0 means the player has no place in this ranking and shows a text instead of a number;
    // index 7 shows "7".
    widget::setText(widget::labelAt(go, "myrankNumLb"),
                    m_data->index == 0 ? UIUtils::lanStr("ARENA_LANGUAGE_CHALLENGE_WEISHANGBANG_STR")
                                       : std::to_string(m_data->index));
    if (auto* sp = widget::spriteAt(go, "typeSp")) {
        widget::setSprite(sp, std::string(RankDefine::RANK_TYPE2SPRITENAME[static_cast<size_t>(type)]));
        UIUtils::changeSpriteToFixNormal(sp, 1.0f);
    }
}

void RankTypeCell::onDetail() {
    if (!m_data) {
        return;
    }
    RankManager& mgr = Global::use<RankManager>();
    if (RankListPtr cached = mgr.GetRankData(m_data->type)) {
        // The argument has to be a RankListPtr itself, because the window's opened callback tests
        // for exactly that type.
        Global::use<PopWindowManager>().open(W::RANK_DEAILWND_NAME, Args{cached});
        return;
    }
    // Nothing opens yet: recv_rank_infos_s2c caches the reply and opens the window. A second tap
    // before the reply finds no cached list and sends the request again.
    mgr.send_rank_infos_c2s(m_data->type);
}

// Detail row.

QVSpriteAnimation* RankCell::effect() const {
    // The const_cast is only needed to reach the cell's game object; rank_medal::effect looks the
    // component up and changes nothing.
    return rank_medal::effect(const_cast<RankCell*>(this)->gameObject());
}

bool RankCell::effectShown() const {
    return rank_medal::effectShown(const_cast<RankCell*>(this)->gameObject());
}

void RankCell::init() {
    if (is_init) {
        return;
    }
    is_init = true;
    GameObject* go = gameObject();
    widget::setText(widget::labelAt(go, "emptyLb"), UIUtils::lanStr("ARENA_LANGUAGE_RANKING_EMPTY_STR"));
    widget::setText(widget::labelAt(go, "checkbtn/btnLb"), UIUtils::lanStr("Common_Check_STR"));
    // Adds the animation component that rank_medal::effect later finds with a plain GetComponent;
    // without it the effect object would be shown but not played. The object starts hidden until
    // draw() meets a medal place.
    if (GameObject* fx = widget::childAt(go, "role/effectSp")) {
        fx->GetOrAddComponent<QVSpriteAnimation>()->setFramesFix(false);
        fx->SetActive(false);
    }
    // The check button and the head icon share one handler. It holds a Ref and tests it at the
    // click, so onView is not called through a cell that no longer exists.
    engine::Ref<RankCell> self(this);
    auto view = [self] {
        if (self) {
            self->onView();
        }
    };
    widget::onRowClick(widget::childAt(go, "checkbtn"), this, [fn = view](auto&) { fn(); });
    widget::onRowClick(widget::childAt(go, "role/frameSp/headSp"), this, [fn = view](auto&) { fn(); });
}

void RankCell::SetData(const GridData& data) {
    m_data = data.as<RankVo>();
    // Has to come before draw(): on the cell's first data init() hides the effect, which would
    // undo draw() starting it for a medal place.
    init();
    is_havedata = m_data != nullptr;
    draw();
}

void RankCell::draw() {
    if (!m_data) {
        return;
    }
    GameObject* go = gameObject();
    const RankVo& vo = *m_data;
    auto* medal = widget::spriteAt(go, "medalSp");
    auto* num = widget::labelAt(go, "numLb");
    if (vo.p_index <= 0) {
        // Places count from 1: a place at or below 0 has no medal, and its number is shown as sent.
        LoggerHelper::ErrorF("ranking row {} has place {}; no medal is shown", vo.rank_id, vo.p_index);
    }
    // m_data is already set here, which matters because addEffect calls back into the window, and
    // the window restarts this row along with the others.
    if (rank_medal::show(vo.p_index, medal, num)) {
        addEffect();
    } else {
        removeEffect();
    }
    // Role id 0 is drawn as a vacant place: the medal or number set above stays, while the role
    // part, with the effect that sits under it, is hidden.
    if (vo.p_roleid == 0) {
        widget::show(widget::childAt(go, "emptyLb"), true);
        widget::show(widget::childAt(go, "role"), false);
        return;
    }
    widget::show(widget::childAt(go, "emptyLb"), false);
    widget::show(widget::childAt(go, "role"), true);
    RoleUtil::setRoleIconSp(widget::spriteAt(go, "role/frameSp/headSp"), vo.p_roleInfo.icon);
    RoleUtil::setRoleIconFrameSp(widget::spriteAt(go, "role/frameSp"), vo.p_roleInfo.frame);
    if (auto* name = widget::labelAt(go, "role/nameLb")) {
        // Another player's name goes into colour markup: it is escaped first.
        widget::setPlayerText(name, vo.p_rolename + " Lv " + std::to_string(vo.p_level));
        RoleUtil::setRoleNameByTitle(name, vo.p_title);
    }
    auto* legendBadge = widget::spriteAt(go, "role/frameSp/legendSp");
    auto* tag = widget::spriteAt(go, "role/frameSp/tagSp");
    GameObject* legend = widget::childAt(go, "legend");
    GameObject* like = widget::childAt(go, "like");
    GameObject* fight = widget::childAt(go, "fight");
    // A cell can be given a row of another ranking type later, so each of the three branches sets
    // the visibility of all five parts: legend, fight, like, tag and legend badge. A new part
    // needs a line in every branch.
    if (vo.p_type == t(T::LEGEND)) {
        widget::show(legend, true);
        widget::show(fight, false);
        widget::show(like, false);
        widget::show(tag, false);
        widget::show(legendBadge, true);
        RoleUtil::setRoleLegend(legendBadge, vo.p_index);
        if (auto* icon = widget::spriteAt(go, "legend/iconSp")) {
            widget::setSprite(icon, ResourceTypeDefine::getRespath(ResourceTypeDefine::LEGEND));
            // GetOrAddComponent keeps a repeated draw from stacking a second tip component on the
            // same icon.
            icon->gameObject()->GetOrAddComponent<BaseResTips>()->setProtoId(ResourceTypeDefine::LEGEND,
                                                                             ITEM_TIP_OFFSET_Y, true);
            widget::show(icon, true);
        }
        widget::setText(widget::labelAt(go, "legend/numLb"), std::to_string(vo.p_rank_value));
    } else if (vo.p_type == t(T::LIKE) || vo.p_type == t(T::UNLIKE)) {
        // Both types use the same widgets and differ in sprite and tag: an UNLIKE row with
        // p_rank_value 12 shows "12" with the HATE_SP_NAME sprite and the hate tag for its place.
        const bool likes = vo.p_type == t(T::LIKE);
        widget::show(legend, false);
        widget::show(fight, false);
        widget::show(legendBadge, false);
        widget::show(like, true);
        widget::show(tag, true);
        widget::setText(widget::labelAt(go, "like/numLb"), std::to_string(vo.p_rank_value));
        widget::setSprite(widget::spriteAt(go, "like/thumbSp"),
                          std::string(likes ? EvaluateDefine::LIKE_SP_NAME : EvaluateDefine::HATE_SP_NAME));
        if (likes) {
            RoleUtil::setRoleLikeTag(tag, vo.p_index);
        } else {
            RoleUtil::setRoleHateTag(tag, vo.p_index);
        }
    } else {
        // Every type not named above, LEVEL and ARENA included, shows p_fightvalue; p_rank_value
        // is not drawn for them.
        widget::show(fight, true);
        widget::show(legend, false);
        widget::show(legendBadge, false);
        widget::show(like, false);
        widget::show(tag, false);
        auto* fightLb = widget::labelAt(go, "fight/numLb");
        widget::setText(fightLb, std::to_string(vo.p_fightvalue));
        UIUtils::adjustFightLbBg(fightLb, widget::spriteAt(go, "fight/bgSp"));
    }
}

// p_addeffect is set by RankDetailWnd when it creates the cell. startEffect skips it when it is
// empty, so a row without a window callback still plays its own effect.
void RankCell::addEffect() {
    rank_medal::startEffect(gameObject(), static_cast<int32_t>(EffectDefine::EffectUIEffectType::ICON), p_addeffect);
}

void RankCell::removeEffect() {
    rank_medal::stopEffect(gameObject());
}

// Called by the window for its rows. It goes through restartEffect, which does not call
// p_addeffect; using addEffect here would lead back into the window's loop without end.
void RankCell::onSynEffect() {
    if (m_data) {
        rank_medal::restartEffect(gameObject(), m_data->p_index);
    }
}

void RankCell::onView() {
    if (m_data) {
        // The request identifies the player by name, not by role id, so it needs the plain
        // p_rolename and not the text with the level that the label shows.
        Global::use<CheckOtherManager>().send_inspect_role_base_c2s(m_data->p_rolename, 0);
    }
}

// Overview window.

void RankWnd::init() {
    GameObject* go = gameObject();
    widget::setText(widget::labelAt(go, "titleLb"), UIUtils::lanStr("CITY_MAIN_BUILDING_paihangbang"));
    closeOnRelease(widget::childAt(go, "btnClose"), W::RANK_WND_NAME, CloseSound::Back);
    if (auto* grid = makeGrid(go, W::RANK_WND_NAME, 700, 102, 318, -55)) {
        // Added before grid->init(), so the handler is in place for any cell created from then on.
        // The GetComponent test keeps a cell from getting a second row component.
        grid->OnCreateCell.add([](GameObject* cell) {
            if (cell && !cell->GetComponent<RankTypeCell>()) {
                cell->AddComponent<RankTypeCell>();
            }
        });
        grid->init();
        m_grid = grid;
    }
}

void RankWnd::setData(std::shared_ptr<const qz_net::rank_self_indexs_s2c> msg) {
    // Null is refused before m_data changes, because initWnd reads m_data without testing it. Data
    // from an earlier opening stays in place.
    if (!msg) {
        LoggerHelper::Error("RankWnd: opened without the player's places; nothing is shown");
        return;
    }
    m_data = std::move(msg);
    dataCame([this] { init(); });
}

void RankWnd::initWnd() {
    m_rows.clear();
    for (const auto& entry : m_data->indexs) {
        // MAX_FIGHTFORCE gets no row of its own: a message with five entries, one of them of this
        // type, gives four rows. The others are copied, so a row does not point into the message.
        if (entry.type != t(T::MAX_FIGHTFORCE)) {
            m_rows.push_back(std::make_shared<const qz_net::rank_self_index>(entry));
        }
    }
    if (m_grid) {
        m_grid->SetData(toGridData(m_rows));
    }
}

// Detail window.

void RankDetailWnd::addResourceBar() {
    attachResourceBar(widget::childAt(gameObject(), "top"), ResourceTypeDefine::PHYSICAL, ResourceTypeDefine::MONEY,
                      ResourceTypeDefine::GOLD, typeName());
}

void RankDetailWnd::init() {
    GameObject* go = gameObject();
    addResourceBar();
    auto* caption = widget::labelAt(go, "myrankLb");
    widget::setText(caption, myRankCaption());
    widget::placeAfter(caption, widget::childAt(go, "myrankNumLb"), static_cast<float>(CAPTION_GAP));
    widget::setText(widget::labelAt(go, "emptyLb"), UIUtils::lanStr("GUILD_TASK_LANGUAGE_NO_OWNER_STR"));
    widget::setText(widget::labelAt(go, "recordbtn/btnLb"), UIUtils::lanStr("EVALUATE_LANGUAGE_TITLE_STR"));
    widget::setText(widget::labelAt(go, "detailbtn/btnLb"), UIUtils::lanStr("ARENA_LANGUAGE_RULE_STR"));
    // The click handlers of both buttons are set here whatever the ranking; initTag later decides
    // by type which buttons are visible.
    widget::onClick(widget::childAt(go, "recordbtn"), this,
                    [](auto&) { Global::use<PopWindowManager>().open(W::EVALUATE_RECORD_WND_NAME, Args{}); });
    widget::onClick(widget::childAt(go, "detailbtn"), this, [](auto&) {
        // Takes the LIKE list from the manager's cache, not from m_data, which matches because
        // initTag shows this button for the LIKE ranking alone. The result is null if the cache
        // has been cleared in the meantime.
        Global::use<EvaluateManager>().onOpenEvaluateExplainWnd(
            Global::use<RankManager>().GetRankData(static_cast<int32_t>(RankDefine::RankType::LIKE)));
    });
    closeOnRelease(widget::childAt(go, "btnClose"), W::RANK_DEAILWND_NAME, CloseSound::Back);
    if (auto* grid = makeGrid(go, W::RANK_DEAILWND_NAME, 700, 110, 317, -67)) {
        engine::Ref<RankDetailWnd> self(this);
        grid->OnCreateCell.add([self](GameObject* cell) {
            if (!cell || cell->GetComponent<RankCell>()) {
                return;
            }
            // Set as soon as the component is added, so that the first medal the cell draws can
            // already report to the window. The Ref is tested on each call because a cell's
            // callback may run when the window is gone.
            cell->AddComponent<RankCell>()->p_addeffect = [self] {
                if (self) {
                    self->onSynEffect();
                }
            };
        });
        grid->init();
        m_grid = grid;
    }
}

void RankDetailWnd::setData(RankListPtr msg) {
    if (!msg) {
        LoggerHelper::Error("RankDetailWnd: opened without a ranking list; nothing is shown");
        return;
    }
    // From here on m_data is not null, which initWnd relies on when it reads the type and the
    // rows.
    m_data = std::move(msg);
    dataCame([this] { init(); });
}

void RankDetailWnd::initWnd() {
    GameObject* go = gameObject();
    widget::setText(widget::labelAt(go, "myrankNumLb"), std::to_string(m_data->self_index));
    const int32_t type = m_data->type;
    initTag(type);
    m_rows.clear();
    for (const auto& info : m_data->infos) {
        // The list's type is copied into every row, since RankCell::draw picks its value block
        // from the row alone and does not see the window.
        m_rows.push_back(std::make_shared<RankVo>(info, type));
    }
    widget::show(widget::childAt(go, "emptyLb"), m_rows.empty());
    if (m_grid) {
        m_grid->SetData(toGridData(m_rows));
    }
}

// Lines up the player's own value behind its caption, with the icon in between if wanted. The
// caption must have its text before this is called, because the icon's position is worked out from
// the printed width.
void RankDetailWnd::placeOwnValue(bool withIcon) {
    GameObject* go = gameObject();
    auto* caption = widget::labelAt(go, "self/own/captionLb");
    GameObject* num = widget::childAt(go, "self/own/numLb");
    auto* icon = widget::spriteAt(go, "self/own/iconSp");
    if (!caption) {
        return;
    }
    // A layout without the icon falls back to the plain form, even when an icon was asked for.
    if (!withIcon || !icon) {
        widget::placeAfter(caption, num, static_cast<float>(LEVEL_GAP));
        return;
    }
    const auto capPos = caption->gameObject()->transform()->localPosition();
    const int32_t half = icon->width() / 2;
    auto ipos = icon->gameObject()->transform()->localPosition();
    // Counts the caption's x as its left edge and the icon's x as its centre. With the caption at
    // 10, a printed width of 80 and an icon 40 wide, half is 20, the icon goes to 10 + 80 + 20 =
    // 110 and the number to 110 + 20 + 4 = 134.
    ipos.x = capPos.x + static_cast<float>(caption->printedWidth()) + static_cast<float>(half);
    icon->gameObject()->transform()->setLocalPosition(ipos);
    if (num) {
        auto npos = num->transform()->localPosition();
        // This 4 is written out separately, so a change to LEVEL_GAP does not reach it.
        npos.x = ipos.x + static_cast<float>(half) + 4.0f;
        num->transform()->setLocalPosition(npos);
    }
}

void RankDetailWnd::initTag(int32_t type) {
    GameObject* go = gameObject();
    widget::setText(widget::labelAt(go, "titleLb"), UIUtils::lanStr(rankTitleKey(type)));
    // Hidden first for every type, as only the shared LEGEND, LIKE and UNLIKE branch sets it
    // again. Without this, the button could stay visible from an earlier LIKE list.
    widget::show(widget::childAt(go, "detailbtn"), false);
    GameObject* fight = widget::childAt(go, "self/fight");
    GameObject* own = widget::childAt(go, "self/own");
    GameObject* record = widget::childAt(go, "recordbtn");
    auto* caption = widget::labelAt(go, "self/own/captionLb");
    auto* num = widget::labelAt(go, "self/own/numLb");
    auto* icon = widget::spriteAt(go, "self/own/iconSp");
    // The own values below come from the client's managers, not from the ranking message, so they
    // can differ from the player's row in the list.
    const MainCharManager& me = Global::use<MainCharManager>();
    switch (type) {
    case t(T::ARENA):
        widget::show(fight, false);
        widget::show(own, false);
        widget::show(record, false);
        return;
    case t(T::FIGHTFORCE): {
        widget::show(fight, true);
        // The parent is on while its three children are switched off one by one; the branches for
        // the other own values therefore have to switch them on again, and do.
        widget::show(own, true);
        widget::show(caption, false);
        widget::show(num, false);
        widget::show(icon, false);
        widget::show(record, false);
        widget::setText(widget::labelAt(go, "self/fight/captionLb"), UIUtils::lanStr("ARENA_LANGUAGE_MY_FIGHT_STR"));
        auto* fightLb = widget::labelAt(go, "self/fight/numLb");
        widget::setText(fightLb, std::to_string(me.getAttrValueInt64(AttrKeyDefine::ATTR_FIGHTFORCE)));
        UIUtils::adjustFightLbBg(fightLb, widget::spriteAt(go, "self/fight/bgSp"));
        return;
    }
    case t(T::LEVEL):
        widget::show(fight, false);
        widget::show(own, true);
        widget::show(caption, true);
        widget::show(num, true);
        widget::show(icon, false);
        widget::show(record, false);
        widget::setText(caption, UIUtils::lanStr("ARENA_LANGUAGE_MY_LEVEL_STR"));
        widget::setText(num, "lv." + std::to_string(me.getAttrValueInt64(AttrKeyDefine::ATTR_LEVEL)));
        // Comes after the caption's text is set, as the number's position follows from the
        // caption.
        placeOwnValue(false);
        return;
    case t(T::LEGEND):
    case t(T::LIKE):
    case t(T::UNLIKE): {
        widget::show(fight, false);
        widget::show(own, true);
        widget::show(caption, true);
        widget::show(num, true);
        widget::show(icon, true);
        widget::setText(caption, UIUtils::lanStr("ARENA_LANGUAGE_MY_LEDGE_STR"));
        // LEGEND reads a character attribute, while LIKE and UNLIKE read a count from
        // EvaluateManager; the three share the layout and the caption.
        int64_t value = 0;
        if (type == t(T::LEGEND)) {
            widget::setSprite(icon, ResourceTypeDefine::getRespath(ResourceTypeDefine::LEGEND));
            if (icon) {
                icon->gameObject()->GetOrAddComponent<BaseResTips>()->setProtoId(ResourceTypeDefine::LEGEND,
                                                                                 ITEM_TIP_OFFSET_Y, true);
            }
            value = me.getAttrValueInt64(AttrKeyDefine::ATTR_SELF_LEGEND);
        } else {
            const bool likes = type == t(T::LIKE);
            widget::setSprite(icon, std::string(likes ? EvaluateDefine::LIKE_SP_NAME : EvaluateDefine::HATE_SP_NAME));
            value =
                Global::use<EvaluateManager>().getBeLikeOrHideTimes(likes ? EvaluateKind::LIKE : EvaluateKind::HATE);
        }
        widget::setText(num, std::to_string(value));
        // LEGEND shows neither button, UNLIKE shows the record button, and LIKE shows both the
        // record and the detail button.
        widget::show(record, type != t(T::LEGEND));
        widget::show(widget::childAt(go, "detailbtn"), type == t(T::LIKE));
        placeOwnValue(true);
        return;
    }
    // A type without a case of its own keeps the title set above; its own-value widgets are left
    // as they are.
    default:
        return;
    }
}

void RankDetailWnd::onSynEffect() {
    if (!m_grid) {
        return;
    }
    // Restarts every row that has data, including the one that has just started, so all medal
    // effects begin at the same moment. If places 1, 2 and 3 are drawn in turn, drawing 3 sets 1
    // and 2 back to their start as well. Rows without a medal are passed over in restartEffect.
    for (QVBaseCell* cell : m_grid->GetAllCells()) {
        auto* rc = dynamic_cast<RankCell*>(cell);
        if (rc && rc->data()) {
            rc->onSynEffect();
        }
    }
}

} // namespace kt
