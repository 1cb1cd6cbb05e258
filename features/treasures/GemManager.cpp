/*
 * Runs the treasure feature on the client: it registers the feature's windows, sends its requests
 * to the server, and turns the server's answers into changes of the stored data and of the open
 * windows. Requests return nothing; each answer comes back through a handler that GemPacket
 * subscribes, which updates m_data first and then tells the window concerned, if it is up. The
 * outpost questions walk wild_outpost_proto rows as a linked chain and compare them with
 * p_next_outpostid, where 0 means that no outpost is left to beat. Two more pieces of state link
 * separate steps: m_lastchallengeoutpostId carries the outpost into a later purchase, and
 * m_robbattledata carries a fight's outcome over the scene change to the windows opened
 * afterwards.
 */
#include "features/treasures/GemManager.h"

#include "defs/WndNameDefine.h"
#include "features/items/BaseItem.h"
#include "features/treasures/GemChallengeUI.h"
#include "features/treasures/GemChooseCostWnd.h"
#include "features/treasures/GemFragmentWnd.h"
#include "features/treasures/GemRecordWnd.h"
#include "features/treasures/GemRobWnd.h"
#include "features/treasures/GemSupport.h"

#include "battle/flow/BattleManager.h"
#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/FunctionOpenDefine.h"
#include "defs/GemDefine.h"
#include "defs/ItemAttrKey.h"
#include "defs/ItemDefine.h"
#include "defs/MainUIDefine.h"
#include "defs/OutPostDefine.h"
#include "defs/RoleDefine.h"
#include "engine/ComponentRegistry.h"
#include "engine/Ref.h"
#include "features/campaign/OutPostManager.h"
#include "features/hero_window/RoleManager.h"
#include "features/items/ItemManager.h"
#include "features/items/ItemUtil.h"
#include "features/mainui/SceneEntry.h"
#include "features/mainui/UICenterManager.h"
#include "features/player/PlayerServices.h"
#include "features/player/TipSources.h"
#include "features/treasures/GemWndHide.h"
#include "features/world_map/WorldManager.h"
#include "net/NetMsgDispatch.h"
#include "net/SendRequest.h"
#include "protocol/campaign_outpost.h"
#include "protocol/treasure_fragment.h"
#include "protocol/treasure_outpost_tower.h"
#include "tables/FixedRows.h"
#include "tables/RowIds.h"
#include "tables/RowLookup.h"
#include "tables/item.h"
#include "tables/treasure.h"
#include "tables/wild_map.h"
#include "ui/fly/ErrorTips.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/utils/UIUtils.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/RewardWnd.h"
#include "ui/windows/WindowRegistration.h"

#include <algorithm>
#include <functional>

