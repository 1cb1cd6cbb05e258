// The ways to the activities', shops', charging's, rankings' and rewards' windows that a player
// reaches from another window or from what the server sends: the client's own request where the
// peer answers it with what the window shows; the server's message, handed to the client as it
// arrives, where the peer's world holds nothing to answer with (a ranking of other players, a
// charge confirmed by the store, a gift another player left); else the window manager's open with
// the arguments the tapped control hands the window.
#include "app/tests/walk/WalkWays.h"
#include "defs/ActivityDefine.h"
#include "defs/RankDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/RewardGetDefine.h"
#include "defs/WndNameDefine.h"
#include "features/activity/ActivityManager.h"
#include "features/evaluate/EvaluateManager.h"
#include "features/gold_egg/GoldEggManager.h"
#include "features/gold_egg/RewardWithGiftWnds.h"
#include "features/rankings/RankManager.h"
#include "features/score_table/ScoreTableManager.h"
#include "features/shops/BlackBuyWnd.h"
#include "features/shops/BuyresMananger.h"
#include "features/shops/CrossLimit.h"
#include "features/sign_in/SignManager.h"
#include "features/speedup_gift/SpeedUpGiftManager.h"
#include "protocol/black_market.h"
#include "protocol/charge_card.h"
#include "protocol/evaluation.h"
#include "protocol/gold_egg.h"
#include "protocol/ranking_racing.h"
#include "protocol/sign_in_speedup.h"
#include "tables/RowIds.h"
#include "tables/boss_activity.h"
#include "tools/peer/GoldEggAnswers.h"
#include "tools/peer/ScoreTableAnswers.h"

#include <ctime>
#include <memory>
#include <string>

