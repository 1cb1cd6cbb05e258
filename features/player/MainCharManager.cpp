/*
 * Feeds the player's attribute messages into one bag and answers reads from it. The role record is
 * stored through init, later changes through update, which is the path that reaches listeners. The
 * two stamina questions also need table rows, and the cap needs the lord's level from
 * MainLordManager.
 */
#include "features/player/MainCharManager.h"

#include "core/Global.h"
#include "core/PlayerIds.h"
#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/BuildingDefine.h"
#include "defs/CommonValueDefine.h"
#include "features/player/MainLordManager.h"
#include "features/player/PlayerServices.h"
#include "net/NetMsgDispatch.h"
#include "protocol/heartbeat_world_init.h"
#include "protocol/player_state.h"
#include "protocol/records.h"
#include "tables/ConstantTables.h"
#include "tables/FixedRows.h"
#include "tables/RowLookup.h"
#include "tables/lord_level.h"
#include "tables/shared_constant.h"

namespace kt {

using A = AttrKeyDefine;

// The bag exists before the handlers are connected, so neither a message nor a getter meets a null
// pointer.
MainCharManager::MainCharManager() : mainCharData(std::make_shared<World::BaseData>()) {
    auto dispatch = QZNetLib::NetMsgDispatch::Instance();
    m_subs += dispatch->on(this, &MainCharManager::recv_init_role_info_s2c);
    m_subs += dispatch->on(this, &MainCharManager::recv_object_update_s2c);
}

void MainCharManager::recv_init_role_info_s2c(const qz_net::init_role_info_s2c& msg) {
    initBaseData(msg.role_attr);
}

void MainCharManager::recv_object_update_s2c(const qz_net::object_update_s2c& msg) {
    UpdateBaseData(msg.attrs);
}

void MainCharManager::initBaseData(const qz_net::o& record) {
    // The role id is a field of the record, not taken from its attribute list. It goes in first,
    // so an ATTR_ID entry in the list would replace it.
    mainCharData->init(A::ATTR_ID, AttrValue(record.objectid));
    for (const qz_net::kvobject& kv : record.attrs) {
        mainCharData->init(static_cast<int32_t>(kv.key), AttrValue::fromKv(kv.value));
    }
}

void MainCharManager::UpdateBaseData(const std::vector<qz_net::kvobject>& attrs) {
    for (const qz_net::kvobject& kv : attrs) {
        const auto key = static_cast<int32_t>(kv.key);
        // The bag calls each listener inside its own guard: one that throws is logged and the
        // attributes after it are still applied.
        mainCharData->update(key, AttrValue::fromKv(kv.value));
        // Runs after the update, so a tip that reads stamina from the bag sees the new value.
        if (key == A::ATTR_SELF_PHYSICAL) {
            PlayerHooks::call("city building tips", &PlayerServices::updateBuildingTipVisibleByBuildingType,
                              static_cast<int32_t>(BuildingDefine::BuildingType::MAOXIAN), 0);
        }
    }
}

MainCharManager::AttrValue MainCharManager::getAttrValue(int32_t id) const {
    return mainCharData->get(id);
}

int32_t MainCharManager::getAttrValueInt32(int32_t id) const {
    return mainCharData->getValueInt32(id);
}

int64_t MainCharManager::getAttrValueInt64(int32_t id) const {
    return mainCharData->getValueInt64(id);
}

void MainCharManager::registerPropertyFunc(int32_t id, AttrListener listener) {
    mainCharData->addUpdateListener(id, std::move(listener));
}

void MainCharManager::unregisterPropertyFunc(int32_t id, const AttrListener& listener) {
    mainCharData->removeUpdateListener(id, listener);
}

// Asks PlayerIds and not the ATTR_ID stored in the bag, so the answer does not depend on
// initBaseData having run.
bool MainCharManager::getIsSelf(int64_t roleId) const {
    return PlayerIds::isSelf(RoleId(roleId));
}

int32_t MainCharManager::getMaxPhyValue() const {
    // The level is read from the lord's store, not from this bag.
    const int32_t level = Global::use<MainLordManager>().getAttrValueInt32(A::ATTR_LEVEL);
    const auto* row = Proto::findRow<Proto::level_proto>(static_cast<int64_t>(level), "the stamina cap reads 0");
    if (!row) {
        return 0;
    }
    return row->max_phy;
}

bool MainCharManager::getIsOverPhyTip() const {
    const auto threshold =
        Proto::CommonData::find(Proto::fixed_rows::COMMON_PHY_OVER_TIP_VALUE, "the stamina tip stays off");
    if (!threshold) {
        return false;
    }
    // Reaching the threshold counts: with a threshold of 100, stamina 100 gives true and 99 gives
    // false.
    return getAttrValueInt64(A::ATTR_SELF_PHYSICAL) >= *threshold;
}

} // namespace kt
