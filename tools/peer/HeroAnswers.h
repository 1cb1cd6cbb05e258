#pragma once
// The peer's heroes: the hero state of the world initialisation (the roster with the lord first,
// attribute points, experience-rush records and activities, skill sets), the answers to the hero
// requests (dispatch, reset and buy points; experience rush) with the state pushes before the
// success reply, and the pushes of a lord level-up. A request for a hero the peer does not know is
// refused with the family's error message.
//
// The world is read and changed on the peer's HTTP thread; tests arrange and inspect it through
// `with`.
#include "protocol/base_message.h"
#include "protocol/records.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace kt::peer {

struct PeerFamily;
class GameServerPeer;
struct PeerRole;
struct PeerWorld;

struct PeerHeroWorld {
    // The heroes besides the lord, in roster order.
    std::vector<qz_net::ho> heroes;
    std::vector<qz_net::hero_points> points;
    std::vector<qz_net::exp_rush_data> rushes;
    // Skill sets; the lord's is filed under its id once the roster is made.
    std::vector<qz_net::hero_skill> skills;
    // The lord's main skill and skills, for its set.
    int32_t lordMainSkill = 0;
    std::vector<qz_net::magic_skill> lordSkills;
    // Experience-rush activities, the discount and the critical one (tag, seconds left).
    uint8_t rushActTag = 0;
    int32_t rushActLeft = 0;
    uint8_t rushCritActTag = 0;
    int32_t rushCritActLeft = 0;
    // What one rush gives and costs.
    int64_t rushExp = 100;
    int32_t rushPrice = 10;
    // Items given back for a point reset.
    std::vector<qz_net::rw> resetRefund;
    int32_t unknownHeroErrno = 10201;
    // The lord's id of the last roster made (the role id × 10 + 1).
    int64_t lordId = 0;
    std::vector<uint32_t> answered;
};

class HeroAnswers {
public:
    // The family's entry in the peer's list (PeerFamilyList.cpp).
    static const PeerFamily family;

    // Installs the hero answers on `peer`, and the world initialisation's hero state on `world`
    // when given.
    explicit HeroAnswers(GameServerPeer& peer, PeerWorld* world = nullptr);
    // The world initialisation goes back to the lord alone.
    ~HeroAnswers();
    HeroAnswers(const HeroAnswers&) = delete;
    HeroAnswers& operator=(const HeroAnswers&) = delete;

    void with(const std::function<void(PeerHeroWorld&)>& fn);

    // The world initialisation's hero messages for a role.
    std::vector<qz_net::MessagePtr> initMessages(const PeerRole& role);
    // A lord level-up as the server pushes it: the lord's new level, then the level-up popup.
    std::vector<qz_net::MessagePtr> lordLevelUp(int16_t level, std::vector<qz_net::kvobject> changes);
    // Experience another family's reward gives each of `heroes` (the lord and unknown ids take
    // none): added to the hero's whole experience, one attribute push per hero.
    std::vector<qz_net::MessagePtr> giveExp(const std::vector<int64_t>& heroes, int64_t exp);

    // The lord alone, as the world initialisation has it without the hero answers.
    static qz_net::MessagePtr lordOnlyRoster(const PeerRole& role);

    // A number attribute of a hero record as the peer keeps it (0 when absent or not a number),
    // and a change of one.
    static int64_t attrOf(const qz_net::ho& h, uint32_t key);
    static void setAttr(qz_net::ho& h, qz_net::kvobject kv);

private:
    using Replies = std::vector<qz_net::MessagePtr>;
    Replies answer(uint32_t id, const std::vector<uint8_t>& packet);
    qz_net::hero_points* pointsOf(int64_t hero);
    bool knows(int64_t hero) const;

    PeerWorld* m_peerWorld;
    std::mutex m_mu;
    PeerHeroWorld m_world;
};

} // namespace kt::peer
