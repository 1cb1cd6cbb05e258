/*
 * Applies the server's technology messages to a store of records keyed by id and announces
 * progress to the client. TechPacket subscribes the manager's recv_ methods; each passes its
 * message to TechData or turns it into an event, a guide step or a tip. Init and reinit replace
 * the whole store, while add, update and delete touch one record. The start and success handlers
 * change no record, so a new level has to arrive through the other messages.
 */
#include "features/tech/TechManager.h"

#include "core/EventCenterManager.h"
#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/ConstructQueueDefine.h"
#include "features/guide/GuideManager.h"
#include "features/tech/TechServices.h"
#include "net/NetMsgDispatch.h"
#include "net/NetWorkManager.h"
#include "net/SendRequest.h"
#include "protocol/technology.h"
#include "tables/RowLookup.h"
#include "tables/talent_tech.h"
#include "ui/fly/ErrorTips.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/utils/UIUtils.h"

namespace kt {

using EventCenterType = EventCenterDefine::EventCenterType;

namespace {

// Listeners get the id alone and must look the record up themselves, allowing for none being
// stored.
void dispatchTech(EventCenterType type, int32_t id) {
    Global::use<EventCenterManager>().disPatch(type, Args{id});
}

// Does nothing when there is no guide manager.
void nextGuideStep() {
    if (Global::get<GuideManager>()) {
        Global::get<GuideManager>()->execuitNextGuide();
    }
}

} // namespace

// Data.

void TechData::_initData(const std::vector<qz_net::tech>& list) {
    // The list is complete, not a difference: an id missing from it disappears, and an empty list
    // empties the store.
    m_techdatas.clear();
    for (const auto& rec : list) {
        if (m_techdatas.contains(rec.id)) {
            // A repeated id in one list: the later record wins, in the first one's place.
            LoggerHelper::WarningF("technology: id {} sent twice in one list", rec.id);
            (*m_techdatas.find(rec.id))->updateData(rec);
            continue;
        }
        m_techdatas.put(rec.id, std::make_shared<TechVo>(rec));
    }
}

void TechData::initData(const qz_net::tech_init_s2c& msg) {
    _initData(msg.list);
}

void TechData::reinitData(const qz_net::tech_reinit_s2c& msg) {
    _initData(msg.list);
}

// A known id is refreshed in place, so holders of its pointer see the new values; only an unknown
// id creates a record.
void TechData::addTechData(const qz_net::tech& rec) {
    if (!updateTechData(rec)) {
        m_techdatas.put(rec.id, std::make_shared<TechVo>(rec));
    }
}

// Never creates a record. The false result lets the add path insert one and the update message be
// dropped with a warning.
bool TechData::updateTechData(const qz_net::tech& rec) {
    TechVoPtr* stored = m_techdatas.find(rec.id);
    if (!stored) {
        return false;
    }
    (*stored)->updateData(rec);
    return true;
}

// Drops the store's reference only; a TechVoPtr held elsewhere keeps its object alive.
void TechData::deleteTechData(int32_t id) {
    m_techdatas.erase(id);
}

TechVoPtr TechData::getTechDataByTechId(int32_t id) const {
    const TechVoPtr* stored = m_techdatas.find(id);
    return stored ? *stored : nullptr;
}

// The type is read from the tech_proto row, so each call walks the whole store. With ids 3, 5 and
// 8 whose rows have types 1, 2 and 1, asking for type 1 returns the records of 3 and 8.
std::vector<TechVoPtr> TechData::getTechDataByType(int32_t type) const {
    std::vector<TechVoPtr> out;
    m_techdatas.forEach([&](const int32_t& id, const TechVoPtr& vo) {
        const auto* row = Proto::findRow<Proto::tech_proto>(id, "the technology is left out of its type's list");
        if (!row) {
            // Leaves only this call of the lambda; the walk goes on with the next record.
            return;
        }
        if (row->type == type) {
            out.push_back(vo);
        }
    });
    return out;
}

// Packet.

TechPacket::TechPacket(TechManager* mgr) : ManagerPacket(mgr) {
    // Runs while TechManager is still being constructed; its m_data is declared before m_packet,
    // so the store exists before any handler is subscribed.
    auto d = QZNetLib::NetMsgDispatch::Instance();
    onErrorTips<qz_net::tech_error_s2c>(m_mgr, m_subs);
    m_subs += d->on(m_mgr, &M::recv_tech_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_tech_reinit_s2c);
    m_subs += d->on(m_mgr, &M::recv_tech_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_tech_add_s2c);
    m_subs += d->on(m_mgr, &M::recv_tech_upgrade_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_tech_delete_s2c);
    m_subs += d->on(m_mgr, &M::recv_tech_start_upgrade_s2c);
}

void TechPacket::send_tech_upgrade_c2s(int32_t id, uint8_t is_immediately) {
    sendRequest(qz_net::tech_upgrade_c2s(id, is_immediately));
}

// Manager.

TechManager::TechManager() : m_packet(this) {
    registerTechWindows();
}

bool TechManager::getIsCanUpGrade() const {
    // Falls back to false while the hook is not installed. Only the queue is asked about, not
    // costs or prerequisites.
    return TechHooks::callOr("research queues", &TechServices::getIsHaveFreeQueueByType, false,
                             static_cast<int32_t>(ConstructQueueDefine::ConstructType::SCENE));
}

void TechManager::recv_tech_init_s2c(const qz_net::tech_init_s2c& msg) {
    m_data.initData(msg);
}

void TechManager::recv_tech_reinit_s2c(const qz_net::tech_reinit_s2c& msg) {
    m_data.reinitData(msg);
}

void TechManager::recv_tech_update_s2c(const qz_net::tech_update_s2c& msg) {
    if (!m_data.updateTechData(msg.data)) {
        LoggerHelper::WarningF("technology: update of {} without a record ignored", msg.data.id);
    }
}

void TechManager::recv_tech_add_s2c(const qz_net::tech_add_s2c& msg) {
    m_data.addTechData(msg.data);
}

void TechManager::recv_tech_upgrade_success_s2c(const qz_net::tech_upgrade_success_s2c& msg) {
    // A research without this flag does not move the guide here; the start handler moves it when
    // the research begins.
    if (msg.is_immediately == 1) {
        nextGuideStep();
    }
    // Sent before the record is looked up, so listeners hear of the finish even when the missing
    // record suppresses the tip.
    dispatchTech(EventCenterType::TECH_FINISH_GRADE, msg.id);
    TechVoPtr vo = m_data.getTechDataByTechId(msg.id);
    if (!vo) {
        return;
    }
    // The level printed is the one stored now: the server sends the new level first.
    std::string name;
    // Without a table row the name stays empty and the tip still appears. For a stored level of 4
    // the text arguments are "4", then the name.
    if (const auto* row = Proto::findRow<Proto::tech_proto>(msg.id, "the level-up tip shows no name")) {
        name = UIUtils::lanStr(row->namekey.str());
    }
    Global::use<FlyWordManager>().showSystemTips(
        UIUtils::lanStr("TECH_LEVELUP_SUCCESS_TIP_STR", {std::to_string(vo->p_level), name}));
}

void TechManager::recv_tech_delete_s2c(const qz_net::tech_delete_s2c& msg) {
    m_data.deleteTechData(msg.id);
}

void TechManager::recv_tech_start_upgrade_s2c(const qz_net::tech_start_upgrade_s2c& msg) {
    // The event goes out before the guide moves on, the reverse of the order in the success
    // handler.
    dispatchTech(EventCenterType::TECH_START_GRADE, msg.id);
    nextGuideStep();
}

} // namespace kt
