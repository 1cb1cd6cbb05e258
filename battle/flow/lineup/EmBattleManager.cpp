/*
 * Keeps a local copy of the line-up in step with the server and tells the line-up window what
 * changed while it is open. A request goes out through m_packet after an entry for it joins one of
 * three wait lists: positions, defence skills, or the remaining skill requests. equipSkill,
 * unequipSkill and drags write m_data at once and note the old value in their entry; the other
 * requests note nothing. Replies arrive in the recv_ handlers, where settle takes the matching
 * entry off its list and, after a refusal, rolls the noted values back.
 */
#include "battle/flow/lineup/EmBattleManager.h"

#include "battle/flow/lineup/EmBattleWnd.h"
#include "battle/flow/lineup/LineupServices.h"
#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/MainUIDefine.h"
#include "defs/RoleDefine.h"
#include "defs/WndNameDefine.h"
#include "net/NetWorkManager.h"
#include "net/SendRequest.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/WindowRegistration.h"

#include <algorithm>

namespace kt {

// Requests.

EmBattlePacket::EmBattlePacket(EmBattleManager* mgr) : ManagerPacket(mgr) {
    // The subscriptions are made once, here. With no network manager at this moment the
    // constructor returns before the dereference below, and the handlers stay unsubscribed for the
    // life of this packet.
    if (!Global::get<NetWorkManager>()) {
        LoggerHelper::Warning("line-up: no network manager; the line-up messages are not handled");
        return;
    }
    auto& net = *Global::get<NetWorkManager>();
    // The handlers are methods of the manager, not of the packet, and the connections are gathered
    // in m_subs. A new message needs its line here as well as its recv_ method, or it does not
    // reach the manager.
    m_subs += net.on(mgr, &M::recv_skill_battle_init_s2c);
    m_subs += net.on(mgr, &M::recv_skill_battle_update_s2c);
    m_subs += net.on(mgr, &M::recv_skill_error_s2c);
    m_subs += net.on(mgr, &M::recv_skill_update_battle_skillids_success_s2c);
    m_subs += net.on(mgr, &M::recv_field_init_s2c);
    m_subs += net.on(mgr, &M::recv_field_update_success_s2c);
    m_subs += net.on(mgr, &M::recv_field_error_s2c);
    m_subs += net.on(mgr, &M::recv_field_on_success_s2c);
    m_subs += net.on(mgr, &M::recv_field_off_success_s2c);
    m_subs += net.on(mgr, &M::recv_skill_arena_init_s2c);
    m_subs += net.on(mgr, &M::recv_skill_arena_update_success_s2c);
    m_subs += net.on(mgr, &M::recv_skill_arena_update_s2c);
    m_subs += net.on(mgr, &M::recv_defense_skill_error_s2c);
    m_subs += net.on(mgr, &M::recv_defense_skill_init_s2c);
    m_subs += net.on(mgr, &M::recv_defense_skill_update_s2c);
    m_subs += net.on(mgr, &M::recv_defense_skill_update_success_s2c);
}

void EmBattlePacket::send_field_update_c2s(const qz_net::field& f) {
    sendRequest(qz_net::field_update_c2s(f), false);
}

void EmBattlePacket::send_field_on_c2s(const qz_net::field& f) {
    sendRequest(qz_net::field_on_c2s(f), true);
}

void EmBattlePacket::send_field_off_c2s(int64_t heroId) {
    sendRequest(qz_net::field_off_c2s(heroId), true);
}

void EmBattlePacket::send_skill_update_battle_skillids_c2s(const qz_net::slot_skill& s) {
    sendRequest(qz_net::skill_update_battle_skillids_c2s(s), false);
}

void EmBattlePacket::send_skill_slot_expand_c2s(int32_t slot) {
    // The message carries the slot as a uint8_t, so a number outside 0 to 255 is turned away
    // before the cast: 256 would otherwise wrap to 0 and name a different slot.
    if (slot < 0 || slot > 255) {
        LoggerHelper::ErrorF("line-up: slot {} cannot be asked for", slot);
        return;
    }
    sendRequest(qz_net::skill_slot_expand_c2s(static_cast<uint8_t>(slot)), true);
}

void EmBattlePacket::send_skill_arena_update_c2s(const qz_net::slot_skill& s) {
    sendRequest(qz_net::skill_arena_update_c2s(s), false);
}

void EmBattlePacket::send_defense_skill_update_c2s(int32_t type, const qz_net::slot_skill& s) {
    sendRequest(qz_net::defense_skill_update_c2s(static_cast<uint8_t>(type), s), false);
}

// The manager.

EmBattleManager::EmBattleManager() : m_packet(std::make_unique<EmBattlePacket>(this)) {
    // The packet was built in the initializer list, and m_packet is declared ahead of m_data and
    // the wait lists. Its constructor therefore gets a manager whose data does not exist yet, and
    // may subscribe the handlers but must not run one.
    registWnd();
}

EmBattleManager::~EmBattleManager() = default;

void EmBattleManager::registWnd() {
    if (!Global::get<PopWindowManager>()) {
        LoggerHelper::Warning("line-up: no window manager; the line-up window is not registered");
        return;
    }
    registerMemberHandlers(*Global::get<PopWindowManager>(), WND_NAME, this, &EmBattleManager::OpenEmBattleWnd,
                           &EmBattleManager::CloseEmBattleWnd);
}

BaseWnd* EmBattleManager::OpenEmBattleWnd(const std::vector<engine::GameObject*>& layouts, const Args& args) {
    // Without a window object the open fails with null, and m_wnd keeps the value it had.
    engine::GameObject* go = instantiateWindowLayout(layouts, WindowLayer::Wnd, WND_NAME);
    if (!go) {
        return nullptr;
    }
    auto* wnd = go->AddComponent<EmBattleWnd>();
    // The first argument picks the skill mode to open in; with no arguments it is MODE_EMBATTLE.
    const int32_t mode =
        args.empty() ? EmBattleData::MODE_EMBATTLE : argAt<int32_t>(args, 0, EmBattleData::MODE_EMBATTLE);
    engine::GameObject* title = layouts.size() > 1 ? layouts[1] : nullptr;
    // Stored before setData, so that anything setData sets off that asks the manager for its
    // window already finds this one.
    m_wnd = wnd;
    wnd->setData(title, &m_data, mode);
    return wnd;
}

void EmBattleManager::CloseEmBattleWnd(const Args&) {
    // The Ref may already be empty, for instance on a second close; then there is nothing to
    // destroy and only the reset below runs.
    if (EmBattleWnd* wnd = m_wnd.get()) {
        wnd->toDestory();
    }
    m_wnd = {};
}

// Positions.

void EmBattleManager::emBattleRole(int64_t heroId) {
    // Index 0 means that no position can take this hero, and nothing is sent. Otherwise only the
    // request goes out: m_data changes when recv_field_on_success_s2c brings the record.
    int32_t index = m_data.getRoleIndexCanEquip(heroId);
    if (index == 0) {
        return;
    }
    send_field_on_c2s(lineupField(index, heroId));
}

void EmBattleManager::send_field_off_c2s(int64_t heroId) {
    // An entry with an empty undo list still matters. A refusal is matched to the oldest entry, so
    // a request sent without one would let its refusal undo somebody else's change, such as an
    // earlier drag.
    m_fieldWait.push_back({qz_net::field_off_c2s::MSG_ID, {}});
    m_packet->send_field_off_c2s(heroId);
}

void EmBattleManager::unemBattleRole(int32_t index) {
    if (index != 0) {
        send_field_update_c2s(lineupField(index, 0));
    }
}

void EmBattleManager::send_field_update_c2s(const qz_net::field& f) {
    m_fieldWait.push_back({qz_net::field_update_c2s::MSG_ID, {}});
    m_packet->send_field_update_c2s(f);
}

void EmBattleManager::send_field_on_c2s(const qz_net::field& f) {
    m_fieldWait.push_back({qz_net::field_on_c2s::MSG_ID, {}});
    m_packet->send_field_on_c2s(f);
}

void EmBattleManager::updateRoleFieldMove(const std::vector<qz_net::field>& updateFields) {
    EmBattleWnd* wnd = m_wnd.get();
    // With the window closed the records are dropped whole: neither m_data nor the undo list is
    // touched.
    if (!wnd) {
        return;
    }
    // The drag's request went out just before: its undo belongs to the newest waiting update.
    Waiting* waiting = nullptr;
    // Searched from the back, because an older update may still be waiting in front. If none is
    // found, the positions are written all the same, but with no way back.
    for (auto it = m_fieldWait.rbegin(); it != m_fieldWait.rend(); ++it) {
        if (it->requestId == qz_net::field_update_c2s::MSG_ID) {
            waiting = &*it;
            break;
        }
    }
    for (const auto& f : updateFields) {
        // The old hero has to be read before setFieldHero overwrites it. When heroes 7 and 9 swap
        // positions 1 and 2, the entry gets two undos: position 1 from 7 to 9, and position 2 from
        // 9 to 7.
        int64_t before = m_data.getHeroIdByfieldId(f.index);
        if (m_data.setFieldHero(f.index, f.heroid) && waiting) {
            waiting->undo.push_back({0, f.index, before, f.heroid});
        }
    }
    wnd->updateRoleUI(updateFields);
    LineupHooks::call("tutorial", &LineupServices::nextGuide);
}

// Skills.

void EmBattleManager::equipSkill(int32_t skillId, int32_t type) {
    // Set before sendSkillChange, which passes m_selectSkillId on to the window.
    m_selectSkillId = skillId;
    if (m_data.getSlotBySkillID(skillId, type) != 0) {
        LoggerHelper::ErrorF(" Have equip skillID {}", skillId);
        return;
    }
    // Slot 0 means that this mode has no slot left to fill; the player gets a tip and no request
    // is sent.
    int32_t slot = m_data.getMinSlotCanEquip(type);
    if (slot == 0) {
        Global::use<FlyWordManager>().showSystemTipsWithLanguageKey("EMBATTLE_LANGUAGE_ALL_EQUIP");
        return;
    }
    sendSkillChange(lineupSlot(slot, skillId), type);
}

void EmBattleManager::unequipSkill(int32_t slot, int32_t skillId, int32_t type) {
    // The record sent for an emptied slot carries skill 0, so the window can learn which skill
    // left only through m_selectSkillId.
    m_selectSkillId = skillId;
    sendSkillChange(lineupSlot(slot, 0), type);
}

void EmBattleManager::sendSkillChange(const qz_net::slot_skill& r, int32_t type) {
    // MODE_EMBATTLE is the normal skill set; every other type is a defence set, with its own
    // message, wait list and error reply.
    const bool defence = type != EmBattleData::MODE_EMBATTLE;
    Waiting waiting{
        defence ? qz_net::defense_skill_update_c2s::MSG_ID : qz_net::skill_update_battle_skillids_c2s::MSG_ID, {}};
    // updateEmskill writes the slot and hands back what it held. With slot 2 going from skill 10
    // to 20, the undo reads before 10, written 20. If it hands back nothing, the request still
    // waits, with nothing to undo.
    if (auto before = m_data.updateEmskill(r, type)) {
        waiting.undo.push_back({type, r.slot, *before, r.skillid});
    }
    // Queued before the request goes out, so that its reply always finds it.
    (defence ? m_defenceWait : m_skillWait).push_back(std::move(waiting));
    updateWnd(r, m_selectSkillId);
    updateTipVisible(UpdateType::HADCANEMBATTLENORMALSKILL);
    if (defence) {
        m_packet->send_defense_skill_update_c2s(type, r);
    } else {
        m_packet->send_skill_update_battle_skillids_c2s(r);
    }
}

void EmBattleManager::send_skill_update_battle_skillids_c2s(const qz_net::slot_skill& s) {
    // Unlike sendSkillChange, this only sends: m_data is left alone, so the entry has nothing to
    // undo. The defence, slot and arena senders below work the same way.
    m_skillWait.push_back({qz_net::skill_update_battle_skillids_c2s::MSG_ID, {}});
    m_packet->send_skill_update_battle_skillids_c2s(s);
}

void EmBattleManager::send_defense_skill_update_c2s(int32_t type, const qz_net::slot_skill& s) {
    m_defenceWait.push_back({qz_net::defense_skill_update_c2s::MSG_ID, {}});
    m_packet->send_defense_skill_update_c2s(type, s);
}

void EmBattleManager::send_skill_slot_expand_c2s(int32_t slot) {
    m_skillWait.push_back({qz_net::skill_slot_expand_c2s::MSG_ID, {}});
    m_packet->send_skill_slot_expand_c2s(slot);
}

void EmBattleManager::send_skill_arena_update_c2s(const qz_net::slot_skill& s) {
    // Arena changes share the list of the normal skills, so recv_skill_error_s2c can answer them
    // too.
    m_skillWait.push_back({qz_net::skill_arena_update_c2s::MSG_ID, {}});
    m_packet->send_skill_arena_update_c2s(s);
}

// Replies and the undo of refused changes.

void EmBattleManager::settle(WaitList& list, uint32_t answered, bool positions) {
    // A refusal answers the oldest waiting request of the family; a success names its request.
    auto it = answered == REFUSED ? list.begin() : std::find_if(list.begin(), list.end(), [answered](const Waiting& w) {
        return w.requestId == answered;
    });
    // A reply that matches no entry changes nothing here. With field_on and field_update waiting
    // in that order, a success for field_update takes the second entry, while a refusal takes the
    // first.
    if (it == list.end()) {
        return;
    }
    // The entry leaves the list before its undos run. undoSkill and undoPosition search the list
    // for later changes of the same place, and would otherwise find the refused one itself.
    Waiting done = std::move(*it);
    list.erase(it);
    if (answered != REFUSED) {
        return;
    }
    std::vector<qz_net::field> moved;
    // Position undos are collected in moved, so both halves of a refused drag reach the window in
    // one updateRoleUI call.
    for (const Undo& u : done.undo) {
        if (positions) {
            undoPosition(u, list, moved);
        } else {
            undoSkill(u, list);
        }
    }
    if (!moved.empty()) {
        if (EmBattleWnd* wnd = m_wnd.get()) {
            wnd->updateRoleUI(moved);
        }
    }
}

namespace {

// A later waiting change of the same place now starts from what the server still holds.
template <class List> bool handOn(List& later, int32_t mode, int32_t key, int64_t before) {
    // Say slot 3 holds 10 and two changes wait, to 20 and then to 30. If the first is refused, the
    // second's before turns from 20 into 10 and the slot goes on showing 30. If the second is
    // refused as well, the slot goes back to 10, not to the refused 20. The search stops at the
    // first match, because the entries after it start from that one's written value.
    for (auto& w : later) {
        for (auto& u : w.undo) {
            if (u.mode == mode && u.key == key) {
                u.before = before;
                return true;
            }
        }
    }
    return false;
}

} // namespace

void EmBattleManager::undoSkill(const Undo& u, WaitList& later) {
    // A newer change already covers this slot. Restoring it now would wipe out what the player
    // chose last, so only that change's starting value is corrected.
    if (handOn(later, u.mode, u.key, u.before)) {
        return;
    }
    auto restored = lineupSlot(u.key, static_cast<int32_t>(u.before));
    if (m_data.updateEmskill(restored, u.mode)) {
        // The window shows one mode at a time, so it is told only when the restored slot belongs
        // to that mode; m_data is corrected either way.
        if (EmBattleWnd* wnd = m_wnd.get(); wnd && wnd->getType() == u.mode) {
            wnd->onSkillRestored(restored, static_cast<int32_t>(u.written));
        }
    }
    updateTipVisible(UpdateType::HADCANEMBATTLENORMALSKILL);
}

void EmBattleManager::undoPosition(const Undo& u, WaitList& later, std::vector<qz_net::field>& moved) {
    if (handOn(later, u.mode, u.key, u.before)) {
        return;
    }
    // Only positions that setFieldHero reports as changed are passed on for the window to move.
    if (m_data.setFieldHero(u.key, u.before)) {
        moved.push_back(lineupField(u.key, u.before));
    }
}

void EmBattleManager::showError(int32_t code) {
    Global::use<FlyWordManager>().showSystemError(code);
}

void EmBattleManager::recv_skill_battle_init_s2c(const qz_net::skill_battle_init_s2c& m) {
    // The message replaces the whole set. Waiting entries go with it, since their before values
    // describe the old set and would put stale skills back after a refusal.
    m_data.p_emSkills.clear();
    m_skillWait.clear();
    for (const auto& s : m.lord_battle_skills) {
        m_data.p_emSkills.put(s.slot, s);
    }
}

void EmBattleManager::recv_skill_battle_update_s2c(const qz_net::skill_battle_update_s2c& m) {
    // This message doubles as the success reply to a slot request, so the oldest waiting one is
    // taken off first. If none waits, settle does nothing and the slot is still stored.
    settle(m_skillWait, qz_net::skill_slot_expand_c2s::MSG_ID, false);
    const qz_net::slot_skill r = lineupSlot(m.lord_battle_skill.slot, m.lord_battle_skill.skillid);
    m_data.p_emSkills.put(r.slot, r);
    // The slot record is written to each defence set already held as well as to the normal set, so
    // they all know the slot.
    m_data.p_defenceSkills.forEach([&](const int32_t&, EmBattleData::SlotSet& set) { set.put(r.slot, r); });
    if (EmBattleWnd* wnd = m_wnd.get()) {
        wnd->updateOnOpenSkillSlot(m.lord_battle_skill);
    }
    if (Global::get<PopWindowManager>()) {
        Global::get<PopWindowManager>()->hide(WndNameDefine::COMMON_DIALOG, {});
    }
    updateTipVisible(UpdateType::HADCANEMBATTLENORMALSKILL);
}

void EmBattleManager::recv_skill_error_s2c(const qz_net::skill_error_s2c& m) {
    // Only the error code is read from the message. Which request was refused follows from the
    // order of m_skillWait alone, so each skill request must be queued in the order it is sent.
    showError(m.err_no);
    settle(m_skillWait, REFUSED, false);
}

void EmBattleManager::recv_skill_update_battle_skillids_success_s2c(
    const qz_net::skill_update_battle_skillids_success_s2c&) {
    settle(m_skillWait, qz_net::skill_update_battle_skillids_c2s::MSG_ID, false);
}

void EmBattleManager::recv_field_init_s2c(const qz_net::field_init_s2c& m) {
    // Old undo values must not outlive the positions they were taken from, so the list is emptied
    // along with the refill.
    m_fieldWait.clear();
    m_data.storeFields(m.fields);
}

void EmBattleManager::recv_field_update_success_s2c(const qz_net::field_update_success_s2c&) {
    settle(m_fieldWait, qz_net::field_update_c2s::MSG_ID, true);
}

void EmBattleManager::recv_field_error_s2c(const qz_net::field_error_s2c& m) {
    showError(m.err_no);
    settle(m_fieldWait, REFUSED, true);
}

void EmBattleManager::recv_field_on_success_s2c(const qz_net::field_on_success_s2c& m) {
    // field_on noted no undo, so settling only removes the entry; the hero enters m_data through
    // the record in this reply. The off reply below works the same way.
    settle(m_fieldWait, qz_net::field_on_c2s::MSG_ID, true);
    m_data.setFieldHero(m.update_field.index, m.update_field.heroid);
    LineupHooks::call("hero window", &LineupServices::updateFieldInfo, m.update_field, &m.change_attrs);
    using Tip = RoleDefine::RoleTipUpdateType;
    for (Tip t : {Tip::HADBATTEREQIP, Tip::HADBATTERTREASURE, Tip::HADBATTERSOUL}) {
        LineupHooks::call("hero window", &LineupServices::updateRoleTip, static_cast<int32_t>(t));
    }
}

void EmBattleManager::recv_field_off_success_s2c(const qz_net::field_off_success_s2c& m) {
    settle(m_fieldWait, qz_net::field_off_c2s::MSG_ID, true);
    m_data.setFieldHero(m.update_field.index, m.update_field.heroid);
    LineupHooks::call("hero window", &LineupServices::updateFieldInfo, m.update_field, nullptr);
}

void EmBattleManager::recv_skill_arena_init_s2c(const qz_net::skill_arena_init_s2c&) {}

void EmBattleManager::recv_skill_arena_update_success_s2c(const qz_net::skill_arena_update_success_s2c&) {
    settle(m_skillWait, qz_net::skill_arena_update_c2s::MSG_ID, false);
}

void EmBattleManager::recv_skill_arena_update_s2c(const qz_net::skill_arena_update_s2c&) {
    settle(m_skillWait, qz_net::skill_arena_update_c2s::MSG_ID, false);
}

void EmBattleManager::recv_defense_skill_error_s2c(const qz_net::defense_skill_error_s2c& m) {
    showError(m.err_no);
    settle(m_defenceWait, REFUSED, false);
}

void EmBattleManager::recv_defense_skill_init_s2c(const qz_net::defense_skill_init_s2c& m) {
    // A full refill: the old sets and the changes waiting on them go together, then one slot set
    // is built for each listed type.
    m_data.p_defenceSkills.clear();
    m_defenceWait.clear();
    for (const auto& d : m.skillslist) {
        EmBattleData::SlotSet set;
        for (const auto& s : d.skills) {
            set.put(s.slot, s);
        }
        m_data.p_defenceSkills.put(d.type, std::move(set));
    }
}

void EmBattleManager::recv_defense_skill_update_s2c(const qz_net::defense_skill_update_s2c& m) {
    EmBattleData::SlotSet set;
    for (const auto& s : m.skills.skills) {
        set.put(s.slot, s);
    }
    // Replaces the set of one type and leaves m_defenceWait alone; the waiting request is taken
    // off by recv_defense_skill_update_success_s2c.
    m_data.p_defenceSkills.put(m.skills.type, std::move(set));
}

void EmBattleManager::recv_defense_skill_update_success_s2c(const qz_net::defense_skill_update_success_s2c&) {
    settle(m_defenceWait, qz_net::defense_skill_update_c2s::MSG_ID, false);
}

// Window services.

void EmBattleManager::updateWnd(const qz_net::slot_skill& slotskill, int32_t skillid) {
    if (EmBattleWnd* wnd = m_wnd.get()) {
        wnd->updateSkillUI(slotskill, skillid);
    }
}

bool EmBattleManager::getIsFlyingSkillId(int32_t skillid) const {
    // With no window open nothing can be flying, so the answer is false; getDragform likewise
    // gives null.
    EmBattleWnd* wnd = m_wnd.get();
    return wnd && wnd->getIsFlyingSkillId(skillid);
}

void EmBattleManager::flyFinish(const qz_net::slot_skill& skillslot) {
    if (EmBattleWnd* wnd = m_wnd.get()) {
        wnd->flyFinish(skillslot, 0);
    }
}

engine::GameObject* EmBattleManager::getDragform() const {
    EmBattleWnd* wnd = m_wnd.get();
    return wnd ? wnd->getDragform() : nullptr;
}

void EmBattleManager::updateTipVisible(UpdateType type) {
    // The window's tip needs an open window, but the main screen's tip is refreshed in either
    // case.
    if (EmBattleWnd* wnd = m_wnd.get()) {
        wnd->updateTipVisible(type);
    }
    LineupHooks::call("main screen tips", &LineupServices::refreshMainTip, std::string(MainUIDefine::EMBATTLEBTN));
}

void EmBattleManager::OnAttrAddChange() {
    if (EmBattleWnd* wnd = m_wnd.get()) {
        wnd->OnAttrAddChange();
    }
}

} // namespace kt
