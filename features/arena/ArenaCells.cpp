/*
 * Fills the arena's rival cards, battle record rows and daily reward rows from server values and
 * table rows. The rival card and the record row need two things that come by separate calls, a
 * head template and the data; each call stores its part, runs init on first use and then reports
 * to DrawsWhenReady, whose drawWhenReady override writes the widgets. The reward row needs no
 * head, so its setData draws at once. Clicks go out through ArenaManager with the stored role or
 * video id.
 */
#include "features/arena/ArenaCells.h"

#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/RoleUtil.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/arena/ArenaManager.h"
#include "features/arena/ArenaSupport.h"
#include "features/guide/GuideManager.h"
#include "features/hero_window/BaseRoleCell.h"
#include "features/items/ItemTipWidgets.h"
#include "features/player/MainLordManager.h"
#include "tables/RowLookup.h"
#include "tables/arena.h"
#include "ui/grid/QVDragScrollView.h"
#include "ui/grid/RowTaps.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"

namespace kt {

namespace {

using engine::GameObject;
using engine::ui::UILabel;
using engine::ui::UISprite;
using widget::setText;

// Channels are bytes over 255.0f; the float divisor matters, since 189 / 255 in integers would be
// 0.
constexpr engine::Color GREY{189 / 255.0f, 189 / 255.0f, 189 / 255.0f, 1};
constexpr engine::Color ROSE_GREEN{83 / 255.0f, 210 / 255.0f, 0, 1};

// The head copied from the template under the cell's head node, with a role cell on it.
BaseRoleCell* makeHead(GameObject* root, GameObject* tmpl, bool showLevel) {
    // Gives null when the cell has no "head" node or no template was passed. Callers store the
    // result as it is, and drawWhenReady checks it before handing over role data.
    GameObject* anchor = widget::childAt(root, "head");
    if (!anchor || !tmpl) {
        return nullptr;
    }
    GameObject* go = engine::Instantiate(tmpl, anchor);
    // Switched on and put at the anchor's origin, so neither the template's active state nor its
    // own position carries over to the copy.
    go->SetActive(true);
    go->transform()->setLocalPosition(engine::Vector3::zero());
    auto* cell = go->GetOrAddComponent<BaseRoleCell>();
    // Both flags are set before the cell is given role data, which happens later in drawWhenReady.
    cell->p_isshowName = false;
    cell->p_ishowLevel = showLevel;
    return cell;
}

} // namespace

// A smaller number is a better rank, so a negative difference is a rise: 12 to 8 gives d = -4 and
// rose, 8 to 12 gives a fall. A rank before of 0 means off the ladder, so 0 to 50 counts as a rise
// although d is positive, and the language text stands in for the 0.
ArenaRankChange arenaRankChange(int32_t before, int32_t after) {
    ArenaRankChange c;
    // Widened before subtracting, so that the difference of two int32 values cannot overflow.
    const int64_t d = int64_t{after} - before;
    // An unchanged rank returns with shown still false and both texts empty.
    if (d == 0 && before != 0) {
        return c;
    }
    c.shown = true;
    c.rose = d < 0 || before == 0;
    c.beforeText = before == 0 ? UIUtils::lanStr(ARENA_OFF_LADDER) : std::to_string(before);
    c.afterText = std::to_string(after);
    return c;
}

// Division drops the remainder, and each limit belongs to the larger unit: 3599 gives 59 minutes,
// 3600 gives 1 hour, 86399 gives 23 hours, 86400 gives 1 day. Under a minute gives a count of 0.
std::pair<std::string, int32_t> arenaTimeAgo(int32_t seconds) {
    if (seconds < 3600) {
        return {"ARENA_LANGUAGE_CHALLENGE_TIME_MINUTE_STR", seconds / 60};
    }
    if (seconds < 86400) {
        return {"ARENA_LANGUAGE_CHALLENGE_TIME_MONTY_STR", seconds / 3600};
    }
    return {"ARENA_LANGUAGE_CHALLENGE_TIME_DAY_STR", seconds / 86400};
}

// A band of {1, 1} takes the language text with 1, and {4, 10} gives "4-10" and a colon. Fewer
// than two entries give an empty label.
std::string arenaRewardRankText(const std::vector<int32_t>& rankarea) {
    if (rankarea.size() < 2) {
        return {};
    }
    if (rankarea[0] == rankarea[1]) {
        return UIUtils::lanStr("ARENA_LANGUAGE_EXPLAINT_RANK_STR", {std::to_string(rankarea[0])});
    }
    // The escaped bytes are the UTF-8 form of the full-width colon.
    return std::to_string(rankarea[0]) + "-" + std::to_string(rankarea[1]) + "\xEF\xBC\x9A";
}

// The rival card.

void ArenaChallengeCell::init() {
    is_init = true;
    GameObject* root = gameObject();
    // The icon's x is read once, before any draw moves it. drawWhenReady counts from this value,
    // so reading it again after a draw would shift the icon further each time.
    if (GameObject* icon = widget::childAt(root, "fightIcon")) {
        m_startX = icon->transform()->localPosition().x;
    }
    setText(widget::labelAt(root, "rankCaptionLb"), UIUtils::lanStr("ARENA_LANGUAGE_RANKING_STR"));
    setText(widget::labelAt(root, std::string(CHALLENGE_BTN) + "/btnLb"),
            UIUtils::lanStr("ARENA_LANGUAGE_CHALLENGE_STR"));
    widget::onClick(widget::childAt(root, CHALLENGE_BTN), this, [](ArenaChallengeCell& s) { s.onClickChallenge(); });
}

// Meant for one call per cell: each call copies another head under the anchor and does not remove
// an earlier one.
void ArenaChallengeCell::setRoleCellGo(GameObject* tmpl) {
    m_baserolecellGo = tmpl;
    if (!is_init) {
        init();
    }
    m_baserolecell = makeHead(gameObject(), tmpl, true);
    templateCame();
}

void ArenaChallengeCell::setData(const ArenaOtherRoleVo& rival) {
    // Stored before dataCame, because the draw reads the rival from here and not from an argument.
    m_challengedata = rival;
    if (!is_init) {
        init();
    }
    dataCame();
}

void ArenaChallengeCell::drawWhenReady() {
    if (!m_challengedata) {
        return;
    }
    const ArenaOtherRoleVo& r = *m_challengedata;
    GameObject* root = gameObject();
    // The name is the player's own text: shown as written, never as markup.
    UILabel* name = widget::labelAt(root, "nameLb");
    widget::setPlayerText(name, r.p_roleInfo.rolename);
    RoleUtil::setRoleNameByTitle(name, r.p_roleInfo.role_title);
    setText(widget::labelAt(root, "rankLb"), std::to_string(r.p_rank));
    UILabel* fight = widget::labelAt(root, "fightLb");
    setText(fight, std::to_string(r.p_fightforce));
    UISprite* icon = widget::spriteAt(root, "fightIcon");
    // Centres the icon and the number as one group in the box. With an icon 30 wide and a number
    // 86 wide, (156 - 116) / 2 = 20, so the icon goes to m_startX + 20 and the label 15 further,
    // half the icon's width.
    if (icon && fight) {
        const int32_t iconW = icon->width();
        const int32_t lbW = fight->width();
        engine::Vector3 at = icon->gameObject()->transform()->localPosition();
        at.x = m_startX + static_cast<float>((FIGHT_BOX_WIDTH - (iconW + lbW)) / 2);
        icon->gameObject()->transform()->setLocalPosition(at);
        engine::Vector3 lp = fight->gameObject()->transform()->localPosition();
        lp.x = at.x + static_cast<float>(iconW / 2);
        fight->gameObject()->transform()->setLocalPosition(lp);
    }
    if (m_baserolecell) {
        // The head gets its own BaseData built from the role, so it holds no pointer into
        // m_challengedata.
        m_baserolecell->SetData(std::make_shared<World::BaseData>(r.p_roleInfo));
    }
}

void ArenaChallengeCell::onClickChallenge() {
    if (!m_challengedata) {
        return;
    }
    // A running guide is paused before the challenge goes out. The get check comes first because
    // the manager may not be installed.
    if (Global::get<GuideManager>() && Global::use<GuideManager>().getIsGuiding()) {
        Global::use<GuideManager>().pauseGuide();
    }
    Global::use<ArenaManager>().onChallenge(m_challengedata->p_roleid);
}

// The record row.

void ArenaRecordCell::init() {
    is_init = true;
    GameObject* root = gameObject();
    setText(widget::labelAt(root, "replayBtn/btnLb"), UIUtils::lanStr("ARENA_LANGUAGE_WATCH_REPLAY_BTN_STR"));
    if (GameObject* btn = widget::childAt(root, "replayBtn")) {
        widget::onRowClick(btn, this, [](ArenaRecordCell& s) { s.onClickReplay(); });
    }
}

void ArenaRecordCell::setRoleCellGo(GameObject* tmpl) {
    m_roleCellgo = tmpl;
    if (!is_init) {
        init();
    }
    // No level on this head: the row writes the level beside the name instead, while the rival
    // card shows it on the head.
    m_baserolecell = makeHead(gameObject(), tmpl, false);
    templateCame();
}

void ArenaRecordCell::SetData(const GridData& data) {
    // The type is checked before anything is changed, so a wrong object leaves the stored record
    // and the drawn widgets alone.
    auto record = data.as<ArenaRecordVo>();
    if (!record) {
        LoggerHelper::Error("arena: a record row was given something other than a record; it is left as it was");
        return;
    }
    m_data = *record;
    if (!is_init) {
        init();
    }
    dataCame();
}

// Hands out a new copy, so a change to it does not reach the row. A row without a record gives
// empty GridData.
GridData ArenaRecordCell::GetData() {
    return m_data ? GridData(std::make_shared<ArenaRecordVo>(*m_data)) : GridData();
}

GridDataId ArenaRecordCell::GetDataId() {
    // The video id identifies the record, and it is also what onClickReplay asks the server for.
    return m_data ? GridDataId(m_data->p_videoid) : GridDataId();
}

void ArenaRecordCell::drawWhenReady() {
    if (!m_data) {
        return;
    }
    const ArenaRecordVo& r = *m_data;
    GameObject* root = gameObject();
    if (UISprite* result = widget::spriteAt(root, "resultSp")) {
        // Only a result of 1 counts as a win; every other value shows the loss sprite.
        result->setSpriteName(r.p_result == 1 ? successstr : losestr);
    }
    const ArenaRankChange change = arenaRankChange(r.p_rank_before_change, r.p_rank_after_change);
    UISprite* arrow = widget::spriteAt(root, "arrowSp");
    UILabel* before = widget::labelAt(root, "beforeLb");
    UILabel* after = widget::labelAt(root, "afterLb");
    // Set both ways on each draw, because a row can be given a new record after one that hid these
    // widgets.
    widget::show(arrow, change.shown);
    widget::show(before, change.shown);
    widget::show(after, change.shown);
    if (change.shown) {
        if (arrow) {
            arrow->setSpriteName(change.rose ? successrowstr : loserowstr);
        }
        setText(before, change.beforeText);
        setText(after, change.afterText);
        for (UILabel* lb : {before, after}) {
            if (lb) {
                lb->setColor(change.rose ? ROSE_GREEN : GREY);
            }
        }
    }
    if (m_baserolecell) {
        m_baserolecell->SetData(std::make_shared<World::BaseData>(r.p_roleInfo));
    }
    UILabel* name = widget::labelAt(root, "nameLb");
    widget::setPlayerText(name, r.p_roleInfo.rolename + " Lv " + std::to_string(r.p_roleInfo.rolelevel));
    RoleUtil::setRoleNameByTitle(name, r.p_roleInfo.role_title);
    // p_time is taken as seconds elapsed, not as a point in time: 7300 gives the hours key with a
    // count of 2.
    const auto [key, count] = arenaTimeAgo(r.p_time);
    setText(widget::labelAt(root, "timeLb"), UIUtils::lanStr(key, {std::to_string(count)}));
}

void ArenaRecordCell::onClickReplay() {
    if (m_data) {
        Global::use<ArenaManager>().send_arena_record_c2s(m_data->p_videoid);
    }
}

// The reward row.

void ArenaExplainRewardCell::init() {
    is_init = true;
    GameObject* root = gameObject();
    arenaScrollingTipIcon(root, "goldIcon", ResourceTypeDefine::FUSHI);
    arenaScrollingTipIcon(root, "honourIcon", ResourceTypeDefine::HONOR);
    arenaScrollingTipIcon(root, "moneyIcon", ResourceTypeDefine::MONEY);
}

// Can be called again with another id: the icons are set up once, and the labels are rewritten
// each time.
void ArenaExplainRewardCell::setData(int32_t rewardId) {
    if (!is_init) {
        init();
    }
    m_rewardId = rewardId;
    is_havedata = true;
    draw();
}

void ArenaExplainRewardCell::draw() {
    // With no row for the id the labels keep the text they had.
    const auto* row = Proto::findRow<Proto::arena_day_reward_proto>(int64_t{m_rewardId}, "its reward row stays empty");
    if (!row) {
        return;
    }
    GameObject* root = gameObject();
    setText(widget::labelAt(root, "rankLb"), arenaRewardRankText(row->rankarea));
    setText(widget::labelAt(root, "goldLb"), std::to_string(row->goldnum));
    setText(widget::labelAt(root, "honourLb"), std::to_string(row->honornum));
    // Only the money grows with the player's level; gold and honour are shown as the table has
    // them. Without a MainLordManager the level is 0, and so is the money.
    const int64_t level = Global::get<MainLordManager>()
                              ? Global::use<MainLordManager>().getAttrValueInt32(AttrKeyDefine::ATTR_LEVEL)
                              : 0;
    // Multiplied as int64, since a large amount times the level can pass the int32 range: 30000000
    // at level 100 is 3000000000.
    setText(widget::labelAt(root, "moneyLb"), std::to_string(int64_t{row->moneynum} * level));
}

} // namespace kt
