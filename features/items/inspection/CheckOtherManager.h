#pragma once
// Inspecting another player: asks the server for the player's public profile, keeps the latest
// answer (also one received during a battle), opens the inspection window on it, and answers the
// queries of the hero windows and the item rules about the inspected player. Also keeps the small
// bookkeeping of a duel with the inspected player.
#include "core/BaseManager.h"
#include "engine/Signal.h"
#include "features/items/ItemVo.h"
#include "net/ManagerPacket.h"
#include "world/data/BaseData.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qz_net {
struct inspect_role_base_s2c;
struct inspect_error_s2c;
struct duel_error_s2c;
struct duel_battle_result_s2c;
struct hero_points;
struct magic_skill;
struct horse;
} // namespace qz_net

namespace kt {

class CheckOtherManager;

class CheckOtherPacket : public ManagerPacket<CheckOtherManager> {
public:
    explicit CheckOtherPacket(CheckOtherManager* mgr);
    void send_inspect_role_base_c2s(const std::string& name, int32_t type);
    void send_inspect_role_base_generic_c2s(int64_t roleid, int32_t type);
    void send_duel_challenge_c2s(int64_t roleId);
};

class CheckOtherManager : public BaseManager<CheckOtherManager> {
public:
    CheckOtherManager();

    void send_inspect_role_base_c2s(const std::string& name, int32_t type) {
        m_packet.send_inspect_role_base_c2s(name, type);
    }
    // A type of 0 becomes 2 in the league-war scenes (the camp view).
    void send_inspect_role(int64_t roleid, int32_t type);
    void send_inspect_role_base_generic_c2s(int64_t roleid, int32_t type) {
        m_packet.send_inspect_role_base_generic_c2s(roleid, type);
    }
    void send_duel_challenge_c2s(int64_t roleId);

    void recv_inspect_role_base_s2c(const qz_net::inspect_role_base_s2c& msg);
    void recv_duel_error_s2c(const qz_net::duel_error_s2c& msg);
    void recv_duel_battle_result_s2c(const qz_net::duel_battle_result_s2c& msg);

    // Queries on the latest reply (0, none or empty before any reply).
    std::vector<World::BaseDataPtr> getOtherHeroData() const;
    World::BaseDataPtr getLordRoleData() const;
    int64_t getLordRoleId() const;
    std::string getLordName() const;
    int32_t getOtherIconId() const;
    int32_t getOtherTilte() const;
    ItemVoPtr getItemVoBySlot(int32_t slot) const;
    int32_t getFieldIdByHeroId(int64_t heroId) const;
    int64_t getRoleIdIdByfield(int32_t field) const;
    bool getotherSkillIsLearn(int32_t skillId) const;
    // The learnt skill record (the skill data itself is made by the skill feature).
    const qz_net::magic_skill* getOtherSkillData(int32_t skillId) const;
    bool getotherLibraryIsLearn(int32_t bookId) const;
    const qz_net::hero_points* getOtherHeroPointInfo(int64_t heroId) const;
    int32_t getNormalSkillIdByHeroId(int64_t heroId) const;
    int32_t getAngerSkillIdByHeroId(int64_t heroId) const;
    // The first mount record (the mount feature makes its own record from it).
    const qz_net::horse* getOtherRideVo() const;

    int32_t getFiledId() const { return m_lastfieldId; }
    void onPKBack();

    const std::shared_ptr<const qz_net::inspect_role_base_s2c>& otherData() const { return m_otherData; }
    const std::vector<std::string>& wndNames() const { return m_wndnames; }

private:
    // The first hero record of a kind (1 lord, 2 hero) and, for a non-zero id, that id.
    World::BaseDataPtr heroOfKind(int32_t kind, int64_t id) const;

    CheckOtherPacket m_packet;
    std::shared_ptr<const qz_net::inspect_role_base_s2c> m_otherData;
    std::vector<std::string> m_wndnames;
    int32_t m_lastfieldId = 0;
};

} // namespace kt
