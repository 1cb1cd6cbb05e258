// The ways to the tavern, mount, item, equipment and treasure windows: the tavern's and the
// treasure outposts' own windows come with their scenes, which the tour enters; the others open
// with what their buttons and cells hand them.
#include "app/tests/walk/WalkWays.h"
#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/ItemAttrKey.h"
#include "defs/ItemDefine.h"
#include "defs/WndNameDefine.h"
#include "features/equipment/EquipCommon.h"
#include "features/items/ChooseItemWnd.h"
#include "features/items/ItemBatchWnds.h"
#include "features/items/ItemChooseWnd.h"
#include "features/items/ItemCostChooseWnd.h"
#include "features/items/ItemManager.h"
#include "features/items/ItemPopupSupport.h"
#include "features/items/ItemUtil.h"
#include "features/items/ItemVo.h"
#include "features/mounts/RideChooseWnd.h"
#include "features/mounts/RideManager.h"
#include "features/mounts/RideUtil.h"
#include "features/mounts/RideVo.h"
#include "features/recruiting/NewBarManager.h"
#include "features/shops/BlackMarketManager.h"
#include "features/treasures/GemChooseCostWnd.h"
#include "protocol/treasure_fragment.h"
#include "tables/ConstantTables.h"
#include "tables/RowIds.h"
#include "tables/equip_attr.h"
#include "tables/gem_stone.h"
#include "tables/item.h"
#include "tables/servant_hero.h"

#include <memory>
#include <optional>
#include <vector>

