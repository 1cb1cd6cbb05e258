/*
 * Holds the drug countdowns and turns them into answers and drug lines for the windows. A request
 * first stores what its result display will need (the fly start position or the seconds cut), then
 * goes out through the packet. The server's update reply comes back to the manager, which shows
 * the result, replaces the countdowns, and then refreshes the open windows, the building's marker
 * and the guide, in that order.
 */
#include "features/city/alchemy/AlchemyManager.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "defs/AlchemyDefine.h"
#include "defs/BuildingDefine.h"
#include "features/city/BuildingManager.h"
#include "features/city/BuildingUtil.h"
#include "features/city/CityServices.h"
#include "features/city/alchemy/AlchemyWnds.h"
#include "features/guide/GuideManager.h"
#include "net/NetMsgDispatch.h"
#include "net/NetWorkManager.h"
#include "net/SendRequest.h"
#include "protocol/building.h"
#include "ui/fly/ErrorTips.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/utils/UIUtils.h"

#include <algorithm>

namespace kt {

// ---------------------------------------------------------------- data

void AlchemyData::init(const std::vector<qz_net::alchemy_output>& list) {
    // The records give seconds left as of this moment, so the time stamp and the list must be
    // replaced together. Even an empty list counts as received.
    m_lastSyncTime = TimeUtils::GetTime();
    m_alchemyList = list;
}

const qz_net::alchemy_output* AlchemyData::find(int32_t effectid) const {
    if (!m_alchemyList) {
        return nullptr;
    }
    for (const auto& o : *m_alchemyList) {
        if (o.effect == effectid) {
            return &o;
        }
    }
    return nullptr;
}

int32_t AlchemyData::getAlchemyLeftTime(int32_t effectid) const {
    const auto* o = find(effectid);
    if (!o) {
        return 0;
    }
    // Nothing is decremented in the record: the time left is worked out on each call from the sync
    // time and the seconds sent.
    return TimeUtils::getLeftTime(m_lastSyncTime, o->left_sec);
}

bool AlchemyData::canGainDrug(int32_t effectid) const {
    // The record has to be checked as well, because getAlchemyLeftTime also returns 0 for a drug
    // without one, which would make it look ready.
    return find(effectid) != nullptr && getAlchemyLeftTime(effectid) < 1;
}

std::vector<AlchemyDrugCellVoPtr> AlchemyData::getAlchemyDataList(const BaseBuildingVoPtr& building) const {
    std::vector<AlchemyDrugCellVoPtr> out;
    if (!building) {
        LoggerHelper::Error("alchemy: drug lines asked without the building's record");
        return out;
    }
    const size_t held = m_alchemyList ? m_alchemyList->size() : 0;
    for (size_t j = 0; j < AlchemyDefine::DRUG_EFFECT_IDS.size(); ++j) {
        const int32_t e = AlchemyDefine::DRUG_EFFECT_IDS[j];
        auto vo = std::make_shared<AlchemyDrugCellVo>();
        vo->p_effectid = e;
        vo->p_buildingVo = building;
        vo->p_unlockLevel = BuildingUtil::getBuildingEffectOpenLevel(building->p_buildtype, e);
        vo->p_isLock = building->p_buildlevel < vo->p_unlockLevel;
        // A locked drug is read at the level that opens it, so its line can still show the item.
        // With the building at level 3 and the drug opening at 5, level 5 is read; with the
        // building at 7, level 7 is.
        const int32_t level = vo->p_isLock ? vo->p_unlockLevel : building->p_buildlevel;
        const auto entry = BuildingUtil::getBuildingEffectList(building->p_buildtype, e, level);
        if (entry && entry->size() >= 2) {
            vo->p_itemid = (*entry)[1];
        } else {
            // The entry names the drug's item second; without it the line shows no item.
            LoggerHelper::ErrorF("building_effect_proto: no drug item for effect {} of building type {} at level {}", e,
                                 building->p_buildtype, level);
        }
        // Only as many lines look for a countdown as records are held.
        if (j < held) {
            if (const auto* o = find(e)) {
                // The record is copied, so the line stays valid when a later message replaces the
                // list.
                vo->p_alchemyOuput = *o;
            }
        }
        out.push_back(std::move(vo));
    }
    return out;
}

// ---------------------------------------------------------------- packet

AlchemyPacket::AlchemyPacket(AlchemyManager* mgr) : ManagerPacket(mgr) {
    auto d = QZNetLib::NetMsgDispatch::Instance();
    onErrorTips<qz_net::building_alchemy_error_s2c>(m_mgr, m_subs);
    m_subs += d->on(m_mgr, &M::recv_building_alchemy_collect_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_building_alchemy_collect_reinit_s2c);
    m_subs += d->on(m_mgr, &M::recv_building_alchemy_collect_update_s2c);
}

void AlchemyPacket::send_building_alchemy_collect_c2s(int32_t effect) {
    sendRequest(qz_net::building_alchemy_collect_c2s(effect));
}

void AlchemyPacket::send_building_alchemy_speedup_c2s(int32_t effect, int32_t id, int32_t count) {
    // A request uses at least one item.
    sendRequest(qz_net::building_alchemy_speedup_c2s(effect, id, std::max(count, 1)));
}

// ---------------------------------------------------------------- manager

AlchemyManager::AlchemyManager() : m_packet(this) {
    registerAlchemyWindows();
}

bool AlchemyManager::checkCanGainAnyDurgs() const {
    // Reads the first two ids by fixed index, so the id list must keep at least two entries.
    return canGainDrug(AlchemyDefine::DRUG_EFFECT_IDS[0]) || canGainDrug(AlchemyDefine::DRUG_EFFECT_IDS[1]);
}

void AlchemyManager::gain(int32_t effect, engine::Vector3 startPos) {
    // Stored before sending because the reply handler starts the fly animation here. There is one
    // slot, so a second collect before the reply overwrites the first position.
    m_flyEffectStartPos = startPos;
    m_packet.send_building_alchemy_collect_c2s(effect);
}

void AlchemyManager::alchemySpeedupC2s(int32_t id, int32_t count, int32_t effectid, int32_t reduceTime) {
    // Kept in seconds for the tip shown when the reply arrives.
    m_reduceTime = reduceTime;
    m_packet.send_building_alchemy_speedup_c2s(effectid, id, count);
}

void AlchemyManager::recv_building_alchemy_collect_init_s2c(const qz_net::building_alchemy_collect_init_s2c& msg) {
    m_data.init(msg.output_list);
}

void AlchemyManager::recv_building_alchemy_collect_reinit_s2c(const qz_net::building_alchemy_collect_reinit_s2c& msg) {
    m_data.init(msg.output_list);
}

void AlchemyManager::recv_building_alchemy_collect_update_s2c(const qz_net::building_alchemy_collect_update_s2c& msg) {
    // Collecting and speeding up share this reply: items present means goods were collected, none
    // is treated as a speed-up.
    if (!msg.items.empty()) {
        std::vector<ItemFlyVo> fly;
        for (const auto& r : msg.items) {
            fly.emplace_back(r.protoid, m_flyEffectStartPos, nullptr);
        }
        Global::use<FlyWordManager>().FlyitemSp(fly);
    } else {
        Global::use<FlyWordManager>().showSystemTips(
            UIUtils::lanStr("BUILDING_ALCHEMY_USE_SPEED_UP_TIPS", {std::to_string(m_reduceTime / 60)}));
    }
    // Must come before the refreshes below, since the windows and the marker's check read these
    // countdowns.
    m_data.init(msg.output_list);
    if (m_alchemydrugwnd) {
        m_alchemydrugwnd->UpdateUI();
    }
    if (m_alchemywnd) {
        m_alchemywnd->UpdateUI();
    }
    Global::use<BuildingManager>().updateBuildingTipVisibleByBuildingType(
        static_cast<int32_t>(BuildingDefine::BuildingType::LIANJINSHI), 0);
    Global::use<GuideManager>().execuitNextGuide();
}

void installAlchemyServices() {
    // The manager is fetched when the hook is called, not when it is installed.
    CityHooks::get().checkCanGainAnyDurgs = [] { return Global::use<AlchemyManager>().checkCanGainAnyDurgs(); };
}

} // namespace kt