namespace kt {

namespace {

using Kind = GemDefine::GemRobBattleType;
using BuyType = OutPostDefine::BUY_TIMES_TYPE;

constexpr const char* BUY_SUCCESS_TIP = "FIELD_BUY_LEFT_COUNT_SUCCESS_TIPS";
constexpr int32_t WIN = static_cast<int32_t>(GemDefine::GemRobResult::WIN);
constexpr int32_t BEAUTO = static_cast<int32_t>(OutPostDefine::OutPostBuyLeftType::BEAUTO);

// The rob battle data and the window arguments hold the kind as a plain int32_t, so the enum is
// converted here before it is stored, compared or passed on.
int32_t kindOf(Kind k) {
    return static_cast<int32_t>(k);
}

// Shared by the chain walks below. They follow links from table data, so a row that leads back to
// an earlier one would keep them going forever; each walk has a step limit and reports here when
// it is used up.
void loopFound(const char* walk, int32_t from) {
    LoggerHelper::ErrorF("treasures: the outpost chain loops ({} from outpost {}); the walk stops", walk, from);
}

// wild_outpost_proto holds outposts of other player types as well, so the scans over the whole
// table filter with this first.
bool isTreasureOutpost(const Proto::wild_outpost_protoItem& row) {
    return row.player_type == GemManager::TREASURE_PLAYER_TYPE;
}

// True when at least one of every listed fragment is held. The empty check matters because
// std::all_of is true for an empty list, which would make a compose row without fragments count as
// ready.
bool holdsAll(const GemData& data, const std::vector<int32_t>& fragments) {
    return !fragments.empty() &&
           std::all_of(fragments.begin(), fragments.end(), [&](int32_t f) { return data.chipOf(f) != nullptr; });
}

void openWnd(std::string_view name, const Args& args) {
    Global::use<PopWindowManager>().open(name, args);
}

using treasures::detail::hideWnd;

// Gives null after logging when there is no battle manager, so callers test the result and drop
// the fight instead of crashing.
BattleManager* battle() {
    if (!Global::get<BattleManager>()) {
        LoggerHelper::Error("treasures: no battle manager; the fight is not shown");
    }
    return Global::get<BattleManager>().get();
}

} // namespace

// Each window is registered with a callback that unpacks its argument list and with the GemManager
// member that refers to it. The handlers below reach the windows through those members and skip a
// window whose member is empty.
void registerTreasureWindows() {
    // The compose effect flies copies of the fragment cells, their icons' components and all.
    if (!engine::ComponentRegistry::has("GemFragmentCell")) {
        engine::ComponentRegistry::registerType<GemFragmentCell>("GemFragmentCell");
    }
    // BaseItem is not particular to treasures, so its name may already be taken when this runs;
    // the test keeps it from being registered twice.
    if (!engine::ComponentRegistry::has("BaseItem")) {
        engine::ComponentRegistry::registerType<BaseItem>("BaseItem");
    }
    LayoutWindowCalls<GemFragmentWnd> fragments;
    fragments.opened = [](GemFragmentWnd& wnd, const std::vector<engine::GameObject*>& objs, const Args& list) {
        // The treasure (and the fight) it shows, should the outposts' entry give the player back.
        rememberOpenArgs(WndNameDefine::GEM_FRAGMENT_NAME, wnd, list);
        // Argument order is treasure, enemy role, newly won fragment, battle kind, and each may be
        // left out, giving 0. So Args{target} opens the player's own view, while Args{target,
        // enemyId} opens the enemy's fragments. openAfterRobBattle builds its lists in this order;
        // change both together.
        wnd.SetWndData(objs.size() > 1 ? objs[1] : nullptr, optionalArg<int32_t>(list, 0, 0),
                       optionalArg<int64_t>(list, 1, 0), optionalArg<int32_t>(list, 2, 0),
                       optionalArg<int32_t>(list, 3, 0));
    };
    registerWindow<GemFragmentWnd>(WndNameDefine::GEM_FRAGMENT_NAME, WindowLayer::Wnd, &GemManager::m_gemfragmentwnd,
                                   std::move(fragments));
    LayoutWindowCalls<GemRobWnd> rob;
    rob.opened = [](GemRobWnd& wnd, const std::vector<engine::GameObject*>& objs, const Args& list) {
        // The reference any_cast below throws std::bad_any_cast on a different type, so the type
        // is tested first and the callback leaves without filling the window.
        if (!argIs<qz_net::treasure_chip_owner_list_s2c>(list, 0)) {
            LoggerHelper::ErrorF("{}: opened without the owner list; no owner is shown", WndNameDefine::GEM_ROB_NAME);
            return;
        }
        // The second loaded object is the item cell template; it is passed as null when the layout
        // came without one.
        wnd.setData(std::any_cast<const qz_net::treasure_chip_owner_list_s2c&>(list[0]),
                    objs.size() > 1 ? objs[1] : nullptr);
    };
    registerWindow<GemRobWnd>(WndNameDefine::GEM_ROB_NAME, WindowLayer::Wnd, &GemManager::m_gemrobwnd, std::move(rob));
    WindowCalls<GemRecordWnd> records;
    records.opened = [](GemRecordWnd& wnd, const Args& list) {
        // Same guard as for the rob window: without it, a wrong or absent first argument would
        // throw in the any_cast.
        if (!argIs<qz_net::treasure_chip_return_records_s2c>(list, 0)) {
            LoggerHelper::ErrorF("{}: opened without the records; none is shown", WndNameDefine::GEM_RECORD_NAME);
            return;
        }
        wnd.setData(std::any_cast<const qz_net::treasure_chip_return_records_s2c&>(list[0]));
    };
    registerWindow<GemRecordWnd>(WndNameDefine::GEM_RECORD_NAME, WindowLayer::Wnd, &GemManager::m_gemrecordwnd,
                                 std::move(records));
    LayoutWindowCalls<GemChooseCostWnd> choose;
    choose.opened = [](GemChooseCostWnd& wnd, const std::vector<engine::GameObject*>& objs, const Args& list) {
        // Anything but the choice record is handed on as none, which the window refuses.
        std::shared_ptr<GemChooseCostData> data;
        // The cast is by value, so the window gets another shared_ptr to the same record, not a
        // copy of the record.
        if (argIs<std::shared_ptr<GemChooseCostData>>(list, 0)) {
            data = std::any_cast<std::shared_ptr<GemChooseCostData>>(list[0]);
        }
        wnd.SetData(data, objs.size() > 1 ? objs[1] : nullptr);
    };
    registerWindow<GemChooseCostWnd>(GemChooseCostWnd::WND, WindowLayer::Wnd, &GemManager::m_choosewnd,
                                     std::move(choose));
    WindowCalls<GemChallengeUI> challenge;
    challenge.opened = [](GemChallengeUI& wnd, const Args& list) { wnd.setData(argAt<int32_t>(list, 0, 0)); };
    registerWindow<GemChallengeUI>(GemChallengeUI::WND, WindowLayer::Wnd, &GemManager::m_gemchallengeui,
                                   std::move(challenge));
}

// Packet.

GemPacket::GemPacket(GemManager* mgr) : ManagerPacket(mgr) {
    auto d = QZNetLib::NetMsgDispatch::Instance();
    m_subs += d->on(m_mgr, &M::recv_treasure_outpost_error_s2c);
    m_subs += d->on(m_mgr, &M::recv_treasure_outpost_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_treasure_outpost_reinit_s2c);
    m_subs += d->on(m_mgr, &M::recv_treasure_outpost_update_next_s2c);
    m_subs += d->on(m_mgr, &M::recv_treasure_outpost_challenge_result_s2c);
    m_subs += d->on(m_mgr, &M::recv_treasure_outpost_sweep_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_treasure_outpost_buy_times_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_treasure_outpost_challenge_buy_record_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_treasure_outpost_challenge_buy_all_records_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_treasure_chip_error_s2c);
    m_subs += d->on(m_mgr, &M::recv_treasure_chip_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_treasure_chip_reinit_s2c);
    m_subs += d->on(m_mgr, &M::recv_treasure_chip_record_tag_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_treasure_chip_add_s2c);
    m_subs += d->on(m_mgr, &M::recv_treasure_chip_delete_s2c);
    m_subs += d->on(m_mgr, &M::recv_treasure_chip_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_treasure_chip_compose_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_treasure_chip_return_other_info_s2c);
    m_subs += d->on(m_mgr, &M::recv_treasure_chip_owner_list_s2c);
    m_subs += d->on(m_mgr, &M::recv_treasure_chip_refresh_owners_s2c);
    m_subs += d->on(m_mgr, &M::recv_treasure_chip_record_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_treasure_chip_rob_times_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_treasure_chip_bought_times_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_treasure_chip_buy_rob_times_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_treasure_chip_return_records_s2c);
    m_subs += d->on(m_mgr, &M::recv_treasure_chip_rob_result_s2c);
    m_subs += d->on(m_mgr, &M::recv_treasure_chip_revenge_result_s2c);
    m_subs += d->on(m_mgr, &M::recv_treasure_chip_hint_s2c);
    // This message has no handler of its own in the manager; the helper subscribes it in m_subs
    // like the rest.
    onErrorTips<qz_net::treasure_error_s2c>(m_mgr, m_subs);
    m_subs += d->on(m_mgr, &M::recv_treasure_equip_success_s2c);
    // The one-step wear's answer is the hero window's: it redraws the changed slots and the red
    // dot once; a second listener here would redraw them twice.
    m_subs += d->on(m_mgr, &M::recv_treasure_enhance_success_s2c);
}

GemManager::GemManager() : m_packet(this) {
    // The main screen's treasure button shows a dot while a treasure can be composed or a rob
    // record is unread.
    m_tips += TipSources::add(MainUIDefine::GEMTITLETIP, [] { return Global::use<GemManager>().getTipVisible(); });
}

// Requests.

void GemManager::send_treasure_outpost_challenge_c2s(int32_t outpostid) {
    // Only a challenge sets both fields; a sweep or a purchase changes m_lastchallengeoutpostId
    // alone. The second one is what a later purchase of tries, or an error about missing tries,
    // refers to.
    m_lastoutpostId = outpostid;
    m_lastchallengeoutpostId = outpostid;
    sendRequest(qz_net::treasure_outpost_challenge_c2s(outpostid));
}

void GemManager::send_treasure_outpost_sweep_c2s(int32_t outpostid, int32_t times) {
    m_lastchallengeoutpostId = outpostid;
    // The number of sweeps is raised to at least 1, so 0 or a negative number is sent as 1.
    sendRequest(qz_net::treasure_outpost_sweep_c2s(outpostid, std::max(times, 1)));
}

void GemManager::send_treasure_outpost_buy_times_c2s(int32_t times) {
    // The purchase request names an outpost, which the caller does not pass: it is the one last
    // challenged, swept or given to openBuyChallengeWnd. While that is still 0 there is nothing to
    // buy for, so no request goes out.
    if (m_lastchallengeoutpostId == 0) {
        LoggerHelper::Warning(
            "treasures: a challenge purchase before any treasure outpost was chosen; nothing is sent");
        return;
    }
    sendRequest(qz_net::treasure_outpost_buy_times_c2s(m_lastchallengeoutpostId, std::max(times, 1)));
}

void GemManager::send_treasure_chip_compose_c2s(int32_t treasureProtoId) {
    sendRequest(qz_net::treasure_chip_compose_c2s(treasureProtoId));
}

void GemManager::send_treasure_chip_query_owner_c2s(int32_t chipProtoId, int32_t isBack) {
    // The flag goes out as a single byte, and anything other than 1 becomes 0. openAfterRobBattle
    // passes BACK here when the player returns from a lost rob.
    sendRequest(qz_net::treasure_chip_query_owner_c2s(chipProtoId, static_cast<uint8_t>(isBack == 1 ? 1 : 0)));
}

void GemManager::send_treasure_chip_buy_rob_times_c2s(int32_t addTimes) {
    sendRequest(qz_net::treasure_chip_buy_rob_times_c2s(std::max(addTimes, 1)));
}

void GemManager::send_treasure_chip_query_other_info_c2s(int64_t roleid) {
    sendRequest(qz_net::treasure_chip_query_other_info_c2s(roleid));
}

void GemManager::send_treasure_chip_query_records_c2s() {
    sendRequest(qz_net::treasure_chip_query_records_c2s());
}

void GemManager::send_treasure_chip_rob_c2s(int64_t roleid, int32_t chipProtoId) {
    sendRequest(qz_net::treasure_chip_rob_c2s(roleid, chipProtoId));
}

void GemManager::send_treasure_chip_revenge_c2s(int32_t recordid, int64_t robRoleId, int32_t chipProtoId) {
    sendRequest(qz_net::treasure_chip_revenge_c2s(recordid, robRoleId, chipProtoId));
}

void GemManager::send_treasure_chip_hint_c2s(int64_t recordid) {
    sendRequest(qz_net::treasure_chip_hint_c2s(recordid));
}

void GemManager::send_treasure_chip_refresh_owners_c2s(int32_t chipProtoId) {
    sendRequest(qz_net::treasure_chip_refresh_owners_c2s(chipProtoId));
}

void GemManager::send_treasure_equip_c2s(int32_t srcSlot, int32_t desSlot) {
    sendRequest(qz_net::treasure_equip_c2s(srcSlot, desSlot));
}

void GemManager::send_treasure_one_key_wear_c2s(int64_t heroid) {
    sendRequest(qz_net::treasure_one_key_wear_c2s(heroid));
}

void GemManager::send_treasure_enhance_c2s(int32_t slot, int32_t cardSlot) {
    sendRequest(qz_net::treasure_enhance_c2s(slot, cardSlot));
}

// The chain.

bool GemManager::getOutPostIsChallenged(int32_t outpostId) const {
    // 0 means the chain is finished, so the answer is true for whatever id is asked, even one
    // without a row.
    if (m_data.p_next_outpostid == 0) {
        return true;
    }
    int32_t cur = m_data.p_next_outpostid;
    for (int32_t step = 0, limit = gemOutpostWalkLimit(); step < limit; ++step) {
        const auto* row = gemOutpostRow(cur);
        if (!row || row->per_levelid == 0) {
            return false;
        }
        // The previous id is compared before stepping to it, so the next outpost itself is not
        // taken as beaten.
        if (row->per_levelid == outpostId) {
            return true;
        }
        cur = row->per_levelid;
    }
    loopFound("back from the next outpost", m_data.p_next_outpostid);
    return false;
}

// Open means beaten or next in line. The two cheap tests come first, so the walk back through the
// chain runs only when they fail.
bool GemManager::getOutPostIsOpen(int32_t outpostId) const {
    return outpostId == m_data.p_next_outpostid || m_data.p_next_outpostid == 0 || getOutPostIsChallenged(outpostId);
}

// Finds the treasure outpost that leads nowhere. Should several rows have no next one, the last
// listed wins, since each match overwrites the one before; with no match the result is 0.
int32_t GemManager::getEndoutpostId() const {
    int32_t end = 0;
    Proto::wild_outpost_proto::Instance().ListItem([&](const Proto::wild_outpost_protoItem& row) {
        if (isTreasureOutpost(row) && row.next_levelid == 0) {
            if (const auto id = Proto::decimalRowId<Proto::wild_outpost_proto>(row.id)) {
                end = *id;
            }
        }
    });
    return end;
}

// The furthest outpost the player can reach: the next one to beat, or the chain's last once all
// are beaten and p_next_outpostid is 0.
int32_t GemManager::getMaxOutPostId() const {
    return m_data.p_next_outpostid != 0 ? m_data.p_next_outpostid : getEndoutpostId();
}

// The last outpost of a scene is the one whose next is absent or lies in another scene. With 1, 2,
// 3 in scene A and 4, 5, 6 in scene B, asking for A gives 3, because 4 belongs to B. A scene
// without treasure outposts gives 0.
int32_t GemManager::getEndoutpostIdBySceneId(int32_t sceneId) const {
    int32_t end = 0;
    Proto::wild_outpost_proto::Instance().ListItem([&](const Proto::wild_outpost_protoItem& row) {
        // ListItem goes on through the whole table, so once an end is found the remaining rows are
        // skipped here. The first match in table order is therefore kept.
        if (end != 0 || !isTreasureOutpost(row) || row.sceneId != sceneId) {
            return;
        }
        const auto* next = gemOutpostRow(row.next_levelid);
        // A next id of 0 is the normal end of the chain and stays silent. An id that has no row is
        // a table error: it is logged, and the run is then treated as ending at this outpost.
        if (row.next_levelid != 0 && !next) {
            LoggerHelper::ErrorF("treasures: outpost {} leads to outpost {}, which has no row; its run ends there",
                                 std::string_view(row.id), row.next_levelid);
        }
        if (!next || next->sceneId != sceneId) {
            if (const auto id = Proto::decimalRowId<Proto::wild_outpost_proto>(row.id)) {
                end = *id;
            }
        }
    });
    return end;
}

// An id without a row belongs to no scene, so the result is 0. The start lookup below differs: it
// hands such an id back.
int32_t GemManager::getEndoutpostIdByCurrentChooseId(int32_t chooseId) const {
    const auto* row = gemOutpostRow(chooseId);
    return row ? getEndoutpostIdBySceneId(row->sceneId) : 0;
}

// Walks back from the chosen outpost while the previous one is in the same scene. With 4, 5, 6 in
// one scene and 3 in the scene before, choosing 6 goes to 5, then 4, sees that 3 is elsewhere and
// gives 4.
int32_t GemManager::getStartoutpostIdByCurrentChooseId(int32_t chooseId) const {
    const auto* chosen = gemOutpostRow(chooseId);
    if (!chosen) {
        return chooseId;
    }
    const int32_t scene = chosen->sceneId;
    int32_t cur = chooseId;
    for (int32_t step = 0, limit = gemOutpostWalkLimit(); step < limit; ++step) {
        const auto* row = gemOutpostRow(cur);
        if (!row || row->per_levelid == 0) {
            return cur;
        }
        const auto* prev = gemOutpostRow(row->per_levelid);
        if (!prev) {
            return cur;
        }
        if (prev->sceneId != scene) {
            // The previous outpost is already in another scene, so the run starts at the one it
            // leads to.
            return prev->next_levelid;
        }
        cur = row->per_levelid;
    }
    loopFound("back to the start of a run", chooseId);
    return chooseId;
}

// Walks back from the scene's last outpost to the first open one it meets. For a scene of 4, 5, 6
// with next outpost 5, 6 is closed and 5 is the result.
int32_t GemManager::getMaxOutPostIdBySceneId(int32_t sceneId) const {
    int32_t cur = getEndoutpostIdBySceneId(sceneId);
    for (int32_t step = 0, limit = gemOutpostWalkLimit(); step < limit; ++step) {
        if (getOutPostIsOpen(cur)) {
            return cur;
        }
        const auto* row = gemOutpostRow(cur);
        if (!row || row->per_levelid == 0) {
            return cur;
        }
        const auto* prev = gemOutpostRow(row->per_levelid);
        // The scene's first outpost is the fallback, even while it is closed: with next outpost 2,
        // a scene of 4, 5, 6 still gives 4. Callers that need an open outpost must ask
        // getOutPostIsOpen themselves.
        if (!prev || prev->sceneId != sceneId) {
            return cur;
        }
        cur = row->per_levelid;
    }
    loopFound("back from the end of a scene", sceneId);
    return cur;
}

// Floors are counted from the start of the run that holds m_chooseoutpostId, not from the start of
// the whole chain, so the same outpost can give another number after a choice in a different
// scene. In a run 4, 5, 6, outpost 6 is floor 3. An id of 0 stands for the chain's last outpost.
int32_t GemManager::getLevelByOutpostId(int32_t outpostId) const {
    const int32_t wanted = outpostId == 0 ? getEndoutpostId() : outpostId;
    int32_t cur = getStartoutpostIdByCurrentChooseId(m_chooseoutpostId);
    int32_t floor = 1;
    for (int32_t step = 0, limit = gemOutpostWalkLimit(); step < limit; ++step) {
        if (cur == wanted) {
            return floor;
        }
        const auto* row = gemOutpostRow(cur);
        if (!row || row->next_levelid == 0) {
            // The chain ended without meeting the wanted outpost, so the result is one more than
            // the last floor counted: after 4, 5, 6 with nothing behind, it is 4.
            return floor + 1;
        }
        cur = row->next_levelid;
        ++floor;
    }
    loopFound("along a run for a floor", m_chooseoutpostId);
    return floor;
}

// The reverse of getLevelByOutpostId, from the same start: floor 1 is the start itself, and floor
// n lies n - 1 links further. In a run 4, 5, 6, level 3 takes two steps and gives 6. A level below
// 1 counts as 1, and one past the end of the chain gives 0. The walk does not stop at a scene's
// border.
int32_t GemManager::getOutpostIdByLevel(int32_t level) const {
    int32_t cur = getStartoutpostIdByCurrentChooseId(m_chooseoutpostId);
    if (level <= 1) {
        return cur;
    }
    const int32_t limit = gemOutpostWalkLimit();
    for (int32_t step = 1; step < level; ++step) {
        // The loop is bounded by the caller's level, not by the table, so a huge level on a
        // looping chain needs this separate stop.
        if (step > limit) {
            loopFound("along a run to a floor", m_chooseoutpostId);
            return 0;
        }
        const auto* row = gemOutpostRow(cur);
        if (!row || row->next_levelid == 0) {
            return 0;
        }
        cur = row->next_levelid;
    }
    return cur;
}

int32_t GemManager::getCurrentLevel() const {
    return getLevelByOutpostId(m_data.p_next_outpostid != 0 ? m_data.p_next_outpostid : getEndoutpostId());
}

bool GemManager::getIsGemNormaloutPostId(int32_t outpostId) const {
    const auto* row = gemOutpostRow(outpostId);
    return row && row->sceneId == SceneDefine::SCENE_ID_NORMAL_GEM;
}

// Tries.

int32_t GemManager::getChallengeTimes(int32_t outpostId) const {
    const auto* r = m_data.recordOf(outpostId);
    return r ? r->m_challengetimes : 0;
}

int32_t GemManager::getBoughtTimesByOutPostId(int32_t outpostId) const {
    const auto* r = m_data.recordOf(outpostId);
    return r ? r->m_buytimes : 0;
}

int32_t GemManager::getLeftChallengeTimes(int32_t outpostId) const {
    const auto* row = gemOutpostRow(outpostId);
    if (!row) {
        LoggerHelper::ErrorF("treasures: wild_outpost_proto has no row {}; it has no challenges left", outpostId);
        return 0;
    }
    // The tries of the table plus the bought ones, less the used ones: 5 in the table, 2 bought
    // and 4 used leave 3. The sum is done in 64 bits so that large values cannot overflow, and a
    // negative result is cut to 0.
    const int64_t left = int64_t{row->totalcount} + getBoughtTimesByOutPostId(outpostId) - getChallengeTimes(outpostId);
    return static_cast<int32_t>(std::clamp<int64_t>(left, 0, INT32_MAX));
}

int32_t GemManager::getClipRobLeftTimes() const {
    // The free robs come from a fixed table row; if it is absent they count as 0 and only bought
    // robs remain. For example 10 free, 2 bought and 7 used leave 5.
    const auto* row = Proto::fixed_rows::FREE_ROB_PROTO_KEY.find("no free robs are counted");
    const int64_t free = row ? row->value : 0;
    const int64_t left = int64_t{m_data.p_rob_bought_times} + free - m_data.p_rob_times;
    return static_cast<int32_t>(std::clamp<int64_t>(left, 0, INT32_MAX));
}

// Fragments.

bool GemManager::getTreasureIsHaveCostbyProtoId(int32_t treasureId) const {
    const auto* row = Proto::findRow<Proto::treasure_compose_proto>(treasureId, Proto::mayLack);
    return row && std::any_of(row->fragmentlist.begin(), row->fragmentlist.end(),
                              [&](int32_t f) { return m_data.chipOf(f) != nullptr; });
}

bool GemManager::getIsCanComposeByProtoId(int32_t treasureId) const {
    const auto* row = Proto::findRow<Proto::treasure_compose_proto>(treasureId, Proto::mayLack);
    return row && holdsAll(m_data, row->fragmentlist);
}

bool GemManager::getIsHaveCanCompose() const {
    bool any = false;
    // The listing cannot be left early, so the flag short-circuits the rest: after the first
    // treasure that can be composed, holdsAll is no longer called.
    Proto::treasure_compose_proto::Instance().ListItem(
        [&](const Proto::treasure_compose_protoItem& row) { any = any || holdsAll(m_data, row.fragmentlist); });
    return any;
}

bool GemManager::getIsHaveCanComposeByStar(int32_t star) const {
    bool any = false;
    Proto::treasure_compose_proto::Instance().ListItem([&](const Proto::treasure_compose_protoItem& row) {
        if (any) {
            return;
        }
        // The compose row has no star of its own. Its id is also the id of the treasure's item, so
        // the star is read from that item row; a row whose id is no number, or that has no item,
        // does not count.
        const auto id = Proto::decimalRowId<Proto::treasure_compose_proto>(row.id);
        const auto* item = id ? Proto::findRow<Proto::item_proto>(*id, Proto::mayLack) : nullptr;
        any = item && item->starlevel == star && holdsAll(m_data, row.fragmentlist);
    });
    return any;
}

// Call this after m_data has changed, since the dots are worked out from it. The type goes to the
// fragment window only; the main screen's dot is refreshed whatever the type.
void GemManager::updateTipVisible(int32_t type) {
    if (m_gemfragmentwnd) {
        m_gemfragmentwnd->updateTipVisible(type, false);
    }
    if (Global::get<UICenterManager>()) {
        Global::get<UICenterManager>()->UpdataTips(std::string(MainUIDefine::GEMTITLETIP), false);
    }
}

std::vector<int32_t> GemManager::getAllLevelIdsCanGetTreasureId(int32_t treasureId) const {
    std::vector<int32_t> out;
    Proto::wild_outpost_rewards_proto::Instance().ListItem([&](const Proto::wild_outpost_rewards_protoItem& r) {
        // One outpost can list the same reward in several rows; it is taken once, and the result
        // keeps the order of the rewards table.
        if (r.rewardId != treasureId || std::find(out.begin(), out.end(), r.outpostId) != out.end()) {
            return;
        }
        const auto* row = gemOutpostRow(r.outpostId);
        // Outposts that are switched off in the table (is_effect other than 1) and those of other
        // player types are left out, so callers may offer each result as a place to go.
        if (row && row->is_effect == 1 && isTreasureOutpost(*row)) {
            out.push_back(r.outpostId);
        }
    });
    return out;
}

// Collects what can be used up to enhance the target: treasures of the same prototype that are not
// enhanced, not worn and not the target itself. Without an item manager, or when the search fails,
// the list is empty.
std::vector<ItemVoPtr> GemManager::GetAllCanLevelUpTreasureDatas(const ItemVo& target) const {
    using K = ItemAttrKey;
    std::vector<ItemVoPtr> out;
    if (!Global::get<ItemManager>()) {
        return out;
    }
    auto all = Global::use<ItemManager>().getItemByKeys({});
    if (!all) {
        LoggerHelper::ErrorF("treasures: the bag could not be searched ({})", all.error().message);
        return out;
    }
    const int32_t proto = target.int32Or(K::ITEM_ATTR_PROTO);
    const int64_t targetId = target.int64Or(K::ITEM_ATTR_ID);
    // The id test matters for a target that is itself unworn and not enhanced: it passes all the
    // other tests and would otherwise be offered as its own material.
    for (const auto& item : *all) {
        if (item && item->int32Or(K::ITEM_ATTR_TYPE) == static_cast<int32_t>(ItemDefine::ItemType::TREASURE) &&
            item->int32Or(K::ITEM_ATTR_PROTO) == proto && item->int32Or(K::ITEM_ATTR_ENHANCE) == 0 &&
            !ItemUtil::getIsEquipedBySlot(item->int32Or(K::ITEM_ATTR_SLOT)) &&
            item->int64Or(K::ITEM_ATTR_ID) != targetId) {
            out.push_back(item);
        }
    }
    return out;
}

// Purchases.

void GemManager::openBuyChallengeWnd(int32_t type, int32_t outpostId) {
    // Must be set before the window opens: the callback passes only the number of tries, and
    // send_treasure_outpost_buy_times_c2s reads the outpost from this field when the player
    // confirms.
    m_lastchallengeoutpostId = outpostId;
    // The type is spelled out because Args keeps the exact type of what is put in it; a bare
    // lambda would be stored as its own closure type and could not be read back as a
    // std::function. The weak reference lets the window outlast the manager.
    std::function<void(int32_t)> buy = [self = weakSelf(this)](int32_t times) {
        if (self) {
            self->send_treasure_outpost_buy_times_c2s(times);
        }
    };
    openWnd(WndNameDefine::FIELD_BUY_LEFT_COUNT_WND,
            Args{getBoughtTimesByOutPostId(outpostId), type, static_cast<int32_t>(BuyType::TREASURE), buy});
}

// Shares its window with the challenge purchase; the TREASURE_ROB kind and the callback tell the
// two apart. Robs are bought for the player as a whole, so no outpost is remembered.
void GemManager::openBuyRobTimesWnd(int32_t type) {
    std::function<void(int32_t)> buy = [self = weakSelf(this)](int32_t times) {
        if (self) {
            self->send_treasure_chip_buy_rob_times_c2s(times);
        }
    };
    openWnd(WndNameDefine::FIELD_BUY_LEFT_COUNT_WND,
            Args{m_data.p_rob_bought_times, type, static_cast<int32_t>(BuyType::TREASURE_ROB), buy});
}

// Robs and their returns.

void GemManager::setRobBattle(int32_t kind, int32_t chip, int32_t result, int64_t toRole) {
    m_robbattledata.p_battletype = kind;
    m_robbattledata.p_chip_protoid = chip;
    m_robbattledata.p_targetid = ItemUtil::getTreasureClipTargetId(chip);
    m_robbattledata.p_result = result;
    m_robbattledata.p_toRoleId = toRole;
}

// Notes where the player left from when going to an outpost for a fragment. This kind is none of
// the three that onBackFromRobBattle waits for, so it opens no window there; the result and the
// opponent's role stay as they were.
void GemManager::onGotoOutPostRecord(int32_t chipprotoid, int64_t enemyId) {
    m_robbattledata.p_battletype = kindOf(Kind::TREASUREOUTPOST);
    m_robbattledata.p_chip_protoid = chipprotoid;
    m_robbattledata.p_targetid = ItemUtil::getTreasureClipTargetId(chipprotoid);
    m_robbattledata.p_enemyRoleId = enemyId;
}

void GemManager::onWatchRobRecord(const GemCilpRobRecordVo& record) {
    // The fight is noted before the request, so that the way back is known when
    // recv_treasure_chip_hint_s2c starts the replay.
    setRobBattle(kindOf(Kind::RECORD), record.p_chip_protoid, record.p_rob_result, record.p_rob_role.roleid);
    send_treasure_chip_hint_c2s(int64_t{record.p_recordid});
}

void GemManager::onBackFromRobBattle() {
    const int32_t kind = m_robbattledata.p_battletype;
    if (kind == kindOf(Kind::ROB) || kind == kindOf(Kind::REVENGE) || kind == kindOf(Kind::RECORD)) {
        // The callback has to be registered before backToMainCity starts the scene change that it
        // waits for. It reads m_robbattledata when it runs, so those fields must stay unchanged
        // until then.
        PlayerHooks::call(
            "scene change", &PlayerServices::addSceneChangedFunc,
            [self = weakSelf(this)] {
                if (self) {
                    self->openAfterRobBattle();
                }
            },
            SceneCallPriority::BACK_WND);
    }
    if (Global::get<WorldManager>()) {
        Global::use<WorldManager>().backToMainCity(true);
    } else {
        LoggerHelper::Error("treasures: no world manager; the rob fight does not return to the city");
    }
}

// Puts the player back where the fight began. A won rob or revenge shows the treasure with the new
// fragment; a lost rob returns to the enemy's view or to the owner list; a lost revenge or a
// watched record returns to the records. Other kinds open nothing.
void GemManager::openAfterRobBattle() {
    const GemRobBattleData& d = m_robbattledata;
    const int32_t target = d.p_targetid;
    const int32_t chip = d.p_chip_protoid;
    const bool won = d.p_result == WIN;
    const auto wonFragment = [&](Kind kind) {
        // The fragment window first, so that the reward box shows over it.
        openWnd(WndNameDefine::GEM_FRAGMENT_NAME, Args{target, int64_t{0}, chip, kindOf(kind)});
        openRewardWnd(RewardKind{BOX_SUCCESS_TREASURE}, {qz_net::rw(chip, 1)});
    };
    switch (static_cast<Kind>(d.p_battletype)) {
    case Kind::ROB:
        if (won) {
            wonFragment(Kind::ROB);
        } else if (d.p_enemyRoleId != 0) {
            openWnd(WndNameDefine::GEM_FRAGMENT_NAME, Args{target, d.p_enemyRoleId});
        } else {
            openWnd(WndNameDefine::GEM_FRAGMENT_NAME, Args{target});
            // The answer, handled in recv_treasure_chip_owner_list_s2c, opens the rob window, so
            // the fragment window is opened first and lies beneath it.
            send_treasure_chip_query_owner_c2s(chip, static_cast<int32_t>(GemDefine::GemRobIsBattleBack::BACK));
        }
        break;
    case Kind::REVENGE:
        if (won) {
            wonFragment(Kind::REVENGE);
        } else {
            openWnd(WndNameDefine::GEM_FRAGMENT_NAME, Args{target});
            send_treasure_chip_query_records_c2s();
        }
        break;
    case Kind::RECORD:
        openWnd(WndNameDefine::GEM_FRAGMENT_NAME, Args{target});
        send_treasure_chip_query_records_c2s();
        break;
    default:
        break;
    }
}

// Handlers.

void GemManager::recv_treasure_outpost_error_s2c(const qz_net::treasure_outpost_error_s2c& msg) {
    // Running out of tries offers a purchase instead of an error text. This needs the outpost that
    // the last request was about; while none is known, the plain error is shown.
    if (msg.err_no == GemDefine::TREASURE_LEFT_COUNT_UNENOUGH && m_lastchallengeoutpostId != 0) {
        openBuyChallengeWnd(BEAUTO, m_lastchallengeoutpostId);
        return;
    }
    Global::use<FlyWordManager>().showSystemError(msg.err_no);
}

void GemManager::recv_treasure_outpost_init_s2c(const qz_net::treasure_outpost_init_s2c& msg) {
    m_data.initOutposts(msg.next_outpostid, msg.records);
}

void GemManager::recv_treasure_outpost_reinit_s2c(const qz_net::treasure_outpost_reinit_s2c& msg) {
    m_data.initOutposts(msg.next_outpostid, msg.records);
}

void GemManager::recv_treasure_outpost_update_next_s2c(const qz_net::treasure_outpost_update_next_s2c& msg) {
    m_data.p_next_outpostid = msg.next_outpostid;
}

void GemManager::recv_treasure_outpost_challenge_result_s2c(const qz_net::treasure_outpost_challenge_result_s2c& msg) {
    if (auto* b = battle()) {
        // The battle manager takes the result as a shared pointer, so the message is copied; the
        // handler's reference need not outlive the call.
        b->onBattleResultRecv(std::make_shared<qz_net::treasure_outpost_challenge_result_s2c>(msg), true);
    }
}

void GemManager::recv_treasure_outpost_sweep_success_s2c(const qz_net::treasure_outpost_sweep_success_s2c& msg) {
    // Each reward becomes its own entry of the argument list, so the window gets as many arguments
    // as there were rewards, and an empty list when there were none.
    Args list;
    for (const auto& r : msg.rewards) {
        list.emplace_back(r);
    }
    openWnd(WndNameDefine::FIELD_SWAP_WND, list);
}

void GemManager::recv_treasure_outpost_buy_times_success_s2c(const qz_net::treasure_outpost_buy_times_success_s2c&) {
    systemTip(BUY_SUCCESS_TIP);
    hideWnd(WndNameDefine::FIELD_BUY_LEFT_COUNT_WND);
}

void GemManager::recv_treasure_outpost_challenge_buy_record_update_s2c(
    const qz_net::treasure_outpost_challenge_buy_record_update_s2c& msg) {
    // The record is stored before the outpost window redraws, because the counts of tries are read
    // from m_data.
    m_data.updateRecord(msg.record);
    if (Global::get<OutPostManager>()) {
        Global::get<OutPostManager>()->updateWndRecord();
    }
}

void GemManager::recv_treasure_outpost_challenge_buy_all_records_update_s2c(
    const qz_net::treasure_outpost_challenge_buy_all_records_update_s2c& msg) {
    // Only the records are replaced. The current next outpost is passed back in, since
    // initOutposts takes both and the player's progress must not be lost.
    m_data.initOutposts(m_data.p_next_outpostid, msg.records);
    if (Global::get<OutPostManager>()) {
        Global::get<OutPostManager>()->updateWndRecord();
    }
}

void GemManager::recv_treasure_chip_error_s2c(const qz_net::treasure_chip_error_s2c& msg) {
    // Unlike the outpost error above, this needs no remembered id, as rob tries are not tied to an
    // outpost.
    if (msg.err_no == GemDefine::TREASURE_ROB_LEFT_COUNT_UNENOUGH) {
        openBuyRobTimesWnd(BEAUTO);
        return;
    }
    Global::use<FlyWordManager>().showSystemError(msg.err_no);
}

void GemManager::recv_treasure_chip_init_s2c(const qz_net::treasure_chip_init_s2c& msg) {
    m_data.initChips(msg.record_tag, msg.chip_list, msg.rob_times, msg.bought_times);
}

void GemManager::recv_treasure_chip_reinit_s2c(const qz_net::treasure_chip_reinit_s2c& msg) {
    m_data.initChips(msg.record_tag, msg.chip_list, msg.rob_times, msg.bought_times);
}

void GemManager::recv_treasure_chip_record_tag_update_s2c(const qz_net::treasure_chip_record_tag_update_s2c& msg) {
    // The unread mark is part of what the main screen's dot shows, so it is stored before the
    // refresh.
    m_data.p_record_tag = msg.record_tag;
    updateTipVisible(static_cast<int32_t>(GemDefine::GemTipUpdateType::HADRECORD));
}

void GemManager::recv_treasure_chip_add_s2c(const qz_net::treasure_chip_add_s2c& msg) {
    // The order counts: the compose checks read m_data, so the new fragments are stored first,
    // then the window is told, and the dots come last. Deletions and count updates follow the same
    // order.
    m_data.addChips(msg.add_list);
    if (m_gemfragmentwnd) {
        m_gemfragmentwnd->onAddClipDatas(msg.add_list);
    }
    updateTipVisible(static_cast<int32_t>(GemDefine::GemTipUpdateType::CANCOMPOSE));
}

void GemManager::recv_treasure_chip_delete_s2c(const qz_net::treasure_chip_delete_s2c& msg) {
    m_data.deleteChips(msg.chip_protoids);
    if (m_gemfragmentwnd) {
        m_gemfragmentwnd->onDeleteClipDatas(msg.chip_protoids);
    }
    updateTipVisible(static_cast<int32_t>(GemDefine::GemTipUpdateType::CANCOMPOSE));
}

void GemManager::recv_treasure_chip_update_s2c(const qz_net::treasure_chip_update_s2c& msg) {
    m_data.updateChips(msg.update_list);
    if (m_gemfragmentwnd) {
        m_gemfragmentwnd->onClipCountChange(msg.update_list);
    }
    updateTipVisible(static_cast<int32_t>(GemDefine::GemTipUpdateType::CANCOMPOSE));
}

void GemManager::recv_treasure_chip_compose_success_s2c(const qz_net::treasure_chip_compose_success_s2c& msg) {
    // Nothing is taken out of m_data here: the used fragments are changed by the delete and update
    // messages, and this one only tells the window.
    if (m_gemfragmentwnd) {
        m_gemfragmentwnd->onChipComposeSuccess(msg.treasure_protoid);
    }
}

void GemManager::recv_treasure_chip_return_other_info_s2c(const qz_net::treasure_chip_return_other_info_s2c& msg) {
    if (m_gemfragmentwnd) {
        m_gemfragmentwnd->onCheckOtherBack(msg);
    }
}

void GemManager::recv_treasure_chip_record_update_s2c(const qz_net::treasure_chip_record_update_s2c& msg) {
    if (m_gemrecordwnd) {
        m_gemrecordwnd->onRecordUpdate(msg.record);
    }
}

void GemManager::recv_treasure_chip_refresh_owners_s2c(const qz_net::treasure_chip_refresh_owners_s2c& msg) {
    if (m_gemrobwnd) {
        m_gemrobwnd->onRefreshBack(msg);
    }
}

void GemManager::recv_treasure_chip_owner_list_s2c(const qz_net::treasure_chip_owner_list_s2c& msg) {
    openWnd(WndNameDefine::GEM_ROB_NAME, Args{msg});
}

void GemManager::recv_treasure_chip_rob_times_update_s2c(const qz_net::treasure_chip_rob_times_update_s2c& msg) {
    // The message brings the total of used robs, not a difference, so it replaces the old value;
    // the rob window then has its left count drawn anew.
    m_data.p_rob_times = msg.rob_times;
    if (m_gemrobwnd) {
        m_gemrobwnd->onLeftTimesChange();
    }
}

void GemManager::recv_treasure_chip_bought_times_update_s2c(const qz_net::treasure_chip_bought_times_update_s2c& msg) {
    m_data.p_rob_bought_times = msg.bought_times;
    if (m_gemrobwnd) {
        m_gemrobwnd->onLeftTimesChange();
    }
}

void GemManager::recv_treasure_chip_buy_rob_times_success_s2c(const qz_net::treasure_chip_buy_rob_times_success_s2c&) {
    hideWnd(WndNameDefine::FIELD_BUY_LEFT_COUNT_WND);
    systemTip(BUY_SUCCESS_TIP);
}

void GemManager::recv_treasure_chip_return_records_s2c(const qz_net::treasure_chip_return_records_s2c& msg) {
    openWnd(WndNameDefine::GEM_RECORD_NAME, Args{msg});
}

void GemManager::recv_treasure_chip_rob_result_s2c(const qz_net::treasure_chip_rob_result_s2c& msg) {
    // Only notes the outcome. The windows follow in openAfterRobBattle, once the player has left
    // the fight.
    setRobBattle(kindOf(Kind::ROB), msg.chip_protoid, msg.result, msg.roleid);
}

void GemManager::recv_treasure_chip_revenge_result_s2c(const qz_net::treasure_chip_revenge_result_s2c& msg) {
    // A revenge keeps no opponent role and passes 0; its way back leads to the fragment window and
    // the records, which do not need it.
    setRobBattle(kindOf(Kind::REVENGE), msg.chip_protoid, msg.result, 0);
}

void GemManager::recv_treasure_chip_hint_s2c(const qz_net::treasure_chip_hint_s2c& msg) {
    // Serves fights and watched records alike: replay type 1 is played as a live challenge,
    // anything else as a replay.
    if (auto* b = battle()) {
        b->createReplyFromServer(msg.battle_data.instance_protoid, msg.battle_data, BattleType::TREASURE_ROB, 1,
                                 msg.replay_type == 1 ? ReplayType::SERVER_CHALLENGE : ReplayType::SERVER_REPLAY);
    }
}

void GemManager::recv_treasure_equip_success_s2c(const qz_net::treasure_equip_success_s2c& msg) {
    if (Global::get<RoleManager>()) {
        // The hero window gets the changed slot and attributes first, then its dot is worked out
        // again, as wearing a treasure may settle the hint for a better one. The two item windows
        // close even when there is no role manager.
        Global::get<RoleManager>()->updateEquipWnd({msg.wear_slot}, msg.change_attrs);
        Global::get<RoleManager>()->updateTipVisible(RoleDefine::RoleTipUpdateType::HADBATTERTREASURE);
    }
    hideWnd(WndNameDefine::UN_EQUIP_WND_NAME);
    hideWnd(WndNameDefine::EQUIP_INFO_WND);
}

void GemManager::recv_treasure_enhance_success_s2c(const qz_net::treasure_enhance_success_s2c& msg) {
    if (Global::get<ItemManager>()) {
        Global::use<ItemManager>().onTreasureEnhanceSuccess(msg.add_enhance);
    }
    // The card window closes whether or not an item manager was there to take the added
    // enhancement.
    hideWnd(WndNameDefine::ITEM_CARD_USE_WND);
}

} // namespace kt
