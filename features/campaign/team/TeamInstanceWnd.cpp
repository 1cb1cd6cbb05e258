/*
 * Runs four campaign windows: the team window of a level, the list of friends to invite, the
 * entrance to a field and the daily team box. The team window keeps a level id; initWnd derives
 * cost, access and rewards from the tables, then refreshData shows either the open teams or the
 * own team and moves the chat to match. Data may arrive before a window's layout is ready, so it
 * is stored first and drawn once templateHasCome allows. Requests go through
 * MutilPlayerInstanceManager, and the box window offers a way to open the box only after the
 * server's answer.
 */
#include "features/campaign/team/TeamInstanceWnd.h"
#include "core/sound/SoundManager.h"
#include "defs/SoundDefine.h"
#include "features/campaign/common/FieldResReward.h"

#include "battle/flow/BattleManager.h"
#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "defs/AttrKeyDefine.h"
#include "defs/ColorDefine.h"
#include "defs/GuideDefine.h"
#include "defs/ModelDefine.h"
#include "defs/OutPostDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/RoleUtil.h"
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "features/campaign/FiledManager.h"
#include "features/campaign/common/TeamInstanceWidgets.h"
#include "features/campaign/team/TeamInstanceManager.h"
#include "features/campaign/team/TeamInstancePanels.h"
#include "features/chat/ChatManager.h"
#include "features/chat/ChatMiniPanel.h"
#include "features/guide/GuideManager.h"
#include "features/items/BaseItem.h"
#include "features/mainui/ResourceBars.h"
#include "features/player/MainCharManager.h"
#include "features/player/MainLordManager.h"
#include "features/settings/TipsManager.h"
#include "net/NetWorkManager.h"
#include "tables/FixedRows.h"
#include "tables/RowLookup.h"
#include "tables/charge_gift.h"
#include "tables/field_outpost.h"
#include "tables/wild_map.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/text/HtmlUtils.h"
#include "ui/text/ResourceTip.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/WndTitle.h"
#include "world/model/UIModelShow.h"

#include <algorithm>
#include <map>

