#pragma once
// The line-up: the mirror of the player's hero positions and skill sets, the messages that fill and
// change it, the requests that change it on the server, and the line-up window's open and close.
//
// Changes made before the server answers (a skill put in or taken out of a slot, a hero dragged to
// another position) are remembered until their reply comes; a refused one is undone, so the mirror
// never shows what the server turned down.
#include "battle/flow/lineup/EmBattleData.h"
#include "core/Args.h"
#include "core/BaseManager.h"
#include "defs/WndNameDefine.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "net/ManagerPacket.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qz_net {
struct skill_battle_init_s2c;
struct skill_battle_update_s2c;
struct skill_error_s2c;
struct skill_update_battle_skillids_success_s2c;
struct field_init_s2c;
struct field_update_success_s2c;
struct field_error_s2c;
struct field_on_success_s2c;
struct field_off_success_s2c;
struct skill_arena_init_s2c;
struct skill_arena_update_success_s2c;
struct skill_arena_update_s2c;
struct defense_skill_error_s2c;
struct defense_skill_init_s2c;
struct defense_skill_update_s2c;
struct defense_skill_update_success_s2c;
} // namespace qz_net

namespace kt {

namespace engine {
class GameObject;
}
class BaseWnd;
class EmBattleWnd;
class EmBattleManager;

// The requests of the line-up and the handlers of its 16 messages.
class EmBattlePacket : public ManagerPacket<EmBattleManager> {
public:
    explicit EmBattlePacket(EmBattleManager* mgr);

    void send_field_update_c2s(const qz_net::field& f);
    void send_field_on_c2s(const qz_net::field& f);
    void send_field_off_c2s(int64_t heroId);
    void send_skill_update_battle_skillids_c2s(const qz_net::slot_skill& s);
    void send_skill_slot_expand_c2s(int32_t slot);
    void send_skill_arena_update_c2s(const qz_net::slot_skill& s);
    void send_defense_skill_update_c2s(int32_t type, const qz_net::slot_skill& s);
};

class EmBattleManager : public BaseManager<EmBattleManager>, public engine::Anchored {
public:
    static constexpr std::string_view WND_NAME = WndNameDefine::EMBATTLE_WND_NAME;
    using UpdateType = EmBattleDefine::EMBATTLE_UpdateType;

    EmBattleManager();
    ~EmBattleManager() override;

    EmBattleData& data() { return m_data; }
    const EmBattleData& data() const { return m_data; }

    // Position queries.
    bool isInBattleRole(int64_t heroId) const { return m_data.isInBattleRole(heroId); }
    int32_t getHeroIndex(int64_t heroId) const { return m_data.getHeroIndex(heroId); }
    int64_t getHeroIdByfieldId(int32_t fieldId) const { return m_data.getHeroIdByfieldId(fieldId); }
    std::optional<std::string> getHeronameByfieldId(int32_t fieldId) const {
        return m_data.getHeronameByfieldId(fieldId);
    }
    std::optional<qz_net::field> getFieldDataByIndex(int32_t index) const { return m_data.getFieldDataByIndex(index); }
    std::vector<qz_net::field> getAllEmRoleData() const { return m_data.getAllEmRoleData(); }
    std::vector<int64_t> getAllFieldRoleIds() const { return m_data.getAllFieldRoleIds(); }
    int32_t getFieldFollowerNum() const { return m_data.getFieldFollowerNum(); }
    World::BaseDataPtr getOneHeroDataInField() const { return m_data.getOneHeroDataInField(); }
    bool getIshaveEmptyField() const { return m_data.getIshaveEmptyField(); }
    bool isCanGoBattle(int64_t heroId) const { return m_data.isCanGoBattle(heroId); }
    bool isCanGoBattleIndex(int64_t heroId, int32_t index) const { return m_data.isCanGoBattleIndex(heroId, index); }

    // Position changes.
    void emBattleRole(int64_t heroId);
    void send_field_off_c2s(int64_t heroId);
    void unemBattleRole(int32_t index);
    void send_field_update_c2s(const qz_net::field& f);
    void send_field_on_c2s(const qz_net::field& f);
    // A drag's two records applied at once (only while the window is open): the request of the
    // first was sent just before.
    void updateRoleFieldMove(const std::vector<qz_net::field>& updateFields);

