/*
 * Lists the multiplayer reward boxes in a one-column grid, a row per box, and lets the player open
 * a box or travel to its level. Opening the window runs setData, which hands init to dataCame to
 * build the widgets; initWnd, called from drawWhenReady, collects the box ids and gives them to
 * the grid, which passes them to the cells. A cell keeps its box id and a counting flag, and reads
 * the open state and time left from MutilPlayerInstanceManager whenever it draws. A tap sends a
 * request and changes nothing on screen by itself; onGroupoutpostBoxUpdate later redraws the row
 * concerned.
 */
#include "features/activity_gifts/TeamRewardWnd.h"

#include "core/Global.h"
#include "core/config/AppConfig.h"
#include "core/sound/SoundManager.h"
#include "core/util/TimeUtils.h"
#include "defs/ActivityDefine.h"
#include "defs/AttrKeyDefine.h"
#include "defs/OutPostDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/activity/ActivityManager.h"
#include "features/activity_gifts/GiftRules.h"
#include "features/campaign/FiledManager.h"
#include "features/campaign/OutPostManager.h"
#include "features/campaign/team/TeamInstanceManager.h"
#include "features/guide/GuideManager.h"
#include "features/items/ItemTipWidgets.h"
#include "features/login/loading/LoadingManager.h"
#include "features/player/MainLordManager.h"
#include "tables/RowIds.h"
#include "tables/RowLookup.h"
#include "tables/field_outpost.h"
#include "tables/wild_map.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/text/QVSpriteAnimation.h"
#include "ui/text/ResourceTip.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/WindowRegistration.h"

#include <string>
#include <utility>
#include <vector>