namespace kt::testing {
namespace {

using A = ActivityDefine::ActivityType;
using W = WndNameDefine;

// A page of other players of a ranking, places from 1, the best value first.
std::vector<qz_net::msg_rank_info> rankingPage() {
    std::vector<qz_net::msg_rank_info> page;
    for (int32_t place = 1; place <= 12; ++place) {
        qz_net::msg_rank_info row;
        row.index = place;
        row.roleid = 5000 + place;
        row.rank_id = row.roleid;
        row.rank_value = 1000 - 20 * place;
        row.role.roleid = row.roleid;
        row.role.rolename = roleName("Rival " + std::to_string(place));
        row.role.rolelevel = 40 - place;
        row.role.icon = 1;
        row.role.frame = 1;
        row.vip_level = static_cast<uint8_t>(place % 4);
        row.fightforce = 90000 - 1000 * place;
        row.servername = "Peer One";
        page.push_back(row);
    }
    return page;
}

// The ranking board's list of a type, as the server answers the board's row.
void rankingOf(RankDefine::RankType type) {
    qz_net::rank_infos_s2c list;
    list.type = static_cast<uint8_t>(type);
    list.infos = rankingPage();
    list.self_index = 0;
    arrives(list);
}

// What others thought of the player, newest last: likes and dislikes by turns, an hour apart.
qz_net::like_hate_reinit_s2c evaluations() {
    qz_net::like_hate_reinit_s2c m;
    const auto now = static_cast<int32_t>(std::time(nullptr));
    for (const qz_net::msg_rank_info& other : rankingPage()) {
        qz_net::like_hate_record r;
        r.type = static_cast<uint8_t>(other.index % 2 == 1 ? EvaluateKind::LIKE : EvaluateKind::HATE);
        r.role = other.role;
        r.timestamp = now - 3600 * (13 - other.index);
        m.records.push_back(r);
    }
    m.be_like = 6;
    m.be_hate = 6;
    return m;
}

// A target box of the gold egg, as its bar's box hands it to the reward window.
Args goldEggTargetBox() {
    auto data = std::make_shared<CommonRewardWithGIftWndData>();
    data->p_rewardId = 1; // the content's first target
    data->p_fromtype = static_cast<int32_t>(RewardGetDefine::BoxWithGiftRewardType::FROM_GOLD_EGG);
    return Args{CommonRewardWithGIftWndDataPtr(data)};
}

const WalkWays activityWays{
    // The charge activity's boxes: the three-day box shows its rewards, the seven-day box the
    // rewards to choose one from.
    {W::ACCCHARGE_BOX_WND_NAME,
     WalkWays::args(W::ACCCHARGE_BOX_WND_NAME, [](WalkContext&) { return Args{static_cast<int32_t>(A::ACCCHARGE)}; })},
    {W::ACCCHARGE_CHOOSE_WND_NAME,
     WalkWays::args(W::ACCCHARGE_CHOOSE_WND_NAME,
                    [](WalkContext&) { return Args{static_cast<int32_t>(A::ACCCHARGEHORSE)}; })},
    // A box of the boss activity's bar, tapped: the rewards of its first count, as its cell hands
    // them.
    {W::COMMON_BOX_REWARD_WND_NAME,
     WalkWays::args(W::COMMON_BOX_REWARD_WND_NAME,
                    [](WalkContext&) {
                        return Args{static_cast<int32_t>(RewardGetDefine::BoxRewardGetType::FROM_BEATBOSS),
                                    Args{firstRowId<Proto::k_g_boss_act_rewards_proto>()}};
                    })},
    // A throw of the dice board: the board rolls the die and shows what the throw reached.
    {W::YAOSHAIZI_TIP_WND_NAME,
     {[](WalkContext& c) {
          c.pw.open(W::ACTIVITY_YAOSHAIZI_WND_NAME, {});
          c.runUntil([&] { return c.pw.getWndByname(W::ACTIVITY_YAOSHAIZI_WND_NAME) != nullptr; });
          Global::use<ActivityManager>().send_dice_throw_c2s();
      },
      {},
      "goBtn"}},
    // The ranking board's overview with the player's place in each ranking, then a list of its,
    // and the evaluations the likes' list records.
    {W::RANK_WND_NAME,
     {[](WalkContext&) {
          qz_net::rank_self_indexs_s2c places;
          for (int32_t type = 1; type <= static_cast<int32_t>(RankDefine::RankType::GOLDEGG); ++type) {
              places.indexs.emplace_back(static_cast<uint8_t>(type), type == 3 ? 4 : 0);
          }
          arrives(places);
      },
      {}}},
    {W::EVALUATE_RECORD_WND_NAME,
     {[](WalkContext& c) {
          arrives(evaluations());
          c.pw.open(W::EVALUATE_RECORD_WND_NAME, {});
      },
      {}}},
    {W::RANK_DEAILWND_NAME, {[](WalkContext&) { rankingOf(RankDefine::RankType::LEGEND); }, {}}},
    // The likes' list explains its ranking.
    {W::EVALUATE_EXPLAIN_WND_NAME,
     {[](WalkContext& c) {
          rankingOf(RankDefine::RankType::LIKE);
          c.runUntil([&] { return c.pw.getWndByname(W::RANK_DEAILWND_NAME) != nullptr; });
          Global::use<EvaluateManager>().onOpenEvaluateExplainWnd(
              Global::use<RankManager>().GetRankData(static_cast<int32_t>(RankDefine::RankType::LIKE)));
      },
      {}}},
    // The gold egg's ranking, its target box and the gift the box leaves for others, and a gift
    // another player left.
    {W::GOLDEGG_RANK_WND_NAME,
     {[](WalkContext&) {
          qz_net::egg_return_rank_s2c rank;
          rank.rank = rankingPage();
          rank.self_index = 0;
          arrives(rank);
      },
      {}}},
    {W::COMMON_REWARD_WITH_GIFT_WND_NAME,
     WalkWays::args(W::COMMON_REWARD_WITH_GIFT_WND_NAME, [](WalkContext&) { return goldEggTargetBox(); })},
    {W::COMMON_GIFT_WND_NAME_WND_NAME,
     WalkWays::args(W::COMMON_GIFT_WND_NAME_WND_NAME, [](WalkContext&) { return goldEggTargetBox(); })},
    // Another player's smash left a gift, which the server holds for the first to take it and
    // announces; the player takes it.
    {W::SERVERGIFT_ROB_WND_NAME,
     {[](WalkContext& c) {
          constexpr int32_t GIFT = 70001;
          if (auto* egg = c.families.find<peer::GoldEggAnswers>()) {
              egg->with([](peer::PeerGoldEggWorld& w) {
                  w.gifts = {{GIFT, 1, {qz_net::rw(ResourceTypeDefine::GOLD, 20)}, rankingPage().front().role}};
              });
          }
          qz_net::egg_new_gift_s2c gift;
          gift.gift_id = GIFT;
          gift.gift_type = 1; // a gold egg's
          arrives(gift);
      },
      {},
      "content/rewardBtn"}},
    // The market's goods: the mall's first goods bought, the campaign field's merchant, the gold to
    // money exchange the money cell offers, the rush buy's pool.
    {W::BLACKMARKET_MALLSHOP_BUY_WND, WalkWays::args(W::BLACKMARKET_MALLSHOP_BUY_WND,
                                                     [](WalkContext&) {
                                                         return Args{int32_t{1}, BuyGoodsKind::SUNDRY};
                                                     })},
    {W::BLACKMARKET_LIMIT_WND, WalkWays::args(W::BLACKMARKET_LIMIT_WND,
                                              [](WalkContext&) {
                                                  return Args{int32_t{1}}; // the merchant of the field of scene 1
                                              })},
    {W::BUY_MONEY_WND, {[](WalkContext&) { Global::use<BuyresMananger>().openBuyMoneyWnd(false); }, {}, "cancelBtn"}},
    {W::CROSSLIMIT_WND_NAME, {[](WalkContext&) { Global::use<CrossLimitManager>().openWnd(); }, {}}},
    // The charge window with the packaged packs, as the server lists them; the sundry keeper's
    // and the resource keeper's goods as the market hall's queries bring them, one of each sold.
    {W::CHARGE_WND_NAME,
     {[](WalkContext&) {
          qz_net::charge_recharge_wnd_s2c packs;
          packs.chargeids = {1, 2, 3, 4, 5, 6, 7, 8, 13};
          arrives(packs);
      },
      {}}},
    {W::BLACKMARKET_MALLSHOP_WND,
     {[](WalkContext& c) {
          qz_net::bm_sundry_item_details_s2c goods;
          goods.left_sec = 3600;
          goods.items = {qz_net::sundry_i(1, 1), qz_net::sundry_i(2, 0)};
          arrives(goods);
          c.pw.open(W::BLACKMARKET_MALLSHOP_WND, {});
      },
      {}}},
    // The college keeper's goods, one of them counted down, and the purchases the other players
    // made, as the hall's query brings them.
    {W::BLACKMARKET_COLLEGESHOP_WND,
     {[](WalkContext& c) {
          qz_net::bm_college_item_details_s2c college;
          college.goods = {qz_net::bm_college_good(300044, 5, 3600), qz_net::bm_college_good(300100, -1, 0)};
          for (const qz_net::msg_rank_info& other : rankingPage()) {
              college.deal_list.emplace_back(other.roleid, other.role.rolename, 300044);
          }
          arrives(college);
          c.pw.open(W::BLACKMARKET_COLLEGESHOP_WND, {});
      },
      {}}},
    {W::BLACKMARKET_RESSHOP_WND,
     {[](WalkContext& c) {
          qz_net::bm_res_item_details_s2c goods;
          goods.left_sec = 3600;
          goods.items = {qz_net::bm_res_i(1, 0), qz_net::bm_res_i(2, 1)};
          arrives(goods);
          c.pw.open(W::BLACKMARKET_RESSHOP_WND, {});
      },
      {}}},
    // The speed-up gift's event with its ranking, as the server answers the event's button.
    {W::SPEEDUPGIFT_WND_NAME,
     {[](WalkContext&) {
          qz_net::speedup_gift_rank_s2c rank;
          rank.rank = rankingPage();
          arrives(rank);
      },
      {}}},
    // The event window's preview button, on the event's data.
    {W::SPEEDUPPREVIEW_WND_NAME,
     WalkWays::args(W::SPEEDUPPREVIEW_WND_NAME,
                    [](WalkContext&) { return Args{Global::use<SpeedUpGiftManager>().sharedData()}; })},
    // The store's confirmation of the first charge pack.
    {W::CHARGE_SUCCESS_WND,
     {[](WalkContext&) {
          qz_net::charge_success_s2c done;
          done.chargeid = 1;
          done.ori_vip_level = 3;
          done.new_vip_level = 4;
          done.change_gold = 120;
          arrives(done);
      },
      {},
      "confirmBtn"}},
    // The sign-in calendar: a past day to sign again, the three days' box.
    {W::SIGN_REPAIR_WND_NAME,
     WalkWays::args(W::SIGN_REPAIR_WND_NAME, [](WalkContext&) { return Args{int32_t{signToday() == 1 ? 2 : 1}}; })},
    {W::SIGN_ACC_REWARD_WND_NAME,
     WalkWays::args(W::SIGN_ACC_REWARD_WND_NAME, [](WalkContext&) { return Args{int32_t{3}}; })},
    // The main screen's achievements button opens the first group.
    {W::ACHIEVEMENT_WND_NAME, WalkWays::args(W::ACHIEVEMENT_WND_NAME, [](WalkContext&) { return Args{int32_t{1}}; })},
    // The gold egg's panel opens on the server's answer with the player's place in its ranking, and
    // a ranking row's explanation on the place of that row.
    {W::GOLDEGG_WND_NAME, {[](WalkContext&) { Global::use<GoldEggManager>().onOpenGoldEggWnd(); }, {}}},
    {W::GOLDEGG_EXPLAIN_WND_NAME,
     WalkWays::args(W::GOLDEGG_EXPLAIN_WND_NAME, [](WalkContext&) { return Args{int32_t{1}}; })},
    // The score table and its sequence panel open on the server's answers to their requests.
    // Other lords' turns landed on more prizes than the table's record shows at once (a fresh
    // account's server saw none yet).
    {W::SCORETABLEWND_WND_NAME,
     {[](WalkContext& c) {
          if (auto* table = c.families.find<peer::ScoreTableAnswers>(); table && !c.freshAccount) {
              table->with([](peer::PeerScoreTableWorld& w) {
                  w.records.clear();
                  for (int32_t i = 1; i <= 12; ++i) {
                      qz_net::score_table_turn_record r;
                      r.timestamp = 1700000000 - 600 * i;
                      r.server_name = "Peer One";
                      r.role = displayRole(9900 + i, "Turner " + std::to_string(i), 30 + i);
                      r.item_protoid = 300044;
                      r.item_count = i;
                      w.records.push_back(r);
                  }
              });
          }
          Global::use<ScoreTableManager>().send_score_table_open_panel_c2s();
      },
      {}}},
    {W::SCORETABLESEQ_WND_NAME,
     {[](WalkContext&) { Global::use<ScoreTableManager>().send_score_table_open_seq_panel_c2s(); }, {}}},
};

} // namespace
} // namespace kt::testing
