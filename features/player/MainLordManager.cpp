/*
 * Keeps the lord's attributes in a bag shared with its owner and turns the level-up message into a
 * window, the unlock check and reports. Listeners are recorded here as well as in the bag, which
 * is what lets initBaseData carry them over to another one. The level-up path takes its numbers
 * from the message and does not read the store.
 */
#include "features/player/MainLordManager.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/WndNameDefine.h"
#include "features/player/FunctionOpenManager.h"
#include "features/player/PlayerServices.h"
#include "net/NetMsgDispatch.h"
#include "platform/AnalyticsEvents.h"
#include "platform/PlatformBaseManager.h"
#include "protocol/role_entry.h"
#include "ui/windows/PopWindowManager.h"

#include <algorithm>

namespace kt {
namespace {

using A = AttrKeyDefine;

// The value of the last attribute with that key, as an int; 0 when there is none or it does not
// convert.
int32_t lastInt(int32_t key, const std::vector<qz_net::kvobject>& kvs) {
    // Walks from the back so that the latest entry wins: with level 5 followed by level 6 the
    // result is 6.
    for (auto it = kvs.rbegin(); it != kvs.rend(); ++it) {
        if (static_cast<int32_t>(it->key) == key) {
            try {
                return World::AttrValue::fromKv(it->value).toInt32();
            } catch (const World::ConvertError& e) {
                LoggerHelper::ErrorF("role_levelup_s2c: attribute {} does not read as a number: {}", key, e.what());
                return 0;
            }
        }
    }
    return 0;
}

int32_t firstInt(int32_t key, const std::vector<qz_net::kvobject>& kvs) {
    try {
        return World::BaseData::getValueByKeyFromKVObject(key, kvs).toInt32();
    } catch (const World::ConvertError& e) {
        LoggerHelper::ErrorF("role_levelup_s2c: attribute {} does not read as a number: {}", key, e.what());
        return 0;
    }
}

} // namespace

// Starts with an empty bag, so getters and registrations work before the lord's own bag is handed
// over.
MainLordManager::MainLordManager() : mainLordData(std::make_shared<World::BaseData>()) {
    m_subs += QZNetLib::NetMsgDispatch::Instance()->on(this, &MainLordManager::recv_role_levelup_s2c);
}

void MainLordManager::initBaseData(World::BaseDataPtr bag) {
    if (!bag) {
        LoggerHelper::Error("lord store: no bag was handed over; the store stays as it was");
        return;
    }
    // The same bag again needs no move, and onLordDataReplaced stays silent.
    if (bag == mainLordData) {
        return;
    }
    // Must run while mainLordData is still the old bag. A listener registered twice has two
    // entries here and is moved twice.
    for (const auto& [key, listener] : m_registrations) {
        mainLordData->removeUpdateListener(key, listener);
        bag->addUpdateListener(key, listener);
    }
    mainLordData = std::move(bag);
    // Raised last, so a handler that reads the store already gets the new bag's values.
    onLordDataReplaced.emit();
}

MainLordManager::AttrValue MainLordManager::getAttrValue(int32_t id) const {
    return mainLordData->get(id);
}

int32_t MainLordManager::getAttrValueInt32(int32_t id) const {
    return mainLordData->getValueInt32(id);
}

int64_t MainLordManager::getAttrValueInt64(int32_t id) const {
    return mainLordData->getValueInt64(id);
}

void MainLordManager::registerPropertyFunc(int32_t id, AttrListener listener) {
    // The record takes its copy before the listener is moved into the bag; the other way round it
    // would store a moved-from listener.
    m_registrations.emplace_back(id, listener);
    mainLordData->addUpdateListener(id, std::move(listener));
}

void MainLordManager::unregisterPropertyFunc(int32_t id, const AttrListener& listener) {
    // Erases a single matching entry, so a listener registered twice keeps one record, in step
    // with the bag, where it needs two removals.
    auto it = std::find_if(m_registrations.begin(), m_registrations.end(),
                           [&](const auto& r) { return r.first == id && r.second == listener; });
    if (it != m_registrations.end()) {
        m_registrations.erase(it);
    }
    mainLordData->removeUpdateListener(id, listener);
}

void MainLordManager::recv_role_levelup_s2c(const qz_net::role_levelup_s2c& msg) {
    // b_attrs supplies the level before the change and a_attrs the level and stamina after it.
    const int32_t oldLevel = firstInt(A::ATTR_LEVEL, msg.b_attrs);
    const int32_t newLevel = lastInt(A::ATTR_LEVEL, msg.a_attrs);
    const int32_t stamina = lastInt(A::ATTR_SELF_PHYSICAL, msg.a_attrs);

    if (!PlayerHooks::call("battle scene", &PlayerServices::isInbattleScene)) {
        // The window gets the number of levels gained, not the level: going from 7 to 9 passes 2.
        // In battle it is skipped, not postponed.
        Global::use<PopWindowManager>().open(WndNameDefine::ROLE_LEVEL_UP_WND, {newLevel - oldLevel, stamina});
    }
    // Runs in battle too, since CheckNewfunc postpones its own windows until the scene changes.
    Global::use<FunctionOpenManager>().CheckNewfunc(oldLevel, newLevel);
    PlayerHooks::call("leaderboard", &PlayerServices::updateLeaderboards, newLevel);
    // The attribution event, the tutorial and level marks of the activity (a failing bridge call
    // is dropped there) and the analytics level event.
    reportLordLevelUp(newLevel);
    // There may be no platform object; the level event is then left out.
    if (auto* publisher = PlatformBaseManager::Instance().PF()) {
        publisher->levelup(newLevel);
    }
}

} // namespace kt
