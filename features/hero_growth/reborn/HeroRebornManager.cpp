/*
 * Sends the reborn requests, takes in the server's replies and gathers the heroes and mounts that
 * the windows may offer. Replies arrive through the subscriptions the packet object makes in its
 * constructor. Where a reply carries or clears a cooldown, the clock in m_data is set before a
 * signal goes out, so a listener that reads it finds the new value. The candidate queries are
 * static and hold no state: they ask the mount manager, the tavern manager or the prototype table
 * at the moment of the call. An unpack reply is matched to its hero through the choice the open
 * unpack window still holds.
 */
#include "features/hero_growth/reborn/HeroRebornManager.h"

#include "core/Global.h"
#include "core/util/TimeUtils.h"
#include "defs/AttrKeyDefine.h"
#include "defs/CreatureDefine.h"
#include "defs/RoleUtil.h"
#include "defs/WndNameDefine.h"
#include "features/hero_growth/reborn/HeroRebornWindows.h"
#include "features/hero_growth/reborn/HeroUnPackWnd.h"
#include "features/heroes/HeroInfoManager.h"
#include "features/heroes/HeroOrder.h"
#include "features/mounts/RideManager.h"
#include "features/recruiting/NewBarManager.h"
#include "net/NetMsgDispatch.h"
#include "net/NetWorkManager.h"
#include "net/SendRequest.h"
#include "protocol/hero_exchange.h"
#include "tables/RowIds.h"
#include "tables/RowLookup.h"
#include "tables/servant_hero.h"
#include "ui/fly/ErrorTips.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/RewardWnd.h"

#include <algorithm>
#include <cstdint>