namespace kt {

using namespace team_ui;

namespace {
// The reward kinds of the level's reward rows and cells.
constexpr int32_t FIRST_REWARD = static_cast<int32_t>(OutPostDefine::OutPostRewardType::FIRST);
constexpr int32_t RANDOM_REWARD = static_cast<int32_t>(OutPostDefine::OutPostRewardType::RANDOM);
// Kinds handed to the reward cells, as opposed to the two above, which are compared with the kinds
// found in the reward table.
constexpr int32_t NORMAL_CELL = static_cast<int32_t>(OutPostDefine::OutPostRewardType::NORMAL);
constexpr int32_t TASK_CELL = static_cast<int32_t>(OutPostDefine::OutPostRewardType::TASK);
constexpr int32_t MODEL_RATE_NORMAL = static_cast<int32_t>(ModelDefine::ModelShowRateType::NORMAL);
// Length of the three path arrays below, which are read with one shared index: slot i has its
// icon, amount and bonus label at i. Another slot needs an entry in each array, and
// updateRewardAddPercent counts to 3 on its own.
constexpr size_t RESOURCE_SLOTS = 3;

constexpr std::string_view BONUS_LABELS[] = {"Right/top/addpersent1", "Right/top/addpersent2", "Right/top/addpersent3"};
constexpr std::string_view RES_ICONS[] = {"Right/top/goldsp", "Right/top/expsp", "Right/top/xuefensp"};
constexpr std::string_view RES_LABELS[] = {"Right/top/goldnum", "Right/top/expnum", "Right/top/xuefennum"};
constexpr int32_t CHAT_LINES = 4;
constexpr int32_t CHAT_CONTENT_HEIGHT = 120;

void openByName(std::string_view name) {
    if (Global::get<PopWindowManager>()) {
        Global::get<PopWindowManager>()->open(name, {});
    }
}

ChatMiniPanel* attachChat(engine::GameObject* bg, ChatChannelType channel) {
    // A layout without this background gives null, which the window stores as it is; m_chatPanel
    // is therefore tested before each use.
    if (!bg) {
        return nullptr;
    }
    auto* panel = bg->GetOrAddComponent<ChatMiniPanel>();
    panel->m_needTip = false;
    panel->MaxShowNum = CHAT_LINES;
    panel->ContentHeight = CHAT_CONTENT_HEIGHT;
    panel->init(0, 0, channel, true);
    return panel;
}
} // namespace

TeamLevelResources teamLevelResources(int32_t levelId, bool firstClear) {
    // The predicate picks out the first-clear rows of a level already passed, which leaves them
    // out of the sums. While firstClear is true it picks none, and those rows count as well.
    const std::vector<FieldResReward> sums =
        sumResourceRewards(levelId, [firstClear](int32_t kind) { return kind == FIRST_REWARD && !firstClear; });
    TeamLevelResources out;
    // Taken before gold is dropped and the slots are filled, so it can exceed the number of
    // entries shown. Gold, A, B and C give kinds 4 and the entries A, B, C; gold, A and B give
    // kinds 3 and all three are shown.
    out.kinds = static_cast<int32_t>(sums.size());
    // With more kinds than slots, gold gives way.
    const bool skipGold = sums.size() > RESOURCE_SLOTS;
    for (const FieldResReward& r : sums) {
        if (out.shown.size() == RESOURCE_SLOTS) {
            break;
        }
        if (skipGold && r.restype == ResourceTypeDefine::GOLD) {
            continue;
        }
        out.shown.emplace_back(r.restype, r.resvalue);
    }
    return out;
}

std::vector<std::tuple<int32_t, int32_t, int32_t>> teamLevelRewardCells(int32_t levelId) {
    std::vector<std::tuple<int32_t, int32_t, int32_t>> cells;
    Proto::wild_outpost_rewards_proto::Instance().ListItem([&](const Proto::wild_outpost_rewards_protoItem& r) {
        // Only rows of the random kind with an item become cells, yet they are passed on as
        // NORMAL_CELL; the table's kind is a filter here and does not reach the cell.
        if (r.outpostId == levelId && r.rewardId != 0 && r.outposttype == RANDOM_REWARD) {
            cells.emplace_back(r.rewardId, r.rewardcount, NORMAL_CELL);
        }
    });
    if (const auto* row = Proto::findRow<Proto::wild_outpost_proto>(levelId, Proto::mayLack);
        row && row->taskgoodsId != 0) {
        // The task item is added last with a count of 1, so it stands at the end of the row, after
        // the random rewards.
        cells.emplace_back(row->taskgoodsId, 1, TASK_CELL);
    }
    return cells;
}

// Team window.

void MutilPlayerInstanceWnd::_Awake() {
    // Cleared ahead of the base call, so whatever the base does in its own _Awake already finds it
    // false.
    needBg = false;
    CampaignWnd::_Awake();
    engine::GameObject* root = gameObject();
    write(widget::childAt(root, "Left/chatTips"), UIUtils::lanStr("MULTI_CHAT_WORLD_NOTIFY"));
    write(widget::childAt(root, "Left/Buzhen/Label"), UIUtils::lanStr("MAIN_UI_TEXT_EMBATTLE"));
    write(widget::childAt(root, "Right/top/labelshousha"), UIUtils::lanStr("MULTI_REWARD_FIRST_DROP_STR"));
    // Slots stay hidden until there is something to show: initReward fills icons and amounts,
    // updateRewardAddPercent the bonus labels.
    for (size_t i = 0; i < RESOURCE_SLOTS; ++i) {
        widget::show(widget::childAt(root, RES_ICONS[i]), false);
        widget::show(widget::childAt(root, RES_LABELS[i]), false);
        widget::show(widget::childAt(root, BONUS_LABELS[i]), false);
    }
    // Neither panel shows until refreshData picks one. For a level that is not open refreshData
    // returns early, so both stay hidden and the notice written by initUI stands alone.
    widget::show(widget::childAt(root, "Right/bottom/teamlist"), false);
    widget::show(widget::childAt(root, "Right/bottom/teaminfo"), false);
    if (auto* model = widget::childAt(root, "Left/rolemodel")) {
        m_rotateModel = model->GetOrAddComponent<RotateModel>();
        m_rotateModel->p_needaction = false;
    }
    m_rewardContent = widget::childAt(root, "Right/top/rewardGrid");
    m_cellTemplateObj = widget::childAt(root, "Right/top/rewardCell");
    // Hidden but kept, since initRewardCells clones it for each reward.
    widget::show(m_cellTemplateObj.get(), false);
    if (auto* list = widget::childAt(root, "Right/bottom/teamlist")) {
        m_teamlistPanel = list->GetOrAddComponent<TeamListPanel>();
    }
    if (auto* info = widget::childAt(root, "Right/bottom/teaminfo")) {
        m_teamInfoPanel = info->GetOrAddComponent<TeamInfoPanel>();
    }
    // The panels and the cell template have been looked up by now, so drawing may begin. A setGo
    // that came earlier has only stored the level, and the m_levelId test further down catches up
    // on it.
    templateCame();
    m_chatPanelGroup = attachChat(widget::childAt(root, "Left/chatBgSpGroup"), ChatChannelType::TEAM);
    m_chatPanelWorld = attachChat(widget::childAt(root, "Left/chatBgSpWorld"), ChatChannelType::WORLD);
    m_chatPanel = m_chatPanelWorld;
    widget::show(widget::childAt(root, "Left/chatBgSpGroup"), false);
    // The close asks the server; the window goes when the server answers, so the step hides none.
    widget::onRelease(widget::childAt(root, "Top/btnClose"), this, [](auto&) {
        closeWindow({});
        Global::use<MutilPlayerInstanceManager>().requestCloseWnd();
    });
    widget::onRelease(widget::childAt(root, "Left/PacketBtn"), this,
                      [](auto&) { openByName(WndNameDefine::ITEM_WND_NAME); });
    widget::onRelease(widget::childAt(root, "Left/Buzhen"), this,
                      [](auto&) { openByName(WndNameDefine::EMBATTLE_WND_NAME); });
    // Paired with the false in _OnDestroy, so the manager's flag spans the life of this window.
    Global::use<MutilPlayerInstanceManager>().setIsMultting(true);
    if (m_levelId != 0) {
        initWnd(true);
    }
    const std::string colon = UIUtils::lanStr("Common_ChineseMaohao_STR");
    write(widget::childAt(root, "Right/top/Label1"), UIUtils::lanStr("MULTI_JOIN_WND_REWARD_STR") + colon);
    write(widget::childAt(root, "Right/top/Label2"), UIUtils::lanStr("MULTI_JOIN_WND_DROP_STR") + colon);
    write(widget::childAt(root, "Right/top/Label3"), UIUtils::lanStr("MULTI_JOIN_WND_APCOST_STR") + colon);
    write(widget::childAt(root, "Left/PacketBtn/Label"), UIUtils::lanStr("NEW_MAINUI_PACKET_BTN_STR"));
}

void MutilPlayerInstanceWnd::_OnDestroy() {
    // A manager may already be gone when the window is destroyed, for instance at shutdown, so
    // each one is tested before it is used.
    if (Global::get<NetWorkManager>()) {
        Global::get<NetWorkManager>()->removeNetSensitive();
    }
    if (Global::get<MutilPlayerInstanceManager>()) {
        auto& mgr = Global::use<MutilPlayerInstanceManager>();
        mgr.setIsMultting(false);
        // Tells the manager whether an online 3v1 battle is running while the window goes, which
        // sets this apart from an ordinary close. Without a battle manager it counts as no battle.
        const bool inTeamBattle =
            Global::get<BattleManager>() && Global::get<BattleManager>()->p_battleType == BattleType::ONLINE3V1;
        mgr.send_close_wnd(inTeamBattle);
    }
    CampaignWnd::_OnDestroy();
}

void MutilPlayerInstanceWnd::completedOpen() {
    CampaignWnd::completedOpen();
    if (Global::get<GuideManager>()) {
        // The level is part of the event's argument, so a guide can wait for one level: opening
        // level 12 sends MutilPlayerInstanceWnd_12.
        Global::use<GuideManager>().TriggerEvent(GuideManager::TriggerType::OpenWnd,
                                                 Args{"MutilPlayerInstanceWnd_" + std::to_string(m_levelId)});
    }
}

void MutilPlayerInstanceWnd::toDestory() {
    // The item tip opens on pressing a reward icon and closes on its release. A window destroyed
    // in mid-press would not get that release, and the tip would stay on screen.
    closeTip(&TipsManager::DirectCloseItemTip);
    CampaignWnd::toDestory();
}

void MutilPlayerInstanceWnd::setDepth(int32_t depth) {
    CampaignWnd::setDepth(depth);
    if (auto* clip = widget::childAt(gameObject(), "Right/bottom/teamlist/ListPanel")) {
        if (auto* panel = clip->GetComponent<engine::ui::UIPanel>()) {
            // The list clips through a UIPanel of its own, which does not follow the window's
            // depth by itself. One step above the window keeps the rows in front of its
            // background.
            panel->setDepth(depth + 1);
        }
    }
}

void MutilPlayerInstanceWnd::setGo(int32_t levelId) {
    m_levelId = levelId;
    // Until the layout is ready only the level is kept, and _Awake does the drawing. initWnd has
    // to precede the query below because it works out m_isopen: a level found closed asks for no
    // teams.
    if (m_levelId != 0 && templateHasCome()) {
        initWnd(true);
    }
    if (m_isopen) {
        Global::use<MutilPlayerInstanceManager>().send_query_list(m_levelId);
    }
}

void MutilPlayerInstanceWnd::initWnd(bool isInit) {
    if (m_rotateModel) {
        if (const auto* row = Proto::findRow<Proto::wild_outpost_proto>(m_levelId, Proto::mayLack)) {
            m_rotateModel->setDataWithRateType(row->model_id, MODEL_RATE_NORMAL, nullptr, 0, nullptr);
        }
    }
    // The order matters: initUI decides m_isopen and the number of reward kinds for the new level,
    // and refreshData returns early or sizes the bonus labels by them.
    initUI(isInit);
    refreshData();
}

void MutilPlayerInstanceWnd::initUI(bool isInit) {
    engine::GameObject* root = gameObject();
    // Only a first set-up attaches the resource bar. refreshUI and ResetLevelId pass false, so
    // redrawing does not attach it again.
    if (isInit) {
        ++p_titleBars;
        attachResourceBar(widget::childAt(root, "Top/BuyTitle"), ResourceTypeDefine::PHYSICAL, ResourceTypeDefine::MONEY,
                          ResourceTypeDefine::GOLD, typeName());
    }
    const auto& mgr = Global::use<MutilPlayerInstanceManager>();
    const auto* row = Proto::findRow<Proto::wild_outpost_proto>(m_levelId, "the team window shows no level");
    if (!row) {
        return;
    }
    // The cost grows with each challenge made today; 64 bits so a large count cannot wrap.
    const int64_t cost = int64_t{row->cost} + int64_t{row->cost_acc} * mgr.getData().getChallengeTimes();
    // With a cost of 10, a step of 5 and 3 challenges made today, 10 + 5 * 3 gives 25. The clamp
    // brings the 64-bit sum back into the range of the 32-bit field before the cast.
    p_staminaCost = static_cast<int32_t>(std::clamp<int64_t>(cost, INT32_MIN, INT32_MAX));
    // Set before initReward at the end of this method, which counts the first-clear rewards only
    // while this is true.
    isFrist = !mgr.getLevelIsPass(m_levelId);
    m_isopen = true;
    p_notOpen.clear();
    // A per_levelid of 0 means that no other level has to be passed first. A level whose
    // per_levelid is 6 opens once level 6 is passed; until then the notice names level 6, or
    // leaves the name empty if that row is lacking.
    if (row->per_levelid != 0) {
        m_isopen = mgr.getLevelIsPass(row->per_levelid);
        if (!m_isopen) {
            const auto* prev = Proto::findRow<Proto::wild_outpost_proto>(row->per_levelid, Proto::mayLack);
            p_notOpen = UIUtils::lanStr("GROUP_PRE_LEVEL_TIPS", {prev ? prev->name : std::string()});
        }
    }
    if (engine::GameObject* name = widget::childAt(root, "Left/title/titleName")) {
        write(name, row->name);
        RoleUtil::setRoleNameByQuality(name->GetComponent<engine::ui::UILabel>(), row->color_type);
    }
    write(widget::childAt(root, "Left/title/fightLb"), std::to_string(row->battlelevel));
    write(widget::childAt(root, "Right/top/phynum"), std::to_string(p_staminaCost));
    write(widget::childAt(root, "Right/top/challengetimesLb"),
          UIUtils::lanStr("MULTI_JOIN_HAD_CHALLENGE_TIME_STR", {std::to_string(mgr.getData().getChallengeTimes())}));
    widget::show(widget::childAt(root, "Right/top/labelshousha"), isFrist);
    write(widget::childAt(root, "Right/bottom/notopenlb"), p_notOpen);
    widget::show(widget::childAt(root, "Right/bottom/notopenlb"), !m_isopen);
    initReward();
}

void MutilPlayerInstanceWnd::initReward() {
    p_resources = teamLevelResources(m_levelId, isFrist);
    // Holds all the kinds, not just the slots filled, so updateRewardAddPercent has to cap it.
    m_resrewardnums = p_resources.kinds;
    engine::GameObject* root = gameObject();
    for (size_t i = 0; i < RESOURCE_SLOTS; ++i) {
        engine::GameObject* icon = widget::childAt(root, RES_ICONS[i]);
        engine::GameObject* amount = widget::childAt(root, RES_LABELS[i]);
        // Slots past the end of the list are hidden explicitly, because the level shown before may
        // have filled them.
        const bool filled = i < p_resources.shown.size();
        widget::show(icon, filled);
        widget::show(amount, filled);
        if (!filled) {
            continue;
        }
        const auto [type, value] = p_resources.shown[i];
        write(amount, std::to_string(value));
        if (auto* sp = icon ? icon->GetOrAddComponent<engine::ui::UISprite>() : nullptr) {
            sp->setSpriteName(ResourceTypeDefine::getRespath(type));
        }
        if (icon) {
            // The handler runs long after this loop, so it takes its own copy of the type and a
            // reference object for the icon instead of the loop's locals.
            widget::onPress(icon, this, [type = type, go = engine::Ref<engine::GameObject>(icon)](auto&, bool pressed) {
                if (pressed) {
                    Global::use<TipsManager>().DirectOpenItemTip(type, go.get(), -ITEM_TIP_OFFSET_Y);
                } else {
                    closeTip(&TipsManager::DirectCloseItemTip);
                }
            });
        }
    }
    initRewardCells();
}

void MutilPlayerInstanceWnd::initRewardCells() {
    p_rewardCells = teamLevelRewardCells(m_levelId);
    engine::GameObject* grid = m_rewardContent.get();
    if (!grid) {
        return;
    }
    // The children are gathered before any is destroyed. Immediate destruction shortens the child
    // list, and an index running over it at the same time would skip entries.
    std::vector<engine::GameObject*> old;
    for (size_t i = 0; i < grid->childCount(); ++i) {
        old.push_back(grid->child(i));
    }
    for (engine::GameObject* go : old) {
        engine::Object::DestroyImmediate(go);
    }
    if (m_cellTemplateObj) {
        for (const auto& [id, count, kind] : p_rewardCells) {
            engine::GameObject* cell = engine::Instantiate(m_cellTemplateObj.get(), grid);
            // The template was hidden in _Awake, and its clone would stay hidden without this.
            cell->SetActive(true);
            cell->transform()->setLocalScale(engine::Vector3::one());
            cell->GetOrAddComponent<FieldRewardCell>()->setdata(id, count, kind, true);
        }
    }
    // A short row sits at the grid's fixed start; a longer one keeps where the layout put it.
    standRewardRow(grid, p_rewardCells.size(), {ONEPOSITION, TWOPOSITION, THREEPOSITION});
    const auto* bonus = Proto::findRow<Proto::multiply_outpost_reward_add_percent_proto>(m_levelId, Proto::mayLack);
    engine::GameObject* bonusLb = widget::childAt(gameObject(), "Right/top/percentaddLb");
    // Not every level has a row in this table. The label is switched off as well as on, since the
    // level shown before may have had a bonus.
    widget::show(bonusLb, bonus != nullptr);
    if (bonus) {
        write(bonusLb, UIUtils::lanStr("MULTIPLAY_ADD_PERCENT_TIP_STR", {std::to_string(bonus->addpercent)}));
    }
}

void MutilPlayerInstanceWnd::refreshUI() {
    // Redraws the level's texts and rewards from the manager's current state. The team panels and
    // the chat are left alone; those belong to refreshData.
    if (m_levelId != 0 && templateHasCome()) {
        initUI(false);
    }
}

void MutilPlayerInstanceWnd::ResetLevelId(int32_t levelId) {
    if (levelId == m_levelId) {
        return;
    }
    // Unlike setGo, this sends no query for the team list; it draws the new level with the data
    // the manager already holds.
    m_levelId = levelId;
    if (m_levelId != 0 && templateHasCome()) {
        initWnd(false);
    }
}

void MutilPlayerInstanceWnd::refreshData() {
    if (!m_isopen || m_levelId == 0 || !templateHasCome()) {
        return;
    }
    p_showTeamInfo = p_showTeamList = false;
    const auto& data = Global::use<MutilPlayerInstanceManager>().getData();
    // Visibility is set before the data, because TeamInfoPanel switches itself off when it finds
    // no leader. The other way round, these lines would bring the undrawn panel back.
    widget::show(widget::childAt(gameObject(), "Right/bottom/teamlist"), !data.hasTeam());
    widget::show(widget::childAt(gameObject(), "Right/bottom/teaminfo"), data.hasTeam());
    int32_t teamSize = 0;
    if (data.hasTeam()) {
        p_showTeamInfo = true;
        p_members = data.getTeamMembers();
        if (m_teamInfoPanel) {
            m_teamInfoPanel->setData(m_levelId, p_members);
        }
        switch_chat_channel(ChatChannelType::TEAM);
        teamSize = static_cast<int32_t>(p_members.size());
    } else {
        p_showTeamList = true;
        p_teams = data.getTeamList();
        if (m_teamlistPanel) {
            m_teamlistPanel->setData(m_levelId, p_teams);
        }
        switch_chat_channel(ChatChannelType::WORLD);
    }
    updateRewardAddPercent(teamSize);
    if (Global::get<NetWorkManager>()) {
        Global::get<NetWorkManager>()->setNetSensitive();
    }
}

void MutilPlayerInstanceWnd::switch_chat_channel(ChatChannelType type) {
    // refreshData comes through here on every refresh; leaving early for the same channel keeps
    // the lines already on screen.
    if (type == m_chatType) {
        return;
    }
    if (m_chatPanel) {
        m_chatPanel->clearChatInfo(ChatChannelType::NULL_);
        widget::show(m_chatPanel->gameObject(), false);
    }
    const bool world = type == ChatChannelType::WORLD;
    write(widget::childAt(gameObject(), "Left/chatTips"),
          UIUtils::lanStr(world ? "MULTI_CHAT_WORLD_NOTIFY" : "MULTI_CHAT_GROUP_NOTIFY"));
    m_chatPanel = world ? m_chatPanelWorld : m_chatPanelGroup;
    // World lines that came in while the team channel was shown were not added to this panel, so
    // it is emptied and refilled with the latest ones from ChatManager. The team panel gets no
    // such refill and grows only through addChatInfo.
    if (world && m_chatPanel) {
        m_chatPanel->clearChatInfo(ChatChannelType::NULL_);
        for (const ChatVoPtr& vo :
             Global::use<ChatManager>().getLastMainUIData(ChatChannelType::WORLD, m_chatPanel->MaxShowNum)) {
            m_chatPanel->addChatInfo(vo);
        }
    }
    if (m_chatPanel) {
        widget::show(m_chatPanel->gameObject(), true);
    }
    m_chatType = type;
}

void MutilPlayerInstanceWnd::addChatInfo(const ChatVoPtr& vo) {
    // Compares with the channel on screen, so a line for the other channel is not mixed into the
    // visible panel.
    if (vo && m_chatPanel && vo->type == m_chatType) {
        m_chatPanel->addChatInfo(vo);
    }
}

engine::GameObject* MutilPlayerInstanceWnd::getWidgetByIndex(int index) const {
    return m_teamlistPanel ? m_teamlistPanel->getWidgetByIndex(index) : nullptr;
}

void MutilPlayerInstanceWnd::updateRewardAddPercent(int32_t teamnum) {
    if (m_levelId == 0 || !templateHasCome()) {
        return;
    }
    const int32_t n = std::min(3, m_resrewardnums);
    for (int32_t i = 0; i < 3; ++i) {
        // Each member beyond the first adds 100: a team of 3 gives 200, and a single member or no
        // team gives 0, where max keeps 0 - 1 from going negative. An empty value means that the
        // slot has no reward kind and its label is hidden, which differs from a bonus of 0.
        p_bonus[i] = i < n ? std::optional<int32_t>(std::max(0, teamnum - 1) * 100) : std::nullopt;
        engine::GameObject* label = widget::childAt(gameObject(), BONUS_LABELS[i]);
        widget::show(label, p_bonus[i].has_value());
        if (p_bonus[i]) {
            write(label, UIUtils::lanStr("COMMON_LANGUAGE_ADD_PERSENT_STR", {std::to_string(*p_bonus[i])}));
        }
    }
}

// Friend window.

void MutilPlayerInstanceInvFriendWnd::_Awake() {
    needBg = false;
    CampaignWnd::_Awake();
    engine::GameObject* root = gameObject();
    write(widget::childAt(root, "titlesp/titleLb"), UIUtils::lanStr("GROUP_INV_BTN_STR"));
    write(widget::childAt(root, "noInvLabel"), UIUtils::lanStr("GROUP_INV_NO_FRIEND_STR"));
    widget::show(widget::childAt(root, "noInvLabel"), false);
    if (engine::GameObject* container = widget::childAt(root, "InvPanel/Container")) {
        auto* grid = container->AddComponent<QVGridList>();
        setUpGrid(*grid, {.direction = QVGridList::ScrollDirection::VERTICAL,
                          .cellW = 580,
                          .cellH = 110,
                          .colNum = 1,
                          .rowNum = 5,
                          .startX = 290,
                          .startY = -20,
                          .riskDis = 26,
                          .totaladd = false,
                          .cellPrefabObj = widget::childAt(root, "Cell")});
        widget::show(widget::childAt(root, "Cell"), false);
        giveCells<TeamInvFriendCell>(*grid, *this, m_subs);
        m_grild = grid;
    }
    templateCame();
    // A list set before the layout was ready has drawn nothing yet, and this call makes up for it.
    // It has to follow templateCame, since initUI tests for the layout.
    initUI();
}

void MutilPlayerInstanceInvFriendWnd::setData(std::vector<InvFriendVo> list) {
    m_data = std::move(list);
    initUI();
}

void MutilPlayerInstanceInvFriendWnd::initUI() {
    // No value means that no list has come yet, and nothing is drawn. An empty list is a real
    // answer and goes on to show the text for having no friends to invite.
    if (!m_data || !templateHasCome()) {
        return;
    }
    p_showsEmpty = m_data->empty();
    if (m_grild) {
        std::vector<std::shared_ptr<InvFriendVo>> rows;
        for (const auto& f : *m_data) {
            // The rows are copies, so a cell that marks its friend as invited changes the row in
            // the grid and not the window's own list.
            rows.push_back(std::make_shared<InvFriendVo>(f));
        }
        m_grild->SetData(toGridData(rows), 0, true, true);
    }
    widget::show(widget::childAt(gameObject(), "noInvLabel"), p_showsEmpty);
    closeOnRelease(widget::childAt(gameObject(), "closebtn"), WndNameDefine::MUTILPLAYER_INSTANCE_INV_WND_NAME,
                   CloseSound::Back);
}

// Field entrance.

void MutilPlayerJoinWnd::_Awake() {
    needBg = false;
    CampaignWnd::_Awake();
}

void MutilPlayerJoinWnd::build() {
    // Also serves as the mark that build has run: setField tests it and builds only once. In
    // contrast to the team and friend windows, this happens with the first field and not in
    // _Awake.
    templateCame();
    engine::GameObject* root = gameObject();
    write(widget::childAt(root, "levelCaptionLb"), UIUtils::lanStr("MULTI_JOIN_WND_LEVEL_STR"));
    write(widget::childAt(root, "titleCaptionLb"), UIUtils::lanStr("MULTI_JOIN_WND_TITLE"));
    write(widget::childAt(root, "dropCaptionLb"), UIUtils::lanStr("MULTI_JOIN_WND_DROP_STR"));
    write(widget::childAt(root, "notifyLb"), UIUtils::lanStr("MULTI_JOIN_WND_NOTIFY"));
    write(widget::childAt(root, "joinBtn/btnLb"), UIUtils::lanStr("MULTI_JOIN_WND_JOIN"));
    if (engine::GameObject* view = widget::childAt(root, "modelView")) {
        m_model = view->GetOrAddComponent<RotateModel>();
        m_model->p_needaction = false;
    }
    widget::onRelease(widget::childAt(gameObject(), "joinBtn"), this, [](MutilPlayerJoinWnd& w) { w.onJoinClick(); });
    widget::onRelease(widget::childAt(gameObject(), "closeBtn"), this, [](MutilPlayerJoinWnd& w) { w.onPressClose(); });
}

void MutilPlayerJoinWnd::setField(int32_t fieldId, engine::GameObject* itemCell) {
    m_fieldId = fieldId;
    m_itemCell = itemCell;
    // The bounds start crossed, so the first matching row replaces both. If no row belongs to the
    // field they stay crossed, which draw recognises by the highest lying below the lowest and
    // then writes no level range.
    m_minLevel = std::numeric_limits<int32_t>::max();
    m_maxLevel = std::numeric_limits<int32_t>::min();
    m_maxModel = 0;
    m_reward.clear();
    Proto::wild_outpost_proto::Instance().ListItem([&](const Proto::wild_outpost_protoItem& r) {
        if (r.sceneId != m_fieldId) {
            return;
        }
        // The first row of the highest level gives the model.
        if (r.show_level > m_maxLevel) {
            // Rows of levels 30, 45 and 45 give a range of 30 to 45 and the model of the first 45;
            // the second does not pass the strict comparison.
            m_maxLevel = r.show_level;
            m_maxModel = r.model_id;
        }
        m_minLevel = std::min(m_minLevel, r.show_level);
        for (int32_t id : r.showitems) {
            // Several levels can list the same preview, so an id is added only once, in the order
            // in which it was first met.
            if (std::find(m_reward.begin(), m_reward.end(), id) == m_reward.end()) {
                m_reward.push_back(id);
            }
        }
    });
    if (!templateHasCome()) {
        build();
    }
    draw();
}

void MutilPlayerJoinWnd::draw() {
    engine::GameObject* root = gameObject();
    const auto* scene = Proto::findRow<Proto::out_scene_proto>(m_fieldId, "MutilPlayerJoinWnd shows no field name");
    write(widget::childAt(root, "titleLb"), scene ? scene->name.str() : std::string());
    const bool any = m_maxLevel >= m_minLevel;
    write(widget::childAt(root, "levelLb"),
          any ? "lv" + std::to_string(m_minLevel) + "~lv" + std::to_string(m_maxLevel) : std::string());

    engine::GameObject* content = widget::childAt(root, "dropView/content");
    // The old icons are destroyed at once, before new ones are placed from the first position
    // again; otherwise both sets would lie on top of each other.
    for (auto& icon : p_icons) {
        if (icon) {
            engine::Object::DestroyImmediate(icon.get());
        }
    }
    p_icons.clear();
    int32_t shown = 0;
    for (int32_t id : m_reward) {
        // The ids collected by setField are looked up as rows of the reward table; the item to
        // show is the row's rewardId.
        const auto* r = Proto::findRow<Proto::wild_outpost_rewards_proto>(id, Proto::mayLack);
        // A missing or non-random preview row leaves no gap.
        if (!r || r->outposttype != RANDOM_REWARD || !content) {
            continue;
        }
        BaseItem* item = makeRewardItemCell(m_itemCell.get(), content, r->rewardId, 0);
        if (!item) {
            continue;
        }
        item->is_needShowCount = false;
        // Positions follow the icons actually made, not the ids read. With 4 to a row, the icon at
        // index 5 falls in column 1 of row 1 and stands at x 100 + 114 = 214, y -65 - 108 = -173.
        const int32_t col = shown % PER_ROW;
        const int32_t row = shown / PER_ROW;
        item->gameObject()->transform()->setLocalPosition(
            {static_cast<float>(100 + 114 * col), static_cast<float>(-65 - 108 * row), 0.0f});
        p_icons.emplace_back(item->gameObject());
        ++shown;
    }
    const int32_t lastRow = shown > 0 ? (shown - 1) / PER_ROW : 0;
    // One row, or none, gives a height of 264, and each further row adds the 108 of the row
    // spacing, so two rows give 372.
    p_containerSize = {556, 108 * lastRow + 264};
    // Added once and kept in m_scroll, since draw runs for each new field. The icons are placed by
    // hand above, so the grid is given no cells and is told only the size of its content.
    if (content && !m_scroll) {
        auto* grid = content->AddComponent<QVGridList>();
        setUpGrid(*grid, {.direction = QVGridList::ScrollDirection::VERTICAL,
                          .changePageDis = 100,
                          .onlyGrid = false,
                          .totaladd = true});
        grid->init(nullptr, nullptr);
        m_scroll = grid;
    }
    if (m_scroll) {
        m_scroll->setContainerSize(p_containerSize.first, p_containerSize.second);
    }
    // With no model found, as when the field has no rows, the view is left as it was.
    if (m_model && m_maxModel != 0) {
        m_model->setDataWithRateType(m_maxModel, MODEL_RATE_NORMAL, nullptr, 0, nullptr);
    }
}

void MutilPlayerJoinWnd::onJoinClick() {
    const auto* scene = Proto::findRow<Proto::out_scene_proto>(m_fieldId, Proto::mayLack);
    // A field without a row asks for no level, and a missing lord manager counts as level 0. The
    // level has to reach the limit, not exceed it: with 30 required, 30 enters and 29 gets the
    // tip.
    const int32_t need = scene ? scene->rolelevel_restrict : 0;
    const int32_t lord = Global::get<MainLordManager>()
                             ? Global::get<MainLordManager>()->getAttrValueInt32(AttrKeyDefine::ATTR_LEVEL)
                             : 0;
    if (lord >= need) {
        Global::use<FiledManager>().showField(m_fieldId, 0);
        return;
    }
    Global::use<FlyWordManager>().showSystemTips(
        UIUtils::lanStr("MULTI_FILED_JOIN_LEVEL_RESTRICT", {std::to_string(need)}));
}

void MutilPlayerJoinWnd::onPressClose() {
    closeWindow(WndNameDefine::MUTILPLAYER_INSTANCE_SHOW_WND_NAME);
}

// Daily box window.

namespace {

// Alternatives for the same place in the window. Whoever shows one of them calls hidePanels first,
// so that two are not visible together.
constexpr const char* TIME_PANEL = "bottom/timePanel";
constexpr const char* OPEN_PANEL = "bottom/openPanel";
constexpr const char* GOLD_PANEL = "bottom/goldPanel";
constexpr const char* LOCK_PANEL = "bottom/lockPanel";

} // namespace

float EveryDayBoxRewardWnd::now() const {
    auto& mgr = Global::use<MutilPlayerInstanceManager>();
    // The clock is a function held by the manager and may be unset. Then the time stays 0, and
    // Update, which waits for a full second to pass, leaves the countdown standing.
    return mgr.realSecondsSinceStart ? mgr.realSecondsSinceStart() : 0.0f;
}

void EveryDayBoxRewardWnd::setBoxId(int32_t boxId, engine::GameObject* itemCell) {
    // Stored before takeData, so that whatever it sets going already finds the new box and item
    // cell.
    m_boxId = boxId;
    m_itemcellgo = itemCell;
    takeData(&EveryDayBoxRewardWnd::build);
}

void EveryDayBoxRewardWnd::build() {
    engine::GameObject* root = gameObject();
    write(widget::childAt(root, "bottom/timePanel/captionLb"), UIUtils::lanStr("GROUP_EVERYDAY_BOX_OPEN_EVERY"));
    write(widget::childAt(root, "bottom/openPanel/openBtn/btnLb"), UIUtils::lanStr("FIELD_BOX_HAD_CANGET_STR"));
    write(widget::childAt(root, "bottom/goldPanel/goldBtn/btnLb"), UIUtils::lanStr("FIELD_BOX_HAD_CANGET_STR"));
    widget::onRelease(widget::childAt(gameObject(), "bottom/openPanel/openBtn"), this,
                      [](EveryDayBoxRewardWnd& w) { w.onGetReward(); });
    widget::onRelease(widget::childAt(gameObject(), "bottom/goldPanel/goldBtn"), this,
                      [](EveryDayBoxRewardWnd& w) { w.onGetRewardUseGold(); });
    widget::onRelease(widget::childAt(gameObject(), "closebtn"), this,
                      [](EveryDayBoxRewardWnd& w) { w.onPressCloseWnd(); });
}

void EveryDayBoxRewardWnd::initRewardCells() {
    engine::GameObject* root = gameObject();
    engine::GameObject* grid = widget::childAt(root, "RewardGrid");
    engine::GameObject* tmpl = widget::childAt(root, "rewardCell");
    for (auto& c : p_rewardCells) {
        if (c) {
            engine::Object::DestroyImmediate(c->gameObject());
        }
    }
    p_rewardCells.clear();
    if (!grid || !tmpl) {
        return;
    }
    for (BoxRewardCell* cell : addBoxRewardCells(grid, tmpl, m_itemcellgo.get(), m_boxId, true)) {
        p_rewardCells.emplace_back(cell);
    }
    auto* layout = grid->GetComponent<engine::ui::UIGrid>();
    engine::Vector3 pos = grid->transform()->localPosition();
    // Shifts the row according to its length: one cell stands at x 0, two at -82 with a pitch of
    // 160, three at -120. Other counts keep the grid where it was.
    switch (p_rewardCells.size()) {
    case 1:
        pos.x = 0;
        break;
    case 2:
        if (layout) {
            layout->cellWidth = 160;
        }
        pos.x = -82;
        break;
    case 3:
        pos.x = -120;
        break;
    default:
        break;
    }
    if (layout) {
        // Comes after the switch because the layout is computed from cellWidth, which the case of
        // two cells has just changed.
        layout->reposition();
    }
    grid->transform()->setLocalPosition(pos);
}

bool EveryDayBoxRewardWnd::levelPassed() const {
    const auto level = MutilPlayerInstanceData::boxLevelId(m_boxId);
    // A box that belongs to no level counts as not passed, so it ends up with the locked panel.
    return level && Global::use<MutilPlayerInstanceManager>().getLevelIsPass(*level);
}

void EveryDayBoxRewardWnd::hidePanels() {
    engine::GameObject* root = gameObject();
    for (const char* p : {TIME_PANEL, OPEN_PANEL, GOLD_PANEL, LOCK_PANEL}) {
        widget::show(widget::childAt(root, p), false);
    }
}

void EveryDayBoxRewardWnd::showLocked() {
    engine::GameObject* root = gameObject();
    const auto level = MutilPlayerInstanceData::boxLevelId(m_boxId);
    const auto* row = level ? Proto::findRow<Proto::wild_outpost_proto>(*level, Proto::mayLack) : nullptr;
    const auto* refresh = Proto::fixed_rows::REFRESH_TEAM_BOX.find("the box's refresh time shows as 0");
    widget::show(widget::childAt(root, LOCK_PANEL), true);
    write(widget::childAt(root, "bottom/lockPanel/lockLb"),
          UIUtils::lanStr("MULTI_FIELD_BOX_HAD_UNOPEN_STR",
                          {row ? row->name.str() : std::string(), std::to_string(refresh ? refresh->time : 0)}));
}

void EveryDayBoxRewardWnd::initBottom() {
    engine::GameObject* root = gameObject();
    const auto* box = Proto::findRow<Proto::wild_box_proto>(m_boxId, Proto::mayLack);
    write(widget::childAt(root, "titlesp/titleLb"), box ? box->name.str() : std::string());
    hidePanels();
    // Stops a countdown still running from before; Update could otherwise bring a panel back while
    // the answer for this box is awaited.
    m_timeStop = false;
    if (levelPassed()) {
        // All four panels stay hidden between this request and the answer, which setSerervData
        // turns into a countdown, a free opening or one for gold.
        Global::use<MutilPlayerInstanceManager>().send_group_outpost_query_box_c2s(m_boxId);
        return;
    }
    showLocked();
}

void EveryDayBoxRewardWnd::setSerervData(int32_t leftSec, int32_t needGold) {
    // An answer that comes before the layout or the box data is ready is dropped, since there are
    // no panels prepared to show it.
    if (!templateHasCome() || !dataHasCome()) {
        return;
    }
    // Kept beyond this call because the end of the countdown calls the method again with the same
    // price.
    m_needRes = needGold;
    hidePanels();
    if (!levelPassed()) {
        showLocked();
        return;
    }
    // m_curTime stays fixed as the start of the countdown, while m_lastTime moves on with each
    // redraw in Update.
    m_curTime = now();
    m_lastTime = m_curTime;
    m_startLeftTime = leftSec;
    engine::GameObject* root = gameObject();
    if (leftSec < 1) {
        m_timeStop = false;
        p_leftSec = 0;
        // With no time left the price decides: 0 shows the plain opening, while a price of 50
        // shows the gold panel with 50 as its cost.
        if (m_needRes == 0) {
            widget::show(widget::childAt(root, OPEN_PANEL), true);
        } else {
            widget::show(widget::childAt(root, GOLD_PANEL), true);
            write(widget::childAt(root, "bottom/goldPanel/costLb"), std::to_string(m_needRes));
        }
        return;
    }
    widget::show(widget::childAt(root, TIME_PANEL), true);
    m_timeStop = true;
    drawLeft(leftSec);
}

void EveryDayBoxRewardWnd::drawLeft(int32_t left) {
    p_leftSec = left;
    write(widget::childAt(gameObject(), "bottom/timePanel/timeLb"),
          HtmlUtils::getWidgetColorText(UIUtils::lanStr("MUL_BOX_LANGUAGE_TIMETIP_STR", {TimeUtils::formatTime(left)}),
                                        ColorDefine::NORMALDESCOLOR));
}

void EveryDayBoxRewardWnd::Update() {
    if (!m_timeStop) {
        return;
    }
    const float t = now();
    // Update runs every frame, but the text shows whole seconds, so it is rewritten at most once a
    // second.
    if (t - m_lastTime < 1.0f) {
        return;
    }
    m_lastTime = t;
    // Worked out from the start time instead of being counted down, so late or skipped frames add
    // up to no error. With 90 seconds at the start and 12.7 gone, the cast cuts to 12 and 78 are
    // left.
    const int32_t left = m_startLeftTime - static_cast<int32_t>(t - m_curTime);
    if (left < 1) {
        m_timeStop = false;
        // Takes the same path as a server answer with no time left, so the right opening panel
        // appears without another request.
        setSerervData(0, m_needRes);
        return;
    }
    drawLeft(left);
}

void EveryDayBoxRewardWnd::onGetReward() {
    // A price is checked against the player's gold before anything is sent: for a price of 50, a
    // purse of 49 stops here and one of 50 goes through. Without a character manager the purse
    // counts as 0.
    if (m_needRes > 0) {
        const int64_t gold = Global::get<MainCharManager>()
                                 ? Global::get<MainCharManager>()->getAttrValueInt64(AttrKeyDefine::ATTR_SELF_GOLD)
                                 : 0;
        if (gold < m_needRes) {
            return;
        }
    }
    Global::use<MutilPlayerInstanceManager>().send_group_outpost_open_box_c2s(m_boxId);
}

void EveryDayBoxRewardWnd::openSueccess() {
    hidePanels();
    // Starts over from the box's first state, which asks the server again; the next countdown or
    // price comes from that answer and is not assumed here.
    initBottom();
}

void EveryDayBoxRewardWnd::onPressCloseWnd() {
    // The close is asked for before the guide moves on, so the guide's next step is not started
    // ahead of it.
    closeWindow(WndNameDefine::EVERYDAY_BOX_REWARD_WND);
    if (Global::get<GuideManager>()) {
        Global::get<GuideManager>()->execuitNextGuide();
    }
}

} // namespace kt