    // Skill queries.
    int32_t getTotalSkillSlotNum() const { return EmBattleData::getTotalSkillSlotNum(); }
    bool getSkillSlotIsOpen(int32_t slot) const { return m_data.getSkillSlotIsOpen(slot); }
    bool getSkillSlotCanUnLock(int32_t slot) const { return m_data.getSkillSlotIsOpen(slot - 1); }
    int32_t getSkillIdBySlot(int32_t slot, int32_t type) const { return m_data.getSkillIdBySlot(slot, type); }
    int32_t getSlotBySkillID(int32_t skillId, int32_t type) const { return m_data.getSlotBySkillID(skillId, type); }
    bool getIshaveEmptySkill(int32_t type) const { return m_data.getIshaveEmptySkill(type); }
    bool getIshaveEmptyAndcanequipSkill(int32_t type) const { return m_data.getIshaveEmptyAndcanequipSkill(type); }
    bool getTipVisible() const { return getIshaveEmptyAndcanequipSkill(EmBattleData::MODE_EMBATTLE); }
    bool getHaveCanEquipNormalSkill() const { return getTipVisible(); }
    std::vector<EmBattleVo> getEmBattleData(int32_t type) const { return m_data.getEmBattleData(type); }

    // Skill changes.
    void equipSkill(int32_t skillId, int32_t type);
    void unequipSkill(int32_t slot, int32_t skillId, int32_t type);
    void send_skill_update_battle_skillids_c2s(const qz_net::slot_skill& s);
    void send_defense_skill_update_c2s(int32_t type, const qz_net::slot_skill& s);
    void send_skill_slot_expand_c2s(int32_t slot);
    void send_skill_arena_update_c2s(const qz_net::slot_skill& s);

    // Window and display services.
    BaseWnd* OpenEmBattleWnd(const std::vector<engine::GameObject*>& layouts, const Args& args);
    void CloseEmBattleWnd(const Args& args);
    EmBattleWnd* getWnd() const { return m_wnd.get(); }
    void updateWnd(const qz_net::slot_skill& slotskill, int32_t skillid);
    bool getIsFlyingSkillId(int32_t skillid) const;
    void flyFinish(const qz_net::slot_skill& skillslot);
    engine::GameObject* getDragform() const;
    void updateTipVisible(UpdateType type);
    void OnAttrAddChange();

    // Message handlers.
    void recv_skill_battle_init_s2c(const qz_net::skill_battle_init_s2c& m);
    void recv_skill_battle_update_s2c(const qz_net::skill_battle_update_s2c& m);
    void recv_skill_error_s2c(const qz_net::skill_error_s2c& m);
    void recv_skill_update_battle_skillids_success_s2c(const qz_net::skill_update_battle_skillids_success_s2c& m);
    void recv_field_init_s2c(const qz_net::field_init_s2c& m);
    void recv_field_update_success_s2c(const qz_net::field_update_success_s2c& m);
    void recv_field_error_s2c(const qz_net::field_error_s2c& m);
    void recv_field_on_success_s2c(const qz_net::field_on_success_s2c& m);
    void recv_field_off_success_s2c(const qz_net::field_off_success_s2c& m);
    void recv_skill_arena_init_s2c(const qz_net::skill_arena_init_s2c& m);
    void recv_skill_arena_update_success_s2c(const qz_net::skill_arena_update_success_s2c& m);
    void recv_skill_arena_update_s2c(const qz_net::skill_arena_update_s2c& m);
    void recv_defense_skill_error_s2c(const qz_net::defense_skill_error_s2c& m);
    void recv_defense_skill_init_s2c(const qz_net::defense_skill_init_s2c& m);
    void recv_defense_skill_update_s2c(const qz_net::defense_skill_update_s2c& m);
    void recv_defense_skill_update_success_s2c(const qz_net::defense_skill_update_success_s2c& m);

    // Requests still waiting for their reply, per message family (tests and tools).
    size_t pendingCount() const { return m_fieldWait.size() + m_skillWait.size() + m_defenceWait.size(); }

    int32_t m_selectSkillId = 0;

private:
    // One slot or position written before the server answered: where, and what it held before.
    struct Undo {
        int32_t mode = 0; // the skill mode; unused for positions
        int32_t key = 0;  // slot or position
        int64_t before = 0;
        int64_t written = 0;
    };
    // A request waiting for its reply, with what it changed at once.
    struct Waiting {
        uint32_t requestId = 0;
        std::vector<Undo> undo;
    };
    using WaitList = std::deque<Waiting>;

    void registWnd();
    void sendSkillChange(const qz_net::slot_skill& r, int32_t type);
    // A waiting request of the family got its reply: `answered` names the request a success
    // answers, REFUSED is an error reply (the oldest request's), whose changes are undone.
    static constexpr uint32_t REFUSED = 0;
    void settle(WaitList& list, uint32_t answered, bool positions);
    void undoSkill(const Undo& u, WaitList& later);
    void undoPosition(const Undo& u, WaitList& later, std::vector<qz_net::field>& moved);
    void showError(int32_t code);

    std::unique_ptr<EmBattlePacket> m_packet;
    EmBattleData m_data;
    engine::Ref<EmBattleWnd> m_wnd;
    WaitList m_fieldWait;
    WaitList m_skillWait;
    WaitList m_defenceWait;
    engine::Connections m_subs;
};

} // namespace kt
