/*
 * Builds and drives the window of one league war city, with tabs for information, sign-up and the
 * last report, and a second window that explains the reward rules. A tab is shown only while the
 * window holds its data; otherwise onSelectTab asks the server, and the matching onReceive method
 * stores the reply and selects the tab. updateShowPanel then activates the panel, passes it the
 * data through initPanel and drops the data of the other two tabs. The window and the information
 * panel share one details object, so an update written by the window is what the panel redraws.
 * The window must have its two cell templates before init runs, since the panels take them from it
 * there.
 */
#include "features/league_war/map/LeagueWarCityWnd.h"

#include "core/EventCenterManager.h"
#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "defs/ChatDefine.h"
#include "defs/ColorDefine.h"
#include "defs/ExplainDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemManager.h"
#include "features/items/ItemTipWidgets.h"
#include "features/items/ItemVo.h"
#include "features/league/LeagueChangeFlagWnd.h"
#include "features/league/LeagueManager.h"
#include "features/league/LeagueUtil.h"
#include "features/league_war/LeagueWarManager.h"
#include "features/league_war/king/MainLandManager.h"
#include "features/league_war/reports/LeagueWarCityReportPanel.h"
#include "features/login/serverlist/ServerDataTimeManager.h"
#include "features/settings/BaseSkillTips.h"
#include "tables/ConstantTables.h"
#include "tables/FixedRows.h"
#include "tables/league.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/text/ResourceTip.h"
#include "ui/utils/ScreenCover.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/DialogManager.h"
#include "ui/windows/PopWindowManager.h"

#include <algorithm>