namespace kt::testing {
namespace {

using W = WndNameDefine;

// The shipped hero prototype the tavern's cells show first.
constexpr int32_t TAVERN_HERO = 1;
// The box the bag holds.
constexpr int32_t COPPER_BOX = 300027;
// A potion of the package, whose tip a cost icon opens.
constexpr int32_t TIP_POTION = 300200;

// The first gem stone of the package's compose chain, which a punch or a compose asks for.
int32_t firstGemStone() {
    return firstRowId<Proto::gem_stone_compose_proto>();
}

// The first equipment of the package that belongs to a suit, as a bag cell of it hands it.
int32_t firstSuitPiece() {
    return firstRowId<Proto::equip_suit_proto>();
}

// The first mount of the package's prototypes, as the mount collection's first cell hands it.
RideVoPtr firstMount() {
    const std::optional<int32_t> proto = firstRow<Proto::servant_hero_proto>([](const auto& row) {
        const auto id = Proto::decimalRowId<Proto::servant_hero_proto>(row.id);
        return id && RideUtil::getIsRideByProtoId(*id);
    });
    return proto ? RideUtil::getProtoRideVo(*proto, 0, 0, 0, 0) : nullptr;
}

// The lord's worn main-hand piece, the one of the hero in the line-up's first place and the bag's
// spare one, as the account carries them.
constexpr int32_t LORD_MAIN_HAND = 1;
constexpr int32_t FIRST_PLACE_MAIN_HAND = 11;
constexpr int32_t SPARE_PIECE_SLOT = 200;

ItemVoPtr carriedItem(int32_t slot) {
    ItemVoPtr item = Global::use<ItemManager>().getItemDataBySlot(slot);
    if (!item) {
        LoggerHelper::ErrorF("the walk: the account holds no item at slot {}", slot);
    }
    return item;
}

// The information of the piece the line-up's first hero wears, which the bag's spare piece may
// change for, as the hero window's equipment cell opens it; on a fresh account, of the lord's.
std::shared_ptr<EquipInfoWndData> wornPieceInfo(const WalkContext& c) {
    auto data = std::make_shared<EquipInfoWndData>();
    data->initData(carriedItem(c.freshAccount ? LORD_MAIN_HAND : FIRST_PLACE_MAIN_HAND), static_cast<int32_t>(ItemDefine::EquipInfoFromType::HERO),
                   static_cast<int32_t>(ItemDefine::EquipInfoTag::ENHANCE), false, nullptr);
    return data;
}

// The stone set in the worn piece's first hole, as its hole cell opens it.
std::shared_ptr<EquipInfoWndData> setStoneInfo() {
    ItemVoPtr piece = carriedItem(LORD_MAIN_HAND);
    auto hole = std::make_shared<GemStoneVo>();
    hole->p_index = 1;
    hole->p_owenitemdata = piece;
    const int32_t stone = piece ? ItemUtil::getEquipGemStoneProtoIdByIndex(*piece, 1) : 0;
    auto data = std::make_shared<EquipInfoWndData>();
    data->initData(item_popup::tableItem(stone, 0, 0), static_cast<int32_t>(ItemDefine::EquipInfoFromType::HERO),
                   static_cast<int32_t>(ItemDefine::EquipInfoTag::ENHANCE), true, hole);
    return data;
}

// More rows than a list shows at once.
constexpr int LONG_LIST = 12;

// The content's first treasure fragment.
int32_t firstFragment() {
    return firstRow<Proto::item_proto>([](const Proto::item_protoItem& row) {
               return row.type == static_cast<int32_t>(ItemDefine::ItemType::TREASUREFRAGMENT);
           })
        .value_or(0);
}

// The player's first mount, as the mount window's cell hands it; the first of the package's
// prototypes when the player has none (a fresh account's).
RideVoPtr ownMount() {
    const RideBags mounts = Global::use<RideManager>().getAllRideBaseData();
    if (!mounts.empty() && mounts.front()) {
        if (RideVoPtr own =
                Global::use<RideManager>().getOneRideData(mounts.front()->getValueInt64(AttrKeyDefine::ATTR_ID))) {
            return own;
        }
    }
    return firstMount();
}

WalkWay mountWindow(std::string_view name) {
    return WalkWays::args(name, [](WalkContext&) { return Args{firstMount()}; });
}

const WalkWays gearWays{
    {W::NEWBAR_WND_NAME, WalkWays::notOpenedAlone("the tavern's own window, shown once the camera has flown into the "
                                                  "tavern building: the tour taps the tavern and looks at it")},
    {W::NEWBAR_RECRUIT_WND_NAME,
     WalkWays::notWalkedByName(W::NEWBAR_RECRUIT_WND_NAME,
                               "the tavern's card table, which the tavern's window lays over its own cards once the "
                               "camera has flown in: its controls take taps only there; the tour taps the tavern")},
    {W::GEM_CHALLENGE_UI_NAME,
     WalkWays::notOpenedAlone("the treasure outposts' own window, shown once the treasure scene has loaded: the tour "
                              "enters the scene from the treasure fragments and looks at it")},
    // A collection cell's hero.
    {W::NEWBAR_INFO_WND_NAME, WalkWays::args(W::NEWBAR_INFO_WND_NAME, [](WalkContext&) { return Args{TAVERN_HERO}; })},
    // A draw's result: the heroes drawn.
    {W::NEWBAR_RECRUIT_SUCCESS_WND_NAME, WalkWays::args(
                                             W::NEWBAR_RECRUIT_SUCCESS_WND_NAME,
                                             [](WalkContext&) {
                                                 return Args{std::vector<int32_t>{TAVERN_HERO},
                                                             NewBarManager::DRAW_LUXURY,
                                                             NewBarManager::CARD_EXCHANGE_MARKER};
                                             },
                                             "bottom/surebtn")},
    // A cost icon's tip.
    {W::PROPO_TIP_WND_NAME, WalkWays::args(W::PROPO_TIP_WND_NAME, [](WalkContext&) { return Args{TIP_POTION}; })},
    // The mount collection's cell and the information window's two previews.
    {W::RIDE_INFO_WND_NAME, mountWindow(W::RIDE_INFO_WND_NAME)},
    {W::RIDE_PRE_WND_NAME, mountWindow(W::RIDE_PRE_WND_NAME)},
    {W::RIDE_WITH_ROLE_PRE_WND_NAME, mountWindow(W::RIDE_WITH_ROLE_PRE_WND_NAME)},
    // The level-up panel's slot: the mounts and heroes the first mount may eat.
    {W::RIDE_CHOOSE_WND_NAME,
     WalkWays::args(W::RIDE_CHOOSE_WND_NAME,
                    [](WalkContext&) {
                        auto req = std::make_shared<RideChooseWndData>();
                        if (RideVoPtr ride = ownMount()) {
                            req->p_alldatas =
                                Global::use<NewBarManager>().GetAllCanLevelUpRideHeros(*ride->p_horseData);
                            req->p_maxChooseNum = RideUtil::getRideLevelUpMaxCostCount(*ride->p_horseData);
                        }
                        return Args{req};
                    })},
    // The skill panel's awakening of the first kind (the content's kinds have no awakening skill,
    // so its skill place stays empty).
    {W::RIDE_AWAKE_WND_NAME, WalkWays::args(W::RIDE_AWAKE_WND_NAME,
                                            [](WalkContext&) {
                                                return Args{ownMount(), int32_t{1}};
                                            })},
    // The fragment window's enemies and records buttons, as the server's answers bring them: more
    // owners of the content's first fragment and more robberies than either list shows at once (to
    // a fresh account, none).
    {W::GEM_ROB_NAME, WalkWays::args(W::GEM_ROB_NAME,
                                     [](WalkContext& c) {
                                         qz_net::treasure_chip_owner_list_s2c owners;
                                         owners.chip_protoid = firstFragment();
                                         for (int i = 1; i <= (c.freshAccount ? 0 : LONG_LIST); ++i) {
                                             qz_net::t_chip_owner o;
                                             o.role = displayRole(9800 + i, "Owner " + std::to_string(i), 30 + i);
                                             o.fightforce = 9000 + 400 * i;
                                             o.is_foe = i % 3 == 0 ? 1 : 0;
                                             owners.owner_list.push_back(o);
                                         }
                                         return Args{owners};
                                     })},
    {W::GEM_RECORD_NAME, WalkWays::args(W::GEM_RECORD_NAME,
                                        [](WalkContext& c) {
                                            qz_net::treasure_chip_return_records_s2c records;
                                            for (int i = 1; i <= (c.freshAccount ? 0 : LONG_LIST); ++i) {
                                                qz_net::t_chip_rob_data r;
                                                r.recordid = i;
                                                r.rob_role =
                                                    displayRole(9800 + i, "Owner " + std::to_string(i), 30 + i);
                                                r.chip_protoid = firstFragment();
                                                r.timestamp = 1700000000 - 3600 * i;
                                                r.can_revenge = i % 2;
                                                r.is_new = i <= 2 ? 1 : 0;
                                                r.rob_result = static_cast<uint8_t>(i % 2);
                                                r.videoid = 96000 + i;
                                                records.records.push_back(r);
                                            }
                                            return Args{records};
                                        })},
    // A suit piece's tip with its holes and its suit button, as the bag's cell of the spare piece
    // (the suit's) opens them; a fresh account carries none, and a reward's cell of the piece opens
    // its tip.
    {W::UN_EQUIP_WND_NAME, WalkWays::args(W::UN_EQUIP_WND_NAME,
                                          [](WalkContext& c) {
                                              if (c.freshAccount) {
                                                  return Args{int64_t{firstSuitPiece()}, ItemVoPtr{}, true, int32_t{0}};
                                              }
                                              ItemVoPtr piece = carriedItem(SPARE_PIECE_SLOT);
                                              const int32_t proto =
                                                  piece ? piece->int32Or(ItemAttrKey::ITEM_ATTR_PROTO) : 0;
                                              return Args{proto, piece, true};
                                          })},
    {W::ITEM_SUIT_WND, WalkWays::args(W::ITEM_SUIT_WND,
                                      [](WalkContext&) {
                                          return Args{firstSuitPiece(), int32_t{0}};
                                      })},
    // The bag's spare piece's sale, as its detail panel opens it.
    {W::ITEM_SELL_WND_NAME,
     WalkWays::args(W::ITEM_SELL_WND_NAME, [](WalkContext&) { return Args{carriedItem(SPARE_PIECE_SLOT)}; })},
    // The worn piece's information, its set stone's, and the stones for its empty second hole.
    {W::EQUIP_INFO_WND, WalkWays::args(W::EQUIP_INFO_WND, [](WalkContext& c) { return Args{wornPieceInfo(c)}; })},
    {W::EQUIP_GEMSTONE_INFO_WND,
     WalkWays::args(W::EQUIP_GEMSTONE_INFO_WND, [](WalkContext&) { return Args{setStoneInfo()}; })},
    {W::EQUIP_GEM_STONE_WND_NAME, WalkWays::args(W::EQUIP_GEM_STONE_WND_NAME,
                                                 [](WalkContext&) {
                                                     return Args{carriedItem(LORD_MAIN_HAND), int32_t{1}};
                                                 })},
    // The enchant panel's choice of the bag's stones for the worn piece.
    {W::CHOOSE_ITEM_WND,
     WalkWays::args(
         W::CHOOSE_ITEM_WND,
         [](WalkContext&) {
             ItemVoPtr piece = carriedItem(LORD_MAIN_HAND);
             const int32_t slot = piece ? piece->int32Or(ItemAttrKey::ITEM_ATTR_SLOT) : 0;
             const int32_t kind = piece ? piece->int32Or(ItemAttrKey::ITEM_ATTR_EQUIPSLOT) : 0;
             return Args{ChooseItemWnd::KIND_ENCHANT_STONE, ItemUtil::getOrderedEnchantStoneItem(kind), slot};
         })},
    // The preview of the box the bag holds, from its detail panel.
    {W::ITEM_BOXPREVIEW_WND, WalkWays::args(W::ITEM_BOXPREVIEW_WND, [](WalkContext&) { return Args{COPPER_BOX}; })},
    // The sundry keeper's first goods bought while the bag holds a market voucher: the market asks
    // whether to use it.
    {W::ITEM_CARD_USE_WND, {[](WalkContext&) { Global::use<BlackMarketManager>().onBmsundrybuy(1); }, {}}},
    // A punch short of stones: the stone and the count it wants.
    {W::GEMSTONE_UNENOUGTH_WND_NAME, WalkWays::args(W::GEMSTONE_UNENOUGTH_WND_NAME,
                                                    [](WalkContext&) {
                                                        return Args{firstGemStone(), int32_t{2}};
                                                    })},
    // The hero exchange's result slot, once the heroes to give are chosen: the heroes to receive.
    {W::ITEM_CHOOSE_WND, WalkWays::args(W::ITEM_CHOOSE_WND,
                                        [](WalkContext&) {
                                            auto vo = std::make_shared<ItemChooseVo>();
                                            vo->p_type = ItemChooseVo::HeroExchange;
                                            vo->p_chooseCallBack = [](int32_t) {};
                                            return Args{nullptr, false, vo};
                                        })},
    // The shortage window's batch use of a carried resource item, the first the content has.
    {W::ITEM_BATCH_USE_WND, WalkWays::args(W::ITEM_BATCH_USE_WND,
                                           [](WalkContext&) {
                                               const std::optional<int32_t> pack =
                                                   firstRow<Proto::item_proto>([](const Proto::item_protoItem& row) {
                                                       return row.type ==
                                                                  static_cast<int32_t>(ItemDefine::ItemType::COST) &&
                                                              !row.use_param.empty() && row.use_param[0] &&
                                                              row.use_param[0]->size() >= 2;
                                                   });
                                               return pack ? Args{item_popup::tableItem(*pack, 5, 0)} : Args{};
                                           })},
    // A hole's punch without drills: the drills to buy.
    {W::ITEM_BATCH_BUY_WND, WalkWays::args(W::ITEM_BATCH_BUY_WND,
                                           [](WalkContext&) {
                                               auto data = std::make_shared<ItemBatchBuyData>();
                                               data->p_buyprotoId = Proto::GemStoneCommon::value(
                                                   Proto::fixed_rows::GEMSTONE_PUNCH_PROTO_KEY);
                                               data->p_type = ItemBatchBuyData::TYPE_DRILL;
                                               return Args{data};
                                           })},
    // The soul panel's cost slot: the bag's items to feed it, five at most.
    {W::ITEM_COST_CHOOSE_WND,
     WalkWays::args(W::ITEM_COST_CHOOSE_WND,
                    [](WalkContext&) {
                        auto data = std::make_shared<ItemCostChooseWndData>();
                        for (int32_t slot = SPARE_PIECE_SLOT; slot < SPARE_PIECE_SLOT + 3; ++slot) {
                            if (ItemVoPtr item = Global::use<ItemManager>().getItemDataBySlot(slot)) {
                                data->p_alldatas.push_back(item);
                            }
                        }
                        data->p_maxChooseNum = 5;
                        data->p_chooseCall = [](const ItemList&) {};
                        return Args{data};
                    })},
    // A caller's choice among the bag's items, five at most (no screen of the client opens it;
    // any caller may).
    {W::GEM_CHOOSE_WND_NAME,
     WalkWays::args(W::GEM_CHOOSE_WND_NAME,
                    [](WalkContext&) {
                        auto choice = std::make_shared<GemChooseCostData>();
                        for (int32_t slot = SPARE_PIECE_SLOT; slot < SPARE_PIECE_SLOT + LONG_LIST; ++slot) {
                            if (ItemVoPtr item = Global::use<ItemManager>().getItemDataBySlot(slot)) {
                                choice->p_alldatas.push_back(item);
                            }
                        }
                        choice->p_maxChooseNum = 5;
                        return Args{choice};
                    })},
};

} // namespace
} // namespace kt::testing