namespace kt {

namespace {

constexpr int32_t TEAM_ACTIVITY_TYPE = static_cast<int32_t>(ActivityDefine::ActivityType::TEAM);
// A scene row carrying this value in rolelevel_restrict is open at no level. It has to be tested
// before the level comparison, because a lord of level 0 or more would pass a limit of -1.
constexpr int32_t SCENE_CLOSED = -1;
using LT = Module::LoadingDefine::LoadingType;

// The window registration and openTeamRewardWnd share this one reference. Being a function-local
// static, it is built at the first call, and its address stays valid for the registration that
// keeps asking for it.
engine::Ref<ActivityTeamWnd>& teamSlot() {
    static engine::Ref<ActivityTeamWnd> wnd;
    return wnd;
}

void showTip(const std::string& text) {
    if (Global::get<FlyWordManager>()) {
        Global::use<FlyWordManager>().showSystemTips(text);
    }
}

// Pairs of reward id and count for one box, in the order ListItem visits the rows. The reward type
// only filters: a row with id 0 or type 0 is an unused slot and is dropped, while a count of 0 is
// kept.
std::vector<std::pair<int32_t, int32_t>> boxRewards(int32_t boxId) {
    std::vector<std::pair<int32_t, int32_t>> out;
    Proto::wild_box_rewards_proto::Instance().ListItem([&](const Proto::wild_box_rewards_protoItem& row) {
        if (row.boxId == boxId && row.rewardId != 0 && row.rewardtype != 0) {
            out.emplace_back(row.rewardId, row.rewardcount);
        }
    });
    return out;
}

// Shows both widgets explicitly because updateUI hides the second pair for a box with one reward,
// and the same cell can be given a box with two rewards afterwards.
void showReward(engine::GameObject* go, const char* icon, const char* count, const std::pair<int32_t, int32_t>& r) {
    auto* sp = widget::spriteAt(go, icon);
    if (sp) {
        widget::show(sp, true);
        sp->gameObject()->GetOrAddComponent<BaseResTips>()->setProtoId(r.first, ITEM_TIP_OFFSET_Y, true);
        widget::setSprite(sp, ResourceTypeDefine::getRespath(r.first));
    }
    auto* lb = widget::labelAt(go, count);
    widget::show(lb, true);
    widget::setText(lb, std::to_string(r.second));
}

// The field map at the box's level: the field loads when another one is shown; the shown one
// moves its camera there and every window closes once it arrives.
void goToBoxLevel(int32_t boxId) {
    const auto* box = Proto::findRow<Proto::wild_box_proto>(boxId, "ActivityTeamRewardtWnd goes nowhere");
    const auto* scene = box ? Proto::findRowF<Proto::out_scene_proto>(
                                  box->sceneid, "ActivityTeamRewardtWnd: box {} goes nowhere", boxId)
                            : nullptr;
    if (!box || !scene) {
        return;
    }
    if (scene->rolelevel_restrict == SCENE_CLOSED) {
        showTip(UIUtils::lanStr("FIELD_MAP_IS_NOT_OPEN"));
        return;
    }
    // Without a lord manager the level counts as 0, so a scene with a positive limit is refused.
    // With a limit of 30, a lord of level 29 gets the tip naming 30 and a lord of level 30 goes
    // on.
    const int32_t lord = Global::get<MainLordManager>()
                             ? Global::use<MainLordManager>().getAttrValueInt32(AttrKeyDefine::ATTR_LEVEL)
                             : 0;
    if (lord < scene->rolelevel_restrict) {
        showTip(
            UIUtils::lanStr("ACTIVITY_LANGUAGE_TEAN_OPEN_CONDITION_STR", {std::to_string(scene->rolelevel_restrict)}));
        return;
    }
    // A prelevelid of 0 means that no earlier level is required. Any other value needs the outpost
    // manager to confirm that level, and without the manager the scene counts as not open.
    if (scene->prelevelid != 0 &&
        !(Global::get<OutPostManager>() && Global::use<OutPostManager>().getLevelIsOpen(scene->prelevelid))) {
        showTip(UIUtils::lanStr("FIELD_MAP_IS_NOT_OPEN"));
        return;
    }
    const auto* level =
        Proto::findRowF<Proto::wild_outpost_proto>(box->levelid, "ActivityTeamRewardtWnd: box {} goes nowhere", boxId);
    if (!level) {
        return;
    }
    // The checks above go through the scene named by the box row, while the jump takes its scene
    // from the level row.
    Global::use<FiledManager>().goToLevel(level->sceneId, box->levelid, box->levelid);
}

} // namespace

// --- A box.

void ActivityTeamCell::init() {
    // SetData calls init for each box it is given, so this guard keeps the fixed texts and the
    // button's tap hook to one setup per cell.
    if (is_init) {
        return;
    }
    is_init = true;
    engine::GameObject* go = gameObject();
    if (auto* glow = widget::childAt(go, "content/getbtn/glowSp")) {
        m_glow = glow->GetOrAddComponent<QVSpriteAnimation>();
        widget::show(glow, false);
    }
    const std::string reward = UIUtils::lanStr("Common_Reward_Str");
    const std::string colon = UIUtils::lanStr("Common_ChineseMaohao_STR");
    // Arabic reads from right to left, so its string carries the colon before the word instead of
    // after it.
    widget::setText(widget::labelAt(go, "content/rewardTitleLb"),
                    AppConfig::Language == ELanguage::AR ? colon + reward : reward + colon);
    widget::setText(widget::labelAt(go, "content/timeNode/timeTitleLb"),
                    UIUtils::lanStr("ACTIVITY_LANGUAGE_TEAN_OPEN_COUNT_TIME_STR"));
    widget::onRowClick(widget::childAt(go, "content/getbtn"), this, [](auto& s) { s.onGetReward(); });
}

void ActivityTeamCell::SetData(const GridData& data) {
    init();
    // Data that is not a number becomes box id 0, which updateUI then looks up like any other id.
    m_boxId = static_cast<int32_t>(data.asNumber().value_or(0));
    is_havedata = true;
    updateUI();
}

void ActivityTeamCell::updateUI() {
    const auto rewards = boxRewards(m_boxId);
    // This return keeps rewards[0] below within range when a box has no usable reward rows.
    if (rewards.empty()) {
        return;
    }
    engine::GameObject* go = gameObject();
    const auto* box = Proto::findRow<Proto::wild_box_proto>(m_boxId, Proto::mayLack);
    widget::setText(widget::labelAt(go, "content/nameLb"), box ? box->name.str() : std::string());
    showReward(go, "content/rewardSp1", "content/rewardNumLb1", rewards[0]);
    // The layout has two reward slots, so a third reward of a box would not be drawn.
    if (rewards.size() >= 2) {
        showReward(go, "content/rewardSp2", "content/rewardNumLb2", rewards[1]);
        auto* first = widget::labelAt(go, "content/rewardNumLb1");
        auto* icon = widget::spriteAt(go, "content/rewardSp2");
        auto* second = widget::labelAt(go, "content/rewardNumLb2");
        if (first && icon && second) {
            // Packs the second reward right behind the first count, whose text showReward has
            // already set, since printedSize depends on it. The sum treats the label's position as
            // its left edge and the icon's as its centre. With the label at 100, a printed width
            // of 30 and an icon 40 wide, half is 20, the icon lands at 100 + 30 + 19 = 149 and the
            // second count at 149 + 19 = 168.
            const int32_t half = icon->width() / 2;
            auto ip = icon->transform()->localPosition();
            ip.x = first->transform()->localPosition().x + first->printedSize().x + static_cast<float>(half - 1);
            icon->transform()->setLocalPosition(ip);
            auto sp = second->transform()->localPosition();
            sp.x = ip.x + static_cast<float>(half - 1);
            second->transform()->setLocalPosition(sp);
        }
    } else {
        widget::show(widget::childAt(go, "content/rewardSp2"), false);
        widget::show(widget::childAt(go, "content/rewardNumLb2"), false);
    }
    // A box that is not open yet shows the button leading to its level, and its timer is not
    // looked at. The counting flag is cleared too, because the cell may have been counting for
    // another box before.
    if (!Global::use<MutilPlayerInstanceManager>().getBoxIsOpen(m_boxId)) {
        widget::show(widget::childAt(go, "content/timeNode"), false);
        widget::show(widget::childAt(go, "content/getbtn"), true);
        widget::setText(widget::labelAt(go, "content/getbtn/btnLb"), UIUtils::lanStr("ACTIVITY_LANGUAGE_TEAN_GO_STR"));
        m_timecount = false;
        setGlow(false);
    } else {
        updateTimeNode();
    }
    if (box) {
        const auto* level = Proto::findRow<Proto::wild_outpost_proto>(box->levelid, Proto::mayLack);
        // An icon name of "0" stands for no icon in the level table; the sprite then stays as it
        // is.
        if (level && level->head_icon.str() != "0") {
            widget::setSprite(widget::spriteAt(go, "content/boxSp"), level->head_icon.str());
        }
    }
}

void ActivityTeamCell::onUpdateState() {
    updateTimeNode();
}

// Chooses between countdown and open button by the time left. A positive value hides the button
// and sets m_timecount, which makes Update work; 0 or less brings back the button with its glow
// and stops the counting.
void ActivityTeamCell::updateTimeNode() {
    engine::GameObject* go = gameObject();
    const int32_t left = Global::use<MutilPlayerInstanceManager>().getBoxLeftTime(m_boxId);
    if (left > 0) {
        widget::show(widget::childAt(go, "content/timeNode"), true);
        widget::setText(widget::labelAt(go, "content/timeNode/timeLb"), TimeUtils::formatTime(left));
        widget::show(widget::childAt(go, "content/getbtn"), false);
        m_timecount = true;
        setGlow(false);
    } else {
        widget::show(widget::childAt(go, "content/timeNode"), false);
        widget::show(widget::childAt(go, "content/getbtn"), true);
        widget::setText(widget::labelAt(go, "content/getbtn/btnLb"),
                        UIUtils::lanStr("ACTIVITY_LANGUAGE_TEAN_OPEN_STR"));
        m_timecount = false;
        setGlow(true);
    }
}

void ActivityTeamCell::setGlow(bool on) {
    gifts::setButtonGlow(m_glow.get(), on);
    widget::show(widget::childAt(gameObject(), "content/getbtn/tipSp"), on);
}

void ActivityTeamCell::Update() {
    if (!m_timecount) {
        return;
    }
    // The flag is tested before the tick, so a cell that is not counting never asks m_tick. The
    // time is read from the manager again on each due tick instead of being counted down here, so
    // the label cannot drift from it.
    if (!m_tick.due()) {
        return;
    }
    const int32_t left = Global::use<MutilPlayerInstanceManager>().getBoxLeftTime(m_boxId);
    // For whole numbers this is the exact opposite of the left > 0 test in updateTimeNode, so a
    // time of 0 takes the button branch there.
    if (left < 1) {
        m_timecount = false;
        updateTimeNode();
    } else {
        widget::setText(widget::labelAt(gameObject(), "content/timeNode/timeLb"), TimeUtils::formatTime(left));
    }
}

void ActivityTeamCell::onGetReward() {
    // The open state is asked again at the tap, so the action follows the present state even if
    // the button's caption was drawn earlier. The time left needs no test here because
    // updateTimeNode hides the button while it runs.
    if (Global::use<MutilPlayerInstanceManager>().getBoxIsOpen(m_boxId)) {
        Global::use<MutilPlayerInstanceManager>().send_group_outpost_open_box_c2s(m_boxId);
        return;
    }
    goToBoxLevel(m_boxId);
}

// --- The window.

void ActivityTeamWnd::setData() {
    dataCame([this] { init(); });
}

void ActivityTeamWnd::init() {
    engine::GameObject* go = gameObject();
    activity_widgets::addTopBar(widget::childAt(go, "topTitle"));
    engine::GameObject* row = widget::childAt(go, "TeamRewardCell");
    // If either node is lacking, m_grid stays empty, which is why the other methods test it before
    // use.
    if (auto* content = widget::childAt(go, "scroll/content"); content && row) {
        auto* grid = addGrid(content, row,
                             {.direction = QVGridList::ScrollDirection::VERTICAL,
                              .cellW = 700,
                              .cellH = 105,
                              .colNum = 1,
                              .rowNum = 1,
                              .startX = 300,
                              .startY = -155,
                              .riskDis = -8,
                              .totaladd = false,
                              .dampen = GridSetup::Dampen{15, 70, 50}});
        if (grid) {
            // The hook is added before grid->init so that cells created there already pass through
            // it. The GetComponent test avoids a second ActivityTeamCell on a row that has one.
            grid->OnCreateCell.add([](engine::GameObject* cell) {
                if (!cell->GetComponent<ActivityTeamCell>()) {
                    cell->AddComponent<ActivityTeamCell>();
                }
            });
            grid->init();
            m_grid = grid;
        }
    }
    widget::setText(widget::labelAt(go, "titleLb"), gifts::activityTitle(TEAM_ACTIVITY_TYPE));
    widget::setText(widget::labelAt(go, "tipLb"), UIUtils::lanStr("ACTIVITY_LANGUAGE_TEAN_TITLE_STR"));
    widget::setText(widget::labelAt(go, "allGetBtn/btnLb"), UIUtils::lanStr("ACTIVITY_LANGUAGE_TEAN_ALL_GET_BTN_STR"));
    closeOnRelease(widget::childAt(go, "closeBtn"), NAME, CloseSound::Back, [] {
        if (Global::get<GuideManager>()) {
            Global::use<GuideManager>().execuitNextGuide();
        }
    });
    widget::onClick(widget::childAt(go, "allGetBtn"), this,
                    [](auto&) { Global::use<MutilPlayerInstanceManager>().send_group_outpost_one_key_open_box_c2s(); });
}

void ActivityTeamWnd::initWnd() {
    std::vector<int32_t> ids;
    Proto::wild_box_proto::Instance().ListItem([&](const Proto::wild_box_protoItem& row) {
        if (row.type == static_cast<int32_t>(OutPostDefine::OutPostBoxType::MUL_BOX)) {
            // A row whose id does not read as a decimal number is left out, as the grid finds its
            // rows by numeric box id.
            if (auto id = Proto::decimalRowId<Proto::wild_box_proto>(row.id)) {
                ids.push_back(static_cast<int32_t>(*id));
            }
        }
    });
    // left[i] belongs to ids[i]: both lists have the same length and order, so a position chosen
    // from the times also fits the ids handed to the grid.
    std::vector<int32_t> left;
    left.reserve(ids.size());
    for (int32_t id : ids) {
        left.push_back(Global::use<MutilPlayerInstanceManager>().getBoxLeftTime(id));
    }
    m_startPos = gifts::teamBoxStartPos(left);
    if (m_grid) {
        m_grid->SetData(toGridData(ids), m_startPos, true, true);
    }
}

void ActivityTeamWnd::onGroupoutpostBoxUpdate(int32_t boxId) {
    if (!templateHasCome() || !m_grid) {
        return;
    }
    // The lookup uses the id that GetDataId reports. A box without a cell gives null, which the
    // cast passes on, and nothing is redrawn; such a box reads its current state when a cell is
    // next given its id.
    if (auto* c = dynamic_cast<ActivityTeamCell*>(m_grid->GetCellById(int64_t{boxId}))) {
        c->onUpdateState();
    }
}

engine::GameObject* ActivityTeamWnd::getTeamWidgetByIndex(int32_t boxId) const {
    if (!templateHasCome() || !m_grid) {
        return nullptr;
    }
    QVBaseCell* c = m_grid->GetCellById(int64_t{boxId});
    return c ? c->gameObject()->findChildExact("content/getbtn") : nullptr;
}

void installTeamRewardWnd() {
    WindowCalls<ActivityTeamWnd> calls;
    calls.opened = [](ActivityTeamWnd& wnd, const Args&) { wnd.setData(); };
    registerWindow<ActivityTeamWnd, ActivityTeamWnd>(
        Global::use<PopWindowManager>(), ActivityTeamWnd::NAME, WindowLayer::Wnd, [] { return &teamSlot(); },
        std::move(calls));
}

ActivityTeamWnd* openTeamRewardWnd() {
    return teamSlot().get();
}

} // namespace kt