namespace kt {

namespace {

using D = LeagueDefine;
using S = D::LeagueWarCityState;

using widget::keyText;

// "caption:" in the order of the language.
std::string withColon(const char* key) {
    return UIUtils::lanStr("COMMON_MAOHAO_STR", {UIUtils::lanStr(key)});
}

engine::ui::UIButton* buttonAt(engine::GameObject* root, std::string_view path) {
    return UIUtils::componentAt<engine::ui::UIButton>(root, path);
}

// Keeps a missing button null instead of dereferencing it, so the lookups and click handlers in
// init can be written in one line each.
engine::GameObject* goOf(engine::ui::UIButton* b) {
    return b ? b->gameObject() : nullptr;
}

// The conquer rewards stand three to a row, this far apart across and down.
constexpr int32_t REWARD_ROW = 120;

// Changes only the height and keeps the x and z that the layout gave. A missing object is skipped.
void setY(engine::GameObject* go, float y) {
    if (go) {
        engine::Vector3 at = go->transform()->localPosition();
        at.y = y;
        go->transform()->setLocalPosition(at);
    }
}

} // namespace

// Daily reward rows.

void LeagueWarCityDailyRewardCell::SetData(int32_t restype, int32_t resnum) {
    m_restype = restype;
    m_resnum = resnum;
    // The widgets are looked up on the first call only; later calls just refresh the icon and the
    // text.
    if (!m_isinit) {
        m_isinit = true;
        if (engine::GameObject* sp = widget::childAt(gameObject(), "ressp")) {
            m_resTip = sp->GetOrAddComponent<BaseResTips>();
        }
        m_rewardLb = widget::labelAt(gameObject(), "rewardLb");
    }
    if (m_resTip) {
        m_resTip->setProtoId(restype, ITEM_TIP_OFFSET_Y, true);
    }
    // The division is in whole numbers: a resnum of 150 shows 2, and a value below 60 shows 0. The
    // first argument of the text is a fixed 1.
    widget::setText(m_rewardLb, UIUtils::lanStr("LEAGUEWAR_CITY_DAILY_REWARD_STR",
                                                {std::to_string(1), std::to_string(resnum / 60)}));
}

// Information panel.

void LeagueWarCityInfoPanel::init() {
    // Finds the widgets by their names in the layout and keeps them for later redraws. Captions
    // that do not depend on the city are set here once; what does depend on it is left to
    // initLeftInfo, initRightInfo and initRightBottom.
    engine::GameObject* go = gameObject();
    engine::GameObject* left = widget::childAt(go, "left");
    keyText(widget::labelAt(left, "citytypestrLb"), "LEAGUEWAR_CITY_TYPE_STR");
    keyText(widget::labelAt(left, "teammaxstrLb"), "LEAGUEWAR_CITY_TEAM_MAX_STR");
    m_citytypeLb = widget::labelAt(left, "citytypeLb");
    m_teammaxLb = widget::labelAt(left, "teammaxLb");
    m_conditionnode = widget::childAt(left, "conditionnode");
    keyText(widget::labelAt(m_conditionnode.get(), "conditionstrLb"), "LEAGUEWAR_GATHER_CONDITION_STR");
    m_conditionLb = widget::labelAt(m_conditionnode.get(), "conditionLb");
    if (engine::GameObject* medal = widget::childAt(m_conditionnode.get(), "medalsp")) {
        medal->GetOrAddComponent<BaseResTips>()->setProtoId(ResourceTypeDefine::FORCEMEDAL, ITEM_TIP_OFFSET_Y, true);
    }
    if (engine::GameObject* explain = widget::childAt(m_conditionnode.get(), "explainBtn")) {
        // The explanation of the king city's gathering condition.
        explain->GetOrAddComponent<BaseExplainTips>()->setExplainId(
            static_cast<int32_t>(ExplainDefine::ExplainType::GATHER_EXPLAIN), ITEM_TIP_OFFSET_Y);
    }
    m_hadgathersp = widget::childAt(left, "hadgathersp");
    keyText(widget::labelAt(m_hadgathersp.get(), "hadgatherLb"), "LEAGUEWAR_CITY_HAD_GETHER_STR");
    m_gokingBtn = widget::childAt(left, "gokingBtn");
    keyText(widget::labelAt(m_gokingBtn.get(), "btnLb"), "LEAGUEWAR_GOIN_KING_STR");
    m_kingtagsp = widget::childAt(left, "kingtagsp");
    keyText(widget::labelAt(m_kingtagsp.get(), "kingtagLb"), "LEAGUEWAR_KING_CITY_TAG_STR");
    m_flagnode = widget::childAt(left, "flagnode");
    m_ownernameLb = widget::labelAt(left, "ownernameLb");
    m_inviteBtn = widget::childAt(left, "inviteBtn");
    keyText(widget::labelAt(m_inviteBtn.get(), "btnLb"), "LEAGUEWAR_INVITE_HELP_BTN_STR");

    engine::GameObject* content = widget::childAt(go, "right/contentview/content");
    widget::setText(widget::labelAt(content, "ownerstrLb"), withColon("LEAGUE_NAME_STR"));
    widget::setText(widget::labelAt(content, "fightstrLb"), withColon("Common_Fight_Value_Str"));
    m_ownerLb = widget::labelAt(content, "ownerLb");
    m_fightLb = widget::labelAt(content, "fightLb");
    m_conquernode = widget::childAt(content, "conquernode");
    keyText(widget::labelAt(m_conquernode.get(), "conquerstrLb"), "LEAGUEWAR_CONQUER_REWARD_STR");
    m_rewardnode = widget::childAt(m_conquernode.get(), "rewardnode");
    engine::GameObject* rule = widget::childAt(m_conquernode.get(), "ruleBtn");
    keyText(widget::labelAt(rule, "btnLb"), "LEAGUEWAR_CITY_RULE_OTHERREWARD_STR");
    // Kept as an object and not as a label, because initRightInfo shows, hides and moves it and
    // fetches the label only to measure its text.
    m_joinconditionLb = widget::childAt(content, "joinconditionLb");
    keyText(widget::labelAt(content, "joinconditionLb"), "LEAGUEWAR_CITY_JOIN_CONDITION_STR");
    m_dailynode = widget::childAt(content, "dailynode");
    keyText(widget::labelAt(m_dailynode.get(), "dailystrLb"), "LEAGUEWAR_DAILY_REWARD_STR");
    m_dailyposnode = widget::childAt(m_dailynode.get(), "dailyposnode");
    // This row is a template. It stays hidden, and initRightInfo switches on each copy it makes.
    m_dailyCellGo = widget::childAt(m_dailynode.get(), "DailyrewardCell");
    widget::show(m_dailyCellGo.get(), false);
    if (content) {
        auto* scroll = content->AddComponent<QVGridList>();
        // The grid has no cell template here and serves only to scroll the content; initRightInfo
        // sets the height to scroll through after it has placed the blocks.
        setUpGrid(*scroll, {.direction = QVGridList::ScrollDirection::VERTICAL});
        scroll->init();
        m_scroll = scroll;
    }

    engine::GameObject* bottom = widget::childAt(go, "bottom");
    m_protectnode = widget::childAt(bottom, "protectnode");
    keyText(widget::labelAt(m_protectnode.get(), "protectstrLb"), "LEAGUEWAR_DEFEND_TIME_STR");
    m_protectLb = widget::labelAt(m_protectnode.get(), "protectLb");
    m_gathertimenode = widget::childAt(bottom, "gathertimenode");
    keyText(widget::labelAt(m_gathertimenode.get(), "gathertimestrLb"), "LEAGUEWAR_GATHER_TIME_STR");
    m_gathertimeLb = widget::labelAt(m_gathertimenode.get(), "gathertimeLb");
    m_gatherstartnode = widget::childAt(bottom, "gatherstartnode");
    widget::setText(widget::labelAt(m_gatherstartnode.get(), "gatherstartstrLb"),
                    withColon("LEAGUEWAR_GATHER_BEFORE_START_STR"));
    m_gatherstartLb = widget::labelAt(m_gatherstartnode.get(), "gatherstartLb");
    m_cannotgatherLb = widget::childAt(bottom, "cannotgatherLb");
    keyText(widget::labelAt(bottom, "cannotgatherLb"), "LEAGUEWAR_CANNOTGATHER_STR");
    m_gathernode = widget::childAt(bottom, "gathernode");
    m_costLb = widget::labelAt(m_gathernode.get(), "costLb");
    m_gatherBtn = buttonAt(m_gathernode.get(), "gatherBtn");
    keyText(widget::labelAt(goOf(m_gatherBtn.get()), "btnLb"), "LEAGUEWAR_GETHER_BTN_STR");
    m_callBtn = buttonAt(bottom, "callBtn");
    keyText(widget::labelAt(goOf(m_callBtn.get()), "btnLb"), "LEAGUEWAR_CALL_MEMBER_BTN_STR");
    m_callnode = widget::childAt(bottom, "callnode");
    keyText(widget::labelAt(m_callnode.get(), "forceBtn/btnLb"), "CHAT_LANGUAGE_CHANEL_NAME_7");
    keyText(widget::labelAt(m_callnode.get(), "leagueBtn/btnLb"), "CHAT_LANGUAGE_CHANEL_NAME_8");
    widget::show(m_callnode.get(), false);
    m_joinBtn = buttonAt(bottom, "joinBtn");
    keyText(widget::labelAt(goOf(m_joinBtn.get()), "btnLb"), "LEAGUEWAR_JOIN_TEAM_BTN_STR");

    using P = LeagueWarCityInfoPanel;
    widget::onClick(goOf(m_gatherBtn.get()), this, [](P& p) { p.onClickGather(); });
    widget::onClick(goOf(m_callBtn.get()), this, [](P& p) { p.onClickCall(); });
    widget::onClick(widget::childAt(m_callnode.get(), "callbg"), this,
                    [](P& p) { widget::show(p.m_callnode.get(), false); });
    // The list closes only when the call was really sent. During the waiting time it stays open,
    // so the other channel, which has a waiting time of its own, can still be chosen.
    widget::onClick(widget::childAt(m_callnode.get(), "forceBtn"), this, [](P& p) {
        if (p.onSendCall(static_cast<int32_t>(D::LeagueWarCallType::Force))) {
            widget::show(p.m_callnode.get(), false);
        }
    });
    widget::onClick(widget::childAt(m_callnode.get(), "leagueBtn"), this, [](P& p) {
        if (p.onSendCall(static_cast<int32_t>(D::LeagueWarCallType::League))) {
            widget::show(p.m_callnode.get(), false);
        }
    });
    widget::onClick(goOf(m_joinBtn.get()), this, [](P& p) { p.onClickJoin(); });
    widget::onClick(m_gokingBtn.get(), this, [](P& p) { p.onClickGoKing(); });
    widget::onClick(rule, this, [](P& p) { p.onClickRule(); });
    widget::onClick(m_inviteBtn.get(), this,
                    [](P&) { Global::use<LeagueWarManager>().send_league_war_query_king_invited_leagues_c2s(); });
    // The handler holds a Ref and tests it before use, in case the panel is gone when the event
    // arrives.
    engine::Ref<P> self(this);
    m_subs +=
        Global::use<EventCenterManager>().connect(EventCenterDefine::EventCenterType::ITEM_ADD, [self](const Args&) {
            if (self) {
                self->onItemAdd();
            }
        });
}

// The event subscriptions are dropped before the base class tears down, so that no item event
// reaches a panel that is half destroyed.
void LeagueWarCityInfoPanel::_OnDestroy() {
    m_subs.clear();
    LeagueWarCityBasePanel::_OnDestroy();
}

// Expects the details as the first argument. Without them it logs and returns early, and details
// from an earlier call stay in place.
void LeagueWarCityInfoPanel::initPanel(const Args& datas) {
    auto data = argAt<std::shared_ptr<LeagueWarCityDetailsData>>(datas, 0, nullptr);
    if (!data) {
        LoggerHelper::Error("LeagueWarCityInfoPanel: shown without the city's details; nothing is drawn");
        return;
    }
    // This is the same object the window holds, not a copy:
    // LeagueWarCityWnd::onReceiveCityDetailsUpdate changes it there and then asks this panel to
    // redraw.
    m_data = std::move(data);
    dataCame([this] { init(); });
}

// Redraws the whole panel. The bottom bar needs no call here because initRightInfo ends with
// initRightBottom.
void LeagueWarCityInfoPanel::initUI() {
    initLeftInfo();
    initRightInfo();
}

void LeagueWarCityInfoPanel::onReceiveCityDetailsUpdate() {
    // An update that comes before the panel is ready needs no redraw: the window has already
    // written it into the shared details, so the first drawing will show it.
    if (getIsReady()) {
        initUI();
    }
}

void LeagueWarCityInfoPanel::initLeftInfo() {
    // The table row can be missing. Then the type name is left empty and the team limit reads 0,
    // while the rest of the panel is still drawn.
    const auto* type = leaguewar::cityTypeRow(m_data->p_city);
    widget::setText(m_citytypeLb, type ? UIUtils::lanStr(type->explain.str()) : std::string());
    widget::setText(m_teammaxLb, std::to_string(type ? type->maxlimit : 0));
    // The values follow their captions by the captions' width, which differs between languages, so
    // they are placed by code and not by the layout.
    widget::placeAfter(widget::labelAt(gameObject(), "left/citytypestrLb"), m_citytypeLb.get(), 6.0f);
    widget::placeAfter(widget::labelAt(gameObject(), "left/teammaxstrLb"), m_teammaxLb.get(), 6.0f);
    widget::show(m_hadgathersp.get(), m_data->getMyState() == static_cast<int32_t>(S::HADGATHER));
    const bool king = m_data->p_citytype == static_cast<int32_t>(D::LeagueWarCityType::KING);
    widget::show(m_kingtagsp.get(), king);
    // The flag cell is made once, on the first drawing that has a template, and reused afterwards;
    // a redraw only gives it new flag data.
    if (!m_flagCell && p_flagcellGo) {
        m_flagCell = makeLeagueFlagCell(p_flagcellGo.get(), m_flagnode.get());
    }
    if (m_flagCell) {
        m_flagCell->setFlagData(LeagueFlagCellData(m_data->p_own_league_flag, m_data->p_own_force));
    }
    widget::setPlayerText(m_ownernameLb, m_data->p_own_leaguename);
    widget::show(m_conditionnode.get(), king);
    widget::show(m_gokingBtn.get(), king);
    // The medal condition belongs to the king city alone. For other cities its node is hidden just
    // above, so the label is not filled.
    if (king) {
        widget::setText(m_conditionLb,
                        std::to_string(Global::use<LeagueWarManager>().getKingCityGatherNeedForceMedal()));
    }
}

void LeagueWarCityInfoPanel::initRightInfo() {
    widget::setPlayerText(m_ownerLb, m_data->p_own_leaguename);
    widget::setText(m_fightLb, std::to_string(m_data->p_own_league_fightforce));
    engine::GameObject* content = widget::childAt(gameObject(), "right/contentview/content");
    widget::placeAfter(widget::labelAt(content, "ownerstrLb"), m_ownerLb.get(), 6.0f);
    widget::placeAfter(widget::labelAt(content, "fightstrLb"), m_fightLb.get(), 6.0f);

    const auto* type = leaguewar::cityTypeRow(m_data->p_city);
    // The panel is redrawn on each details update, so the items of the last drawing are destroyed
    // first; otherwise they would pile up on top of one another.
    for (auto& item : m_conquerrewards) {
        if (item) {
            engine::Object::Destroy(item->gameObject());
        }
    }
    m_conquerrewards.clear();
    int32_t n = 0;
    if (type) {
        for (const auto& pair : type->conquer_rewards) {
            if (!pair || pair->size() < 2) {
                LoggerHelper::ErrorF("league_city_type_proto: a conquer reward of type {} is no [item, count] pair",
                                     type->id.str());
                continue;
            }
            // Without a template an empty object takes its place, so there is still something to
            // carry the BaseItem and hold the position.
            engine::GameObject* go = p_itemcellGo ? engine::Instantiate(p_itemcellGo.get(), m_rewardnode.get())
                                                  : engine::GameObject::Create("item", m_rewardnode.get());
            go->SetActive(true);
            // Items fill three columns from the left and then go down. The fifth item has n = 4,
            // so it stands in column 4 % 3 = 1 and row 4 / 3 = 1, at x 120 and y -120.
            go->transform()->setLocalPosition(
                engine::Vector3(static_cast<float>((n % 3) * REWARD_ROW), static_cast<float>(-(n / 3) * REWARD_ROW), 0.0f));
            auto* item = go->GetOrAddComponent<BaseItem>();
            item->is_needShowName = false;
            auto vo = std::make_shared<ItemVo>();
            // An item whose data cannot be set up is not filled, but it is still listed and
            // counted, so it keeps its place and is destroyed with the others on the next redraw.
            if (vo->initDataByProtoId(pair->at(0), pair->at(1), 0)) {
                item->SetData(vo);
            }
            m_conquerrewards.emplace_back(item);
            // Only placed items are counted. A malformed pair has already gone to the next round,
            // so it leaves no hole between the icons.
            ++n;
        }
    }
    const bool big = m_data->p_citytype == static_cast<int32_t>(D::LeagueWarCityType::BIG);
    widget::show(m_joinconditionLb.get(), big);
    // How far the last row lies under the first. Three items still fit on one row, so 2 / 3 gives
    // 0; four items give 3 / 3 * 120 = 120, and seven give 240. No items at all give 0 as well.
    const int32_t rowsDown = n - 1 >= 3 ? (n - 1) / 3 * REWARD_ROW : 0;
    int32_t offset = rowsDown;
    if (big) {
        // The qualification note hangs from the band of the rewards' last row, and the daily block
        // goes down by the note's lines: rewards on a second row or a note that wraps no longer
        // lie over one another.
        int32_t noteH = 0;
        if (m_conquernode && m_rewardnode) {
            // The reward node hangs under the conquer node while the note hangs beside it, so the
            // two local heights are added to get a height the note can use. With the nodes at -100
            // and -60 and rowsDown at 120, lastRow is -280 and the note goes to -340.
            const float lastRow = m_conquernode->transform()->localPosition().y +
                                  m_rewardnode->transform()->localPosition().y - static_cast<float>(rowsDown);
            setY(m_joinconditionLb.get(), lastRow - static_cast<float>(REWARD_ROW) / 2.0f);
        }
        if (const auto* note = m_joinconditionLb ? m_joinconditionLb->GetComponent<engine::ui::UILabel>() : nullptr) {
            // Measures the text as it is printed now, so the caption must be set first; init has
            // done that.
            noteH = static_cast<int32_t>(note->printedSize().y);
        }
        // The note takes its own height plus 8, but at least 30. A note 40 high adds 48; one 20
        // high would give 28 and so adds 30. If the label is missing, 30 is still added.
        offset += std::max(30, noteH + 8);
    }
    if (m_dailynode && m_conquernode) {
        // The daily block starts a band under the rewards' first row, wherever the layout hangs it.
        const float rewardsAt = m_rewardnode ? m_rewardnode->transform()->localPosition().y : -60.0f;
        // Both nodes hang under the content, so the height can be set directly. With the conquer
        // node at -100, the rewards at -60 and an offset of 168, the daily block goes to -100 - 60
        // - 70 - 168 = -398.
        setY(m_dailynode.get(),
             m_conquernode->transform()->localPosition().y + rewardsAt - 70.0f - static_cast<float>(offset));
    }
    // Like the conquer rewards, the daily rows are thrown away and built again on each redraw.
    for (auto& cell : m_dailyrewards) {
        if (cell) {
            engine::Object::Destroy(cell->gameObject());
        }
    }
    m_dailyrewards.clear();
    if (type && m_dailyCellGo) {
        for (size_t i = 0; i < type->daily_rewards.size(); ++i) {
            engine::GameObject* go = engine::Instantiate(m_dailyCellGo.get(), m_dailyposnode.get());
            auto* cell = go->AddComponent<LeagueWarCityDailyRewardCell>();
            // The position in the table decides the resource: the first number is the MEDAL
            // amount, and later ones count as FORCEMEDAL. Reordering the table column would swap
            // the icons.
            cell->SetData(i == 0 ? ResourceTypeDefine::MEDAL : ResourceTypeDefine::FORCEMEDAL, type->daily_rewards[i]);
            go->SetActive(true);
            go->transform()->setLocalPosition(engine::Vector3(0.0f, -46.0f * static_cast<float>(i), 0.0f));
            m_dailyrewards.emplace_back(cell);
        }
    }
    if (m_scroll) {
        // The height has to grow with everything placed above, or the last rows could not be
        // scrolled to. An offset of 168 with two daily rows gives 168 + 92 + 260 = 520.
        m_scroll->setContainerSize(500, offset + static_cast<int32_t>(m_dailyrewards.size()) * 46 + 260);
    }
    initRightBottom();
}

// Chooses the widgets of the bottom bar from the player's state towards this city. The branches
// mostly set flags, and the widgets are switched together afterwards, so each redraw both shows
// what is needed and hides what an earlier state had shown.
void LeagueWarCityInfoPanel::initRightBottom() {
    // Runs before the branches because it decides by the time left whether the protection is
    // shown; a branch can then still hide it through the protect flag.
    updateTimers(false);
    const int32_t state = m_data->getMyState();
    // Calling members is open to those with the right to add or remove league members, and also to
    // the player for whom getIsSelfInit holds, whatever that player's rights.
    const bool mayCall = Global::use<LeagueManager>().getIshaveCompetence(D::LeagueOptType::ADD_OR_KICKOUT_MEMBER) ||
                         m_data->getIsSelfInit();
    bool gather = false;
    bool call = false;
    bool join = false;
    bool cannot = false;
    bool protect = true;
    if (state == static_cast<int32_t>(S::DEFENCE)) {
        // In defence there is already a gathering to join, so the join button is always offered,
        // while the call button depends on the rights worked out above.
        call = mayCall;
        join = true;
        widget::show(m_gathertimenode.get(), false);
    } else if (state == static_cast<int32_t>(S::UNGATHER) || state == static_cast<int32_t>(S::BELONG_OTHERLEAGUE)) {
        gather = true;
        widget::setText(m_costLb, UIUtils::lanStr("COMMON_WITH_COUNT_STR", {std::to_string(1)}));
        // The colour depends on what the player owns and not on the text, so it is set again on
        // each redraw and, through onItemAdd, whenever an item is added.
        updateCostColor();
        widget::show(m_gathertimenode.get(), false);
    } else if (state == static_cast<int32_t>(S::CANNOT_GATHER)) {
        cannot = true;
    } else {
        // HADGATHER ends up here, along with states not named above. The countdown of the
        // gathering takes the place of the protection time, which is why updateTimers runs a
        // second time with true.
        call = mayCall;
        join = true;
        protect = false;
        updateTimers(true);
    }
    widget::show(m_gathernode.get(), gather);
    widget::show(m_callBtn, call);
    widget::show(m_joinBtn, join);
    widget::show(m_inviteBtn.get(), false);
    widget::show(m_cannotgatherLb.get(), cannot);
    // The flag can only hide. When it is true the node keeps what updateTimers chose, because
    // showing it here would bring back a protection time that has run out.
    if (!protect) {
        widget::show(m_protectnode.get(), false);
    }
    const bool ending = Global::use<LeagueWarManager>().data().p_is_season_be_going_to_end == 1;
    // The look is set in both directions on each redraw, so buttons grayed for the end of the
    // season turn normal again once the flag is no longer 1. The click handlers do not look at
    // this flag.
    for (engine::ui::UIButton* b : {m_gatherBtn.get(), m_callBtn.get(), m_joinBtn.get()}) {
        if (b) {
            ending ? UIUtils::setBtnGrayOnly(b) : UIUtils::setBtnNormalOnly(b);
        }
    }
}

// Writes the countdowns, and is used both by the redraw and by Update. With withGatherTime false
// it leaves the gathering time node untouched, so the caller has to hide that node itself.
void LeagueWarCityInfoPanel::updateTimers(bool withGatherTime) {
    const int32_t protect = m_data->getProtectCd();
    const bool hadGather = m_data->getMyState() == static_cast<int32_t>(S::HADGATHER);
    if (hadGather) {
        widget::show(m_protectnode.get(), false);
    } else {
        // A countdown is shown down to 1 and disappears at 0, so no label is left standing with an
        // expired time.
        widget::show(m_protectnode.get(), protect >= 1);
        widget::setText(m_protectLb, ServerDataTimeManager::getHaveDayInfoTime(protect));
    }
    const int32_t start = m_data->getGatherStartLeftTime();
    // Where gathering is not possible the time until its start is hidden too, even if some is
    // left; the bar shows the "cannot gather" label instead.
    widget::show(m_gatherstartnode.get(), start >= 1 && m_data->getMyState() != static_cast<int32_t>(S::CANNOT_GATHER));
    widget::setText(m_gatherstartLb, ServerDataTimeManager::getHaveDayInfoTime(start));
    if (withGatherTime) {
        const int32_t left = m_data->getGatherLeftTime();
        widget::show(m_gathertimenode.get(), left >= 1);
        widget::setText(m_gathertimeLb, ServerDataTimeManager::getHaveDayInfoTime(left));
    }
}

// Called each frame, but the labels are written only when GetTime has moved on. While the panel's
// tab is hidden nothing is done and m_lastime stays behind, so the times are refreshed soon after
// it is shown again.
void LeagueWarCityInfoPanel::Update() {
    if (!getIsReady() || !gameObject()->activeInHierarchy()) {
        return;
    }
    const int32_t now = TimeUtils::GetTime();
    if (now > m_lastime) {
        m_lastime = now;
        updateTimers(m_data->getMyState() == static_cast<int32_t>(S::HADGATHER));
    }
}

void LeagueWarCityInfoPanel::updateCostColor() {
    if (!m_costLb) {
        return;
    }
    const int32_t item = LeagueUtil::getLeagueWarConstValue(Proto::fixed_rows::LEAGUEWAR_CONST_VALUE_COSTITEMID);
    // With no item manager the player counts as owning none, so the cost takes the unfinished
    // colour. Owning exactly the needed number is enough for the finished colour.
    const int32_t have = Global::get<ItemManager>() ? Global::get<ItemManager>()->getItemNumByProto(item) : 0;
    m_costLb->setColor(have < D::LEAGUEWAR_GATHER_COSTITEMI_NUM ? ColorDefine::UnFinishConditionColor
                                                                : ColorDefine::FinishConditionColor);
}

// The event's arguments are not looked at: any added item leads to a new count. Before the details
// have come there is no cost to colour, so the event is ignored.
void LeagueWarCityInfoPanel::onItemAdd() {
    if (dataHasCome()) {
        updateCostColor();
    }
}

void LeagueWarCityInfoPanel::onClickGather() {
    if (!m_data) {
        return;
    }
    // The dialog's button may be pressed long after this method has returned, when the panel may
    // show other details or be gone. The callbacks therefore take a copy of the city id and not
    // the panel.
    const int32_t city = m_data->p_city;
    // The question is asked only if the city belongs to another league's gathering. Then the left
    // button starts a gathering of one's own and the right one goes to help the other league; in
    // the other states the request is sent at once.
    if (m_data->getMyState() != static_cast<int32_t>(S::BELONG_OTHERLEAGUE)) {
        Global::use<LeagueWarManager>().send_league_war_gather_c2s(city);
        return;
    }
    DialogArgs args;
    args.info = UIUtils::lanStr("LEAGUEWAR_HADOTHERLEAGUE_GATHER_TIP_STR");
    args.btnLeftstr = UIUtils::lanStr("LEAGUEWAR_HADOTHERLEAGUE_GO_SELFGATHER_STR");
    args.btnRightstr = UIUtils::lanStr("LEAGUEWAR_HADOTHERLEAGUE_GO_HELP_STR");
    args.btnLeftFunc = [city](MessageResult) { Global::use<LeagueWarManager>().send_league_war_gather_c2s(city); };
    args.btnRightFunc = [](MessageResult) { Global::use<LeagueWarManager>().onGoToHelpLeagueGather(); };
    Global::use<DialogManager>().ShowCommonDialog(args);
}

void LeagueWarCityInfoPanel::onClickCall() {
    if (m_callnode) {
        m_callnode->SetActive(!m_callnode->activeSelf());
        // Its background closes the list from anywhere on the screen, not only from the design
        // size around the list.
        coverScreen(widget::childAt(m_callnode.get(), "callbg"));
    }
}

// Returns true only if the call was sent, which is what the click handlers use to close the list.
// No details and a waiting time that still runs both give false.
bool LeagueWarCityInfoPanel::onSendCall(int32_t type) {
    if (!m_data) {
        return false;
    }
    // A reference, so that the assignment below restarts the waiting time of this channel alone.
    // Whatever is not Force counts on the league's timer.
    int32_t& last =
        type == static_cast<int32_t>(D::LeagueWarCallType::Force) ? m_lastsendcallforcetime : m_lastsendcallleaguetime;
    const int32_t now = TimeUtils::GetTime();
    // The call is allowed once the full interval has passed. With an interval of 60 and a last
    // call at 100, a click at 159 gives 59 > 59, which is false, and the tip says 1 is left; a
    // click at 160 is sent. The wider type keeps the subtraction from overflowing.
    if (int64_t{now} - last > ChatDefine::INVIT_TO_CHAT_TIME_INTERVAL - 1) {
        last = now;
        Global::use<LeagueWarManager>().send_league_war_call_league_c2s(m_data->p_gatherid, m_data->p_city, type);
        return true;
    }
    const int64_t left = int64_t{last} + ChatDefine::INVIT_TO_CHAT_TIME_INTERVAL - now;
    Global::use<FlyWordManager>().showSystemTips(UIUtils::lanStr("MULTI_INVIT_TOO_QUICK", {std::to_string(left)}));
    return false;
}

// Does not join by itself: it asks the server about the gathering, with the same request the rows
// of the sign-up tab send.
void LeagueWarCityInfoPanel::onClickJoin() {
    if (m_data) {
        Global::use<LeagueWarManager>().send_league_war_query_gather_c2s(m_data->p_gatherid, m_data->p_city);
    }
}

void LeagueWarCityInfoPanel::onClickGoKing() {
    Global::use<MainLandManager>().send_mainland_query_god_c2s();
}

void LeagueWarCityInfoPanel::onClickRule() {
    Global::use<PopWindowManager>().open(WndNameDefine::LEAGUEWAR_CITYREWARDRULE_WND, {});
}

// Sign-up.

void drawSignUpTeam(engine::GameObject* row, LeagueFlagCell* flag, const LeagueWarCitySignUpTeamVo& team,
                    bool attackRow) {
    // Draws both the attackers' rows and the defender's block, so the two layouts must use the
    // same child names: nameLb, fightLb, memberLb, actionBtn and so on.
    if (flag) {
        flag->setFlagData(LeagueFlagCellData(team.p_league_flag, team.p_force));
    }
    widget::setPlayerText(widget::labelAt(row, "nameLb"), team.p_leaguename);
    auto* fight = widget::labelAt(row, "fightLb");
    widget::setText(fight, std::to_string(team.p_total_fightforce));
    UIUtils::adjustFightLbBg(fight, widget::spriteAt(row, "fightbgsp"));
    const auto* type = leaguewar::cityTypeRow(team.p_city);
    // Pairs the members present with the limit of the city's type. If the type has no table row,
    // the limit reads 0.
    widget::setText(widget::labelAt(row, "memberLb"),
                    UIUtils::lanStr("COMMON_FENSHUWITHKUOHAO_STR",
                                    {std::to_string(team.p_member_count), std::to_string(type ? type->maxlimit : 0)}));
    engine::GameObject* action = widget::childAt(row, "actionBtn");
    // The button has three forms: hidden, "join" if the player can join this team, and otherwise
    // "check". All three lead to the same request, so only the caption differs.
    const bool shown = team.getIsCanShowAction();
    widget::show(action, shown);
    if (shown) {
        keyText(widget::labelAt(action, "btnLb"),
                team.getIsCanJoin() ? "LEAGUEWAR_SIGN_UP_JOIN_BTN_STR" : "LEAGUEWAR_SIGN_UP_CHECK_BTN_STR");
        // Attackers get their button picture here, while the defender's block keeps the one from
        // its layout.
        if (attackRow) {
            if (auto* btn = action ? action->GetComponent<engine::ui::UIButton>() : nullptr) {
                btn->setNormalSprite("jiugongge_zuixiaoanniu_lan");
            }
        }
    }
}

void LeagueWarCitySignUpCell::init() {
    // The flag is built from m_flagcellgo, so setFlagCellGo has to store the template before it
    // calls init.
    m_flagCell = makeLeagueFlagCell(m_flagcellgo.get(), widget::childAt(gameObject(), "flagnode"));
    widget::onRowClick(widget::childAt(gameObject(), "actionBtn"), this,
                       [](LeagueWarCitySignUpCell& c) { c.onClickactionBtn(); });
}

// A row is fed from two sides: the grid gives it a team through SetData, and the panel gives it
// the flag template here. Each side reports its arrival, through dataCame and templateCame, after
// its part is stored.
void LeagueWarCitySignUpCell::setFlagCellGo(engine::GameObject* flagcellgo) {
    if (templateHasCome()) {
        return; // a row takes its flag template once
    }
    m_flagcellgo = flagcellgo;
    init();
    templateCame();
}

// Data of another type is logged and refused, and the row keeps the team it had.
void LeagueWarCitySignUpCell::SetData(const GridData& data) {
    auto team = data.as<LeagueWarCitySignUpTeamVo>();
    if (!team) {
        LoggerHelper::Error("LeagueWarCitySignUpCell: a row that is not a signed-up team is not shown");
        return;
    }
    m_data = std::move(team);
    dataCame();
}

// Rows are told apart by the id of their gathering. A row that has no team yet answers 0.
GridDataId LeagueWarCitySignUpCell::GetDataId() {
    return GridDataId(int64_t{m_data ? m_data->p_gatherid : 0});
}

void LeagueWarCitySignUpCell::draw() {
    if (m_data) {
        drawSignUpTeam(gameObject(), m_flagCell.get(), *m_data, true);
    }
}

void LeagueWarCitySignUpCell::onClickactionBtn() {
    if (m_data) {
        Global::use<LeagueWarManager>().send_league_war_query_gather_c2s(m_data->p_gatherid, m_data->p_city);
    }
}

void LeagueWarCitySignUpPanel::init() {
    engine::GameObject* go = gameObject();
    // The defender's block is a fixed part of the layout and is set up first, apart from the list.
    // It therefore still works when the list or its row is missing and this method returns early.
    m_defendnode = widget::childAt(go, "defendnode");
    keyText(widget::labelAt(m_defendnode.get(), "defendstrLb"), "LEAGUEWAR_SIGN_UP_DEFEND_STR");
    keyText(widget::labelAt(go, "bottomtipLb"), "LEAGUEWAR_SIGN_UP_TIP_STR");
    m_defendFlag = makeLeagueFlagCell(p_flagcellGo.get(), widget::childAt(m_defendnode.get(), "flagnode"));
    widget::onClick(widget::childAt(m_defendnode.get(), "actionBtn"), this,
                    [](LeagueWarCitySignUpPanel& p) { p.onClickDefendBtn(); });
    engine::GameObject* content = widget::childAt(go, "contentview/content");
    engine::GameObject* cellTmpl = widget::childAt(go, "SignUpCell");
    if (!content || !cellTmpl) {
        LoggerHelper::Error("LeagueWarCitySignUpPanel: the layout has no list or no row; no attacker is listed");
        return;
    }
    // The row in the layout is only the pattern for the grid's cells, so it must not be seen
    // itself.
    cellTmpl->SetActive(false);
    auto* grid = content->AddComponent<QVGridList>();
    setUpGrid(*grid, {.direction = QVGridList::ScrollDirection::VERTICAL,
                      .cellW = 480,
                      .cellH = 100,
                      .colNum = 1,
                      .rowNum = 1,
                      .startX = 0,
                      .startY = -50,
                      .riskDis = -10,
                      .totaladd = false,
                      .cellPrefabObj = cellTmpl});
    engine::Ref<LeagueWarCitySignUpPanel> self(this);
    // Connected before the grid's init, so that no cell is made without its component. A cell that
    // already has one is passed over, since a second component would draw and answer clicks twice.
    grid->OnCreateCell.add([self](engine::GameObject* cellGo) {
        if (!cellGo || cellGo->GetComponent<LeagueWarCitySignUpCell>()) {
            return;
        }
        // The flag template is given as soon as the component exists. If the panel is already gone
        // the row gets null in its place.
        cellGo->AddComponent<LeagueWarCitySignUpCell>()->setFlagCellGo(self ? self->p_flagcellGo.get() : nullptr);
    });
    grid->init();
    m_grid = grid;
}

void LeagueWarCitySignUpPanel::initPanel(const Args& datas) {
    auto data = argAt<std::shared_ptr<const qz_net::league_war_gather_list_s2c>>(datas, 0, nullptr);
    if (!data) {
        LoggerHelper::Error("LeagueWarCitySignUpPanel: shown without the gathering list; nothing is drawn");
        return;
    }
    m_data = std::move(data);
    dataCame([this] { init(); });
}

// Splits the gatherings into the defending team, which has a block of its own, and the attackers,
// who go into the list in the order they came. If more than one team defended, the last would take
// the block.
void LeagueWarCitySignUpPanel::initUI() {
    std::shared_ptr<LeagueWarCitySignUpTeamVo> defend;
    GridDataList attack;
    for (const auto& team : m_data->teams) {
        auto vo = std::make_shared<LeagueWarCitySignUpTeamVo>(team, m_data->city);
        if (vo->p_faction == static_cast<int32_t>(D::LeagueWarFactionState::DEFEND)) {
            defend = vo;
        } else {
            attack.emplace_back(vo);
        }
    }
    // Called even when no defender was found: the null pointer is what makes initDefend hide the
    // button and forget the earlier team.
    initDefend(defend);
    if (m_grid) {
        m_grid->SetData(std::move(attack));
    }
}

void LeagueWarCitySignUpPanel::initDefend(const std::shared_ptr<LeagueWarCitySignUpTeamVo>& data) {
    // Null is stored as well, so that a later click cannot send the ids of a team from an earlier
    // list.
    m_defenddata = data;
    if (!data) {
        widget::show(widget::childAt(m_defendnode.get(), "actionBtn"), false);
        return;
    }
    drawSignUpTeam(m_defendnode.get(), m_defendFlag.get(), *data, false);
}

void LeagueWarCitySignUpPanel::onClickDefendBtn() {
    if (m_defenddata) {
        Global::use<LeagueWarManager>().send_league_war_query_gather_c2s(m_defenddata->p_gatherid,
                                                                         m_defenddata->p_city);
    }
}

// Window.

void LeagueWarCityWnd::init() {
    engine::GameObject* node = widget::childAt(gameObject(), "node");
    struct TabDef {
        const char* button;
        const char* key;
    };
    // The order here is the tab index used in the whole class: 0 information, 1 sign-up, 2 report.
    // m_panels, onSelectTab and updateShowPanel rely on the same numbers, so a change here has to
    // be made there too.
    static constexpr TabDef TABS[3] = {{"lefttag/btn1", "LEAGUEWAR_CITY_TAG_INFO_STR"},
                                       {"lefttag/btn2", "LEAGUEWAR_CITY_TAG_SIGNUP_STR"},
                                       {"lefttag/btn3", "LEAGUEWAR_CITY_TAG_REPORT_STR"}};
    for (const TabDef& t : TABS) {
        engine::GameObject* btnGo = widget::childAt(node, t.button);
        auto* btn = btnGo ? btnGo->GetComponent<engine::ui::UIButton>() : nullptr;
        auto* lb = widget::labelAt(btnGo, "btnLb");
        keyText(lb, t.key);
        if (!btn) {
            LoggerHelper::ErrorF("LeagueWarCityWnd: the layout has no tab {}", t.button);
            continue;
        }
        m_tabbar->addBtn(
            QVIconButton(btn, lb, widget::spriteAt(btnGo, "iconsp"), "2ji_yeqian_di", "jiugongge_touming_di", 2));
    }
    m_tabbar->isSetEnabled = false;
    // A click on the bar is only a wish. onSelectTab may turn it down until data has come, which
    // is why the highlight is set there through OnSetSelected.
    m_subs += m_tabbar->OnTabChange.connect(*this, [this](int32_t index) { onSelectTab(index); });
    engine::GameObject* panels = widget::childAt(node, "panelnode");
    // The panels differ only in the component to add, so that step is passed in as a function. A
    // panel missing from the layout is logged and leaves its slot empty, and the users of m_panels
    // test for that.
    auto add = [&](int32_t tab, const char* child, LeagueWarCityBasePanel* (*make)(engine::GameObject&)) {
        engine::GameObject* go = widget::childAt(panels, child);
        if (!go) {
            LoggerHelper::ErrorF("LeagueWarCityWnd: the layout has no panel {}", child);
            return;
        }
        LeagueWarCityBasePanel* panel = make(*go);
        // The templates must be set before the panel's first initPanel, because the panels build
        // their flags and reward icons from them.
        panel->p_flagcellGo = m_flagGo;
        panel->p_itemcellGo = m_itemcellGo;
        m_panels[static_cast<size_t>(tab)] = panel;
    };
    add(0, "LeagueInfoPanel",
        [](engine::GameObject& g) -> LeagueWarCityBasePanel* { return g.AddComponent<LeagueWarCityInfoPanel>(); });
    add(1, "LeagueSignUpPanel",
        [](engine::GameObject& g) -> LeagueWarCityBasePanel* { return g.AddComponent<LeagueWarCitySignUpPanel>(); });
    add(2, "LeagueLastReportPanel",
        [](engine::GameObject& g) -> LeagueWarCityBasePanel* { return g.AddComponent<LeagueWarCityReportPanel>(); });
    closeOnRelease(widget::childAt(node, "btnClose"), WndNameDefine::LEAGUEWAR_CITY_WND, CloseSound::Back);
}

void LeagueWarCityWnd::setData(int32_t cityId, engine::GameObject* flagcellgo, engine::GameObject* itemcellgo,
                               const Args& datas) {
    // The id and templates are stored before dataCame is called, because init copies the templates
    // into the panels and initWnd looks up the title by the id.
    m_cityId = cityId;
    m_flagGo = flagcellgo;
    m_itemcellGo = itemcellgo;
    int32_t first = 0;
    if (!datas.empty()) {
        first = argAt<int32_t>(datas, 0, 0);
    }
    if (datas.size() > 1) {
        // The second argument is taken only if its type fits the first tab, since any_cast to a
        // wrong type would throw. A reply that does not fit is ignored, and the tab then asks the
        // server when it is selected.
        if (first == 2 && argIs<std::shared_ptr<const qz_net::league_war_report_s2c>>(datas, 1)) {
            m_reportlistdata = std::any_cast<std::shared_ptr<const qz_net::league_war_report_s2c>>(datas[1]);
        } else if (first == 1 && argIs<std::shared_ptr<const qz_net::league_war_gather_list_s2c>>(datas, 1)) {
            m_gatherlistdata = std::any_cast<std::shared_ptr<const qz_net::league_war_gather_list_s2c>>(datas[1]);
        } else if (first == 0 && argIs<std::shared_ptr<LeagueWarCityDetailsData>>(datas, 1)) {
            m_citydetailsdata = std::any_cast<std::shared_ptr<LeagueWarCityDetailsData>>(datas[1]);
        }
    }
    m_firstTag = first;
    dataCame([this] { init(); });
}

void LeagueWarCityWnd::initWnd(int32_t firsttag) {
    const auto* row = leaguewar::cityRow(m_cityId);
    widget::setText(widget::labelAt(gameObject(), "node/titleLb"), row ? UIUtils::lanStr(row->namekey.str()) : "");
    m_tabbar->SetCrtTabIndex(firsttag);
}

// Shows a tab at once if its data is held, and otherwise only sends the query. Going from
// information to sign-up, the first pass finds no list, asks for it and leaves tab 0 selected; the
// reply reaches onReceiveWarGatherList, which stores the list and selects tab 1, and this second
// pass shows it.
void LeagueWarCityWnd::onSelectTab(int32_t index) {
    if (index < 0 || index > 2) {
        return;
    }
    LeagueWarManager& mgr = Global::use<LeagueWarManager>();
    const bool held = index == 0 ? holdsDetails() : (index == 1 ? holdsGatherList() : holdsReport());
    if (!held) {
        if (index == 0) {
            mgr.send_league_war_city_details_c2s(m_cityId);
        } else if (index == 1) {
            mgr.send_league_war_query_gather_list_c2s(m_cityId);
        } else {
            mgr.send_league_war_query_report_c2s(m_cityId);
        }
        // The tab shown stays until the reply makes the chosen one current.
        if (m_currentTab >= 0) {
            m_tabbar->OnSetSelected(m_currentTab);
        }
        return;
    }
    m_currentTab = index;
    m_tabbar->OnSetSelected(index);
    updateShowPanel(index);
}

// Brings a tab up with fresh data: a held team list or report is dropped first, so onSelectTab
// finds nothing and asks the server again. City details are kept, as onReceiveCityDetailsUpdate
// keeps them current while they are held.
void LeagueWarCityWnd::onChooseTab(int32_t tab) {
    if (!getIsReady()) {
        return;
    }
    if (tab == static_cast<int32_t>(Tab::LeagueSignUp)) {
        m_gatherlistdata.reset();
    } else if (tab == static_cast<int32_t>(Tab::LeagueLastReport)) {
        m_reportlistdata.reset();
    }
    onSelectTab(tab);
}

// Shows one panel and hides the others before passing on the data. Only the data of the shown tab
// survives, so each return to another tab leads to a new query and not to an old list.
void LeagueWarCityWnd::updateShowPanel(int32_t index) {
    for (size_t i = 0; i < m_panels.size(); ++i) {
        if (m_panels[i]) {
            m_panels[i]->gameObject()->SetActive(static_cast<int32_t>(i) == index);
        }
    }
    Args data;
    if (index == 0) {
        // The shared pointer is copied into the arguments; the panel receives it from there and
        // keeps its own hold on the data.
        data.emplace_back(m_citydetailsdata);
        m_gatherlistdata.reset();
        m_reportlistdata.reset();
    } else if (index == 1) {
        data.emplace_back(m_gatherlistdata);
        // With the details gone, onReceiveCityDetailsUpdate ignores updates until the information
        // tab is fetched again; that reply brings the current values anyway.
        m_citydetailsdata.reset();
        m_reportlistdata.reset();
    } else {
        data.emplace_back(m_reportlistdata);
        m_citydetailsdata.reset();
        m_gatherlistdata.reset();
    }
    if (auto& panel = m_panels[static_cast<size_t>(index)]) {
        panel->initPanel(data);
    }
}

void LeagueWarCityWnd::onReceiveCityDetails(const std::shared_ptr<LeagueWarCityDetailsData>& data) {
    if (!getIsReady() || !data) {
        return;
    }
    // Stored before the tab is selected: the selection leads to onSelectTab, which would send the
    // query again if it found nothing held. The two list replies below keep the same order.
    m_citydetailsdata = data;
    m_tabbar->SetCrtTabIndex(0);
}

// Changes the held details in place, so it needs a full reply to have come first. An update that
// arrives while another tab is shown finds no details and is dropped.
void LeagueWarCityWnd::onReceiveCityDetailsUpdate(const qz_net::league_war_city_details_update_s2c& gg) {
    if (!getIsReady() || !m_citydetailsdata) {
        return;
    }
    m_citydetailsdata->updateData(gg);
    if (auto* info = infoPanel()) {
        info->onReceiveCityDetailsUpdate();
    }
}

void LeagueWarCityWnd::onReceiveWarGatherList(const std::shared_ptr<const qz_net::league_war_gather_list_s2c>& gg) {
    if (!getIsReady() || !gg) {
        return;
    }
    m_gatherlistdata = gg;
    m_tabbar->SetCrtTabIndex(1);
}

// The reply itself brings the report tab forward, whichever tab is shown at that moment. A null
// reply changes nothing.
void LeagueWarCityWnd::onReceiveWarRepostList(const std::shared_ptr<const qz_net::league_war_report_s2c>& gg) {
    if (!getIsReady() || !gg) {
        return;
    }
    m_reportlistdata = gg;
    m_tabbar->SetCrtTabIndex(2);
}

// Gives null if the layout had no such panel, so callers have to test the result.
LeagueWarCityInfoPanel* LeagueWarCityWnd::infoPanel() const {
    return dynamic_cast<LeagueWarCityInfoPanel*>(m_panels[0].get());
}

LeagueWarCitySignUpPanel* LeagueWarCityWnd::signUpPanel() const {
    return dynamic_cast<LeagueWarCitySignUpPanel*>(m_panels[1].get());
}

// Reward rules.

void LeagueWarCityRewardRuleWnd::init() {
    engine::GameObject* go = gameObject();
    keyText(widget::labelAt(go, "titleLb"), "LEAGUEWAR_CITY_RULE_TITLE_STR");
    keyText(widget::labelAt(go, "bottomtipLb"), "LEAGUEWAR_CITY_RULE_TIP_STR");
    closeOnRelease(widget::childAt(go, "closeBtn"), WndNameDefine::LEAGUEWAR_CITYREWARDRULE_WND, CloseSound::Back);
    engine::GameObject* content = widget::childAt(go, "contentview/content");
    engine::GameObject* info = widget::childAt(content, "infonode");
    // The names in the layout count from 1 and the arrays from 0: m_rewardLbs[0][2] is the label
    // rewardLb3 in RuleCell_1. An icon that is not found leaves its slot empty, which initWnd
    // checks before use.
    for (int32_t r = 0; r < 4; ++r) {
        engine::GameObject* row = widget::childAt(info, "RuleCell_" + std::to_string(r + 1));
        m_rulestrLbs[static_cast<size_t>(r)] = widget::labelAt(row, "rulestrLb");
        for (int32_t i = 0; i < 3; ++i) {
            m_rewardLbs[static_cast<size_t>(r)][static_cast<size_t>(i)] =
                widget::labelAt(row, "rewardLb" + std::to_string(i + 1));
            if (engine::GameObject* sp = widget::childAt(row, "rewardsp" + std::to_string(i + 1))) {
                m_rewardReses[static_cast<size_t>(r)][static_cast<size_t>(i)] = sp->GetOrAddComponent<BaseResTips>();
            }
        }
    }
    if (content) {
        m_grid = content->AddComponent<QVGridList>();
        setUpGrid(*m_grid, {.direction = QVGridList::ScrollDirection::VERTICAL});
        m_grid->init();
    }
}

// The rules come from constant tables, so the opener has nothing to pass; the call only reports
// that the window may be set up.
void LeagueWarCityRewardRuleWnd::setData() {
    dataCame([this] { init(); });
}

void LeagueWarCityRewardRuleWnd::initWnd() {
    using Setting = Proto::FixedRow<Proto::league_war_common_proto>;
    namespace named = Proto::fixed_rows;
    // One line of the rules. The rewards row holds two amounts, and the third amount sits in a
    // table row of its own together with the resource it is paid in.
    struct Row {
        const char* caption;
        const Setting& rewards;
        const Setting& third;
        int32_t thirdRes;
    };
    const Row rows[4] = {
        {"LEAGUEWAR_CITY_REWARD_AW_STR", named::LEAGUEWAR_CONST_VALUE_REWARD_AW,
         named::LEAGUEWAR_CONST_VALUE_REWARD_AW_A, ResourceTypeDefine::AURUM},
        {"LEAGUEWAR_CITY_REWARD_AL_STR", named::LEAGUEWAR_CONST_VALUE_REWARD_AL,
         named::LEAGUEWAR_CONST_VALUE_REWARD_AL_A, ResourceTypeDefine::AURUM},
        {"LEAGUEWAR_CITY_REWARD_DW_STR", named::LEAGUEWAR_CONST_VALUE_REWARD_DW,
         named::LEAGUEWAR_CONST_VALUE_REWARD_DW_A, ResourceTypeDefine::SILVER},
        {"LEAGUEWAR_CITY_REWARD_DL_STR", named::LEAGUEWAR_CONST_VALUE_REWARD_DL,
         named::LEAGUEWAR_CONST_VALUE_REWARD_DL_A, ResourceTypeDefine::SILVER},
    };
    // A missing row or value shows 0 (logged): the window still explains the other rewards.
    auto value = [](const Setting& row, size_t i) -> int32_t {
        return Proto::LeagueWarCommon::at(row, i, "0 is shown").value_or(0);
    };
    for (size_t r = 0; r < 4; ++r) {
        keyText(m_rulestrLbs[r].get(), rows[r].caption);
        // The first two amounts are shown in the reverse of their table order, and reses below
        // must keep the same order. With rewards of 30 and 12 and a third amount of 5, the labels
        // read 12 as FORCEMEDAL, 30 as MEDAL and 5 as the third resource.
        const int32_t values[3] = {value(rows[r].rewards, 1), value(rows[r].rewards, 0), value(rows[r].third, 0)};
        const int32_t reses[3] = {ResourceTypeDefine::FORCEMEDAL, ResourceTypeDefine::MEDAL, rows[r].thirdRes};
        for (size_t i = 0; i < 3; ++i) {
            widget::setText(m_rewardLbs[r][i], std::to_string(values[i]));
            if (m_rewardReses[r][i]) {
                m_rewardReses[r][i]->setProtoId(reses[i], ITEM_TIP_OFFSET_Y, true);
            }
        }
    }
    if (m_grid) {
        // The size is fixed because the four rules are part of the layout and their number does
        // not change.
        m_grid->setContainerSize(660, 220);
    }
}

// Rows run from 0 to 3 and columns from 0 to 2. An index outside gives null, and so does a label
// the layout did not have.
engine::ui::UILabel* LeagueWarCityRewardRuleWnd::valueLb(int32_t row, int32_t i) const {
    if (row < 0 || row > 3 || i < 0 || i > 2) {
        return nullptr;
    }
    return m_rewardLbs[static_cast<size_t>(row)][static_cast<size_t>(i)].get();
}

// Takes the same indexes as valueLb, so equal arguments give the icon that belongs to that amount.
BaseResTips* LeagueWarCityRewardRuleWnd::resIcon(int32_t row, int32_t i) const {
    if (row < 0 || row > 3 || i < 0 || i > 2) {
        return nullptr;
    }
    return m_rewardReses[static_cast<size_t>(row)][static_cast<size_t>(i)].get();
}

} // namespace kt