namespace kt {

using A = AttrKeyDefine;

namespace {

int32_t clockNow() {
    return TimeUtils::GetTime();
}

// The time left from a received value and its arrival, in 64 bits so that no content value wraps.
int32_t leftFrom(int32_t stamp, int32_t seconds, int32_t now) {
    // Arrived at second 1000 with 60 left and asked at 1045, this gives 1000 + 60 - 1045 = 15;
    // asked at 1060 or later it gives 0 or less, which the next line turns into 0.
    const int64_t left = int64_t{stamp} + int64_t{seconds} - int64_t{now};
    // The upper cap matters when the device clock is set back, since the sum then grows beyond the
    // seconds received. The cast sees values from 1 to INT32_MAX.
    return left <= 0 ? 0 : static_cast<int32_t>(std::min<int64_t>(left, INT32_MAX));
}

bool isRideRecord(const World::BaseData& d) {
    return roleAttr(d, A::ATTR_HERO_TYPE) == CreatureDefine::HEROTYPE_RIDE;
}

} // namespace

// The count and its arrival second are stored together, because the time left is derived from the
// pair. A count of 0 ends the cooldown at once, which is how a cleared cooldown is recorded.
void CooldownClock::sync(int32_t leftTime) {
    m_time = leftTime;
    m_stamp = clockNow();
}

int32_t CooldownClock::leftTime() const {
    return leftFrom(m_stamp, m_time, clockNow());
}

// Binds each success and init reply to its recv method on the manager. The four error replies go
// to onErrorTips instead and have no recv method there, so a refused request moves neither clock
// and emits none of the manager's signals.
HeroRebornPacket::HeroRebornPacket(HeroRebornManager* mgr) : ManagerPacket(mgr) {
    auto d = QZNetLib::NetMsgDispatch::Instance();
    m_subs += d->on(m_mgr, &M::recv_hero_reborn_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_hero_reborn_reinit_s2c);
    m_subs += d->on(m_mgr, &M::recv_hero_unpack_success_s2c);
    onErrorTips<qz_net::hero_unpack_error_s2c, qz_net::hero_reborn_clearcd_error_s2c, qz_net::hero_transfer_error_s2c,
                qz_net::hero_attr_exchange_error_s2c>(m_mgr, m_subs);
    m_subs += d->on(m_mgr, &M::recv_hero_reborn_clearcd_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_hero_transfer_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_hero_transfer_hero_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_hero_transfer_horse_success_s2c);
}

void HeroRebornPacket::hero_unpack_c2s(int64_t heroid) {
    sendRequest(qz_net::hero_unpack_c2s(heroid));
}

void HeroRebornPacket::hero_transfer_c2s(int64_t fromid, int64_t toid) {
    sendRequest(qz_net::hero_transfer_c2s(fromid, toid));
}

void HeroRebornPacket::hero_reborn_clearcd_c2s(uint8_t type) {
    sendRequest(qz_net::hero_reborn_clearcd_c2s(type));
}

void HeroRebornPacket::send_hero_transfer_hero_c2s(int64_t heroid, int32_t target_protoid) {
    sendRequest(qz_net::hero_transfer_hero_c2s(heroid, target_protoid));
}

void HeroRebornPacket::send_hero_transfer_horse_c2s(int64_t horseid, int32_t target_protoid) {
    sendRequest(qz_net::hero_transfer_horse_c2s(horseid, target_protoid));
}

// The slot is typed as the base window, so the cast gives null for an empty slot as well as for
// another kind of window, and both read as no choice.
std::optional<int64_t> HeroRebornManager::unpackChosenId() const {
    if (const auto* w = dynamic_cast<const HeroUnPackWnd*>(m_unpackWnd.get())) {
        return w->getUnpackHeroID();
    }
    return std::nullopt;
}

// Members are built in declaration order: the signals come before m_packet and m_data after it.
// The packet's constructor may therefore bind handlers to the manager but must not use its
// cooldown data. The windows connect to the signals in the body, when all members exist.
HeroRebornManager::HeroRebornManager() : m_packet(this) {
    registerHeroRebornWindows(*this);
}

int32_t HeroRebornManager::getUnpackLimitLevel(const std::string& protoid) {
    return RoleUtil::unpackLimitLevelFromTable(protoid);
}

// Mounts are asked first, so an id known to both managers resolves to the mount. A mount entry
// without a record falls through to the hero lookup.
World::BaseDataPtr HeroRebornManager::getHeroOrRideBaseDataById(int64_t id) {
    if (const RideVoPtr ride = Global::use<RideManager>().getOneRideData(id); ride && ride->p_horseData) {
        return ride->p_horseData;
    }
    return Global::use<HeroInfoManager>().getHeroDataById(id);
}

HeroRecordList HeroRebornManager::getAllCanChooseUnPackData() {
    HeroRecordList out = Global::use<RideManager>().getAllCanUnPackRideBaseData();
    HeroRecordList heroes = Global::use<NewBarManager>().GetAllCanUnPackHeros();
    out.insert(out.end(), heroes.begin(), heroes.end());
    return out;
}

// The argument is the record on the opposite side of the transfer, and it decides the kind
// offered. With none, mounts and then heroes are listed; with a mount, just mounts, compared
// against it by the mount manager; with a hero, just heroes, with its own id excluded. This keeps
// both sides of a transfer to one kind.
HeroRecordList HeroRebornManager::getAllCanChooseTransferData(const World::BaseDataPtr& choosedata) {
    auto rides = [](const World::BaseDataPtr& compare) -> HeroRecordList {
        return Global::use<RideManager>().getAllCanTransferRideBaseData(compare);
    };
    auto heroes = [](std::optional<int64_t> except) -> HeroRecordList {
        std::vector<int64_t> exclude;
        if (except) {
            exclude.push_back(*except);
        }
        return Global::use<NewBarManager>().GetAllUnBattleHerosExpectOne(&exclude);
    };
    if (!choosedata) {
        HeroRecordList out = rides(nullptr);
        HeroRecordList rest = heroes(std::nullopt);
        out.insert(out.end(), rest.begin(), rest.end());
        return out;
    }
    if (isRideRecord(*choosedata)) {
        return rides(choosedata);
    }
    return heroes(roleAttr(*choosedata, A::ATTR_ID));
}

HeroRecordList HeroRebornManager::getAllCanChooseDirectTransferData(int32_t creaturetype) {
    if (creaturetype == CreatureDefine::HEROTYPE_RIDE) {
        return Global::use<RideManager>().getAllCanDirectTransferRideBaseData();
    }
    return Global::use<NewBarManager>().GetAllCanDirectTransferData();
}

// Collects the prototypes that protoId may be turned into: rows of the same herotype with star 6,
// a positive special_weight and fromtype 0. For a hero 101 of herotype 1, a matching row 102 of
// herotype 1 is taken, while the same row with star 5 is passed over. The hero's own row supplies
// just its kind and need not meet the other tests. An unknown protoId gives an empty list.
std::vector<int32_t> HeroRebornManager::getAllCanChooseDirectTransferProtoData(int32_t protoId) {
    std::vector<int32_t> ids;
    const auto& table = Proto::servant_hero_proto::Instance();
    const auto* own = Proto::findRow<Proto::servant_hero_proto>(protoId, "the hero has no transfer targets");
    if (!own) {
        return ids;
    }
    const int32_t kind = own->herotype;
    table.ListItem([&](const Proto::servant_hero_protoItem& r) {
        if (r.herotype != kind || r.star != 6 || r.special_weight <= 0 || r.fromtype != 0) {
            return;
        }
        // A row whose id yields no number is skipped without ending the walk, and the comparison
        // keeps the hero from being offered as its own target.
        const std::optional<int32_t> id = decimalRowId<Proto::servant_hero_proto>(r.id);
        if (id && *id != protoId) {
            ids.push_back(*id);
        }
    });
    return ids;
}

// A level 1 record with neither flag counts as ungrown; level 2, or level 1 with either flag at 1,
// is kept. The unpack preview asks this same test, so a change here moves the preview and the
// reward together.
bool HeroRebornManager::unpackKeepsRecord(const World::BaseData& r) {
    return roleAttr(r, A::ATTR_LEVEL) > 1 || roleAttr(r, A::ATTR_WEAK) == 1 || roleAttr(r, A::ATTR_SUPER_WEAK) == 1;
}

// A kept level 30 hero with a heroCount of 2 gives two records, level 30 with count 1 and level 1
// with count 2. An ungrown hero with the same heroCount gives a single level 1 record with count
// 3, since the hero itself joins the copies.
HeroRecordList HeroRebornManager::unpackRewardHeroes(const World::BaseDataPtr& unpacked, int32_t heroCount) {
    HeroRecordList out;
    if (!unpacked) {
        return out;
    }
    const World::BaseData& r = *unpacked;
    const std::string proto = r.getValueString(A::ATTR_PROTOID).value_or(std::string("0"));
    const int32_t grade = getUnpackLimitLevel(proto);
    const int64_t id = roleAttr(r, A::ATTR_ID);
    const auto icon = static_cast<int32_t>(roleAttr(r, A::ATTR_ICON));
    const auto frame = static_cast<int32_t>(roleAttr(r, A::ATTR_ICON_FRAME));
    const auto level = static_cast<int32_t>(roleAttr(r, A::ATTR_LEVEL));
    // The records made here share the unpacked hero's id, prototype and icon, so the id can't tell
    // the kept one from the fresh copies; level and count do. The count is added as an attribute
    // because the constructor takes none.
    auto make = [&](int32_t lv, int32_t count) {
        auto d = std::make_shared<World::BaseData>(id, proto, icon, frame, lv, grade, 0, 0);
        d->init(A::ATTR_COUNT, World::AttrValue(count));
        return d;
    };
    if (unpackKeepsRecord(r)) {
        out.push_back(make(level, 1));
        if (heroCount != 0) {
            out.push_back(make(1, heroCount));
        }
    } else {
        // Wrapped explicitly: the count is the server's and may sit at the top of the range.
        out.push_back(make(1, static_cast<int32_t>(static_cast<uint32_t>(heroCount) + 1u)));
    }
    return out;
}

// Sets both clocks without a signal, so windows that are already open are not told.
void HeroRebornManager::recv_hero_reborn_init_s2c(const qz_net::hero_reborn_init_s2c& msg) {
    m_data.SyncUnpackCDTime(msg.unpack_cd);
    m_data.SyncTransferCDTime(msg.transfer_cd);
}

void HeroRebornManager::recv_hero_reborn_reinit_s2c(const qz_net::hero_reborn_reinit_s2c& msg) {
    m_data.SyncUnpackCDTime(msg.unpack_cd);
    m_data.SyncTransferCDTime(msg.transfer_cd);
}

// The choice and its record are read first, before a listener can act on the window they come
// from. With no choice the reward window still opens, but without hero records, and the cooldown
// is stored without a signal.
void HeroRebornManager::recv_hero_unpack_success_s2c(const qz_net::hero_unpack_success_s2c& msg) {
    const std::optional<int64_t> chosen = unpackChosenId();
    const World::BaseDataPtr unpacked = chosen ? getHeroOrRideBaseDataById(*chosen) : nullptr;
    const HeroRecordList heroes = unpackRewardHeroes(unpacked, msg.hero_count);
    std::vector<qz_net::rw> items;
    for (const qz_net::rw& item : msg.items) {
        // Entries with a count of 0 or less are left out of the reward window.
        if (item.count >= 1) {
            items.push_back(item);
        }
    }
    openRewardWnd(RewardKind::FROM_COMMON, items, {.heroes = heroes});
    m_data.SyncUnpackCDTime(msg.unpack_cd);
    if (chosen) {
        OnUnpackResult.emit();
        OnUnpackCooldown.emit();
    }
}

// The reply names a kind and no time, so the matching clock is set to 0 here. The two cooldowns
// are independent, and a type that is neither of these changes nothing.
void HeroRebornManager::recv_hero_reborn_clearcd_success_s2c(const qz_net::hero_reborn_clearcd_success_s2c& msg) {
    if (msg.type == CD_UNPACK) {
        m_data.SyncUnpackCDTime(0);
        OnUnpackCooldown.emit();
    } else if (msg.type == CD_TRANSFER) {
        m_data.SyncTransferCDTime(0);
        OnTransferCooldown.emit();
    }
}

// OnTransferCooldown is not emitted here, because the transfer window refreshes its cooldown
// itself once it has shown the result.
void HeroRebornManager::recv_hero_transfer_success_s2c(const qz_net::hero_transfer_success_s2c& msg) {
    m_data.SyncTransferCDTime(msg.transfer_cd);
    OnTransferDone.emit();
}

// A direct transfer touches neither cooldown clock; success is told by a tip, and the card window
// closes.
void HeroRebornManager::recv_hero_transfer_hero_success_s2c(const qz_net::hero_transfer_hero_success_s2c&) {
    Global::use<FlyWordManager>().showSystemTipsWithLanguageKey("HERO_TRANSFER_HERO_SUCCESS_TIP");
    Global::use<PopWindowManager>().hide(WndNameDefine::ITEM_TRANSFER_CARD_WND, {});
}

void HeroRebornManager::recv_hero_transfer_horse_success_s2c(const qz_net::hero_transfer_horse_success_s2c&) {
    Global::use<FlyWordManager>().showSystemTipsWithLanguageKey("HERO_TRANSFER_HORSE_SUCCESS_TIP");
    Global::use<PopWindowManager>().hide(WndNameDefine::ITEM_TRANSFER_CARD_WND, {});
}

} // namespace kt
