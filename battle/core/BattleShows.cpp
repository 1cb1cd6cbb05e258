/*
 * Plays the timed movements and pauses of a battle in simulation time, advancing only by the frame
 * times passed to onUpdate. makeHeadlessShow picks the show; its first update runs tryStart, and
 * every update until the end runs onUpdateFinish. The team shows record where their units stand,
 * then place them between start and goal by elapsed over needed time. Display effects go through
 * the context's display interface.
 */
#include "battle/core/BattleShows.h"

#include "battle/core/BattleActionNames.h"
#include "battle/core/BattleCore.h"
#include "defs/ActionNameDefine.h"

#include <array>
#include <map>

namespace kt {

using engine::Vector3;

namespace {

using battle_actions::IDLE;
using battle_actions::RUN;
const std::string WALK("walk");
// The first living unit in this order leads, so 5 comes before 1. Positions 6 and 7 never lead,
// though forLiving moves them too.
constexpr std::array<int32_t, 5> LEADER_SEARCH = {5, 4, 3, 2, 1};

class ShowBase : public IBattleShow {
public:
    // The starting call also counts its own frame time: a 2000 ms show stepped by 50 ms finishes
    // on the 40th call, not the 41st. Once finished, further calls do nothing.
    void onUpdate(int32_t frameTime) final {
        if (m_finished) {
            return;
        }
        if (!m_acting) {
            m_acting = true;
            tryStart();
        }
        onUpdateFinish(frameTime);
    }
    bool IsFininsh() const final { return m_finished; }

protected:
    virtual void tryStart() = 0;
    virtual void onUpdateFinish(int32_t frameTime) = 0;
    bool m_acting = false;
    bool m_finished = false;
};

class ShowTeam : public ShowBase {
protected:
    ShowTeam(BattleCore& core, int32_t teamIndex) : m_core(core), m_teamIndex(teamIndex) {}

    // Units are looked up afresh on every pass, so one that dies during a walk is no longer moved
    // from the next pass on. Position 0 is left out.
    template <class F> void forLiving(F&& f) {
        for (int32_t p = 1; p <= 7; ++p) {
            if (BattleUnitPtr u = m_core.getCreatureInPos(m_teamIndex, p); u && !u->isDead()) {
                f(*u);
            }
        }
    }
    // Must run before the first setPosition of the show, since every later step interpolates from
    // these places and not from the last one. Dead units are recorded as well.
    void remember() {
        for (int32_t p = 1; p <= 7; ++p) {
            if (BattleUnitPtr u = m_core.getCreatureInPos(m_teamIndex, p)) {
                m_location[p] = u->p_creature->getLocation();
            }
        }
    }
    bool movesLogic() const { return m_core.context().settings().showsMoveLogic; }
    Vector3 start(int32_t position) const {
        auto it = m_location.find(position);
        return it == m_location.end() ? Vector3{} : it->second;
    }

    BattleCore& m_core;
    int32_t m_teamIndex;
    float m_moveTimems = 0.0f;
    float m_needTimems = 0.0f;
    std::map<int32_t, Vector3> m_location;
};

class ActionMove final : public ShowTeam {
public:
    // The leader is chosen and the camera told to follow at construction, before any update. If
    // nobody in 5 to 1 lives, the unit at position 1 stands in, dead or absent; a dead one still
    // sets the walking time but gets no camera.
    ActionMove(BattleCore& core, int32_t teamIndex) : ShowTeam(core, teamIndex) {
        for (int32_t p : LEADER_SEARCH) {
            BattleUnitPtr u = core.getCreatureInPos(teamIndex, p);
            if (u && !u->isDead()) {
                m_leader = u;
                break;
            }
        }
        if (!m_leader) {
            m_leader = core.getCreatureInPos(teamIndex, 1);
        }
        if (m_leader && !m_leader->isDead()) {
            core.context().display().showCameraFollow(*m_leader->p_creature);
        }
    }

private:
    // The front summon keeps its own point while position 1 or 2 has a living unit; with both gone
    // it goes to the centre the core gives for 3 and 4. This is asked again on each step, so the
    // goal can change mid-walk.
    Vector3 target(const BattleBaseController& u) const {
        if (u.p_position == BattleDefine::TEAM_POSITION_CALL_FRONT) {
            const BattleUnitPtr f1 = m_core.getCreatureInPos(m_teamIndex, 1);
            const BattleUnitPtr f2 = m_core.getCreatureInPos(m_teamIndex, 2);
            if (!(f1 && !f1->isDead()) && !(f2 && !f2->isDead())) {
                return m_core.getCenterPos(m_teamIndex, 3, 4);
            }
        }
        return m_core.getTeamMemberWorldPos(m_teamIndex, u.p_position).value_or(Vector3{});
    }
    void tryStart() override {
        forLiving([](BattleBaseController& u) { u.p_creature->setAction(RUN); });
        m_needTimems = 0.0f;
        if (m_leader) {
            const float metres = Vector3::Distance(m_leader->p_creature->getLocation(), target(*m_leader));
            // Works out to 6 metres per second in milliseconds: 12 m gives 12 x 1000000 / 6000 =
            // 2000. The whole team shares the leader's time, so a unit with a longer way moves
            // faster.
            m_needTimems = metres * 1000.0f * 1000.0f / 6000.0f;
        }
        m_moveTimems = 0.0f;
        if (m_leader && m_needTimems > 0.001f) {
            m_core.context().display().playLoopSound(*m_leader->p_creature, WALK);
        }
        remember();
    }
    void onUpdateFinish(int32_t frameTime) override {
        m_moveTimems += static_cast<float>(frameTime);
        // With 500 of 2000 ms elapsed the rate is 0.25. A needed time of 0 falls through, and the
        // walk ends on its first update.
        if (m_moveTimems < m_needTimems && m_needTimems != 0.0f) {
            const float rate = m_moveTimems / m_needTimems;
            forLiving([&](BattleBaseController& u) {
                u.p_creature->setPosition(Vector3::Lerp(start(u.p_position), target(u), rate), movesLogic());
            });
            return;
        }
        // Places units on the goal itself, because a long last frame would push the rate past 1.
        forLiving([&](BattleBaseController& u) { u.p_creature->setPosition(target(u), movesLogic()); });
        m_finished = true;
        forLiving([](BattleBaseController& u) { u.p_creature->setAction(IDLE); });
        IBattleDisplay& display = m_core.context().display();
        // Sent even if the loop was never started, as for a leader already in place, so a display
        // has to accept a stop without a play.
        if (m_leader) {
            display.stopLoopSound(*m_leader->p_creature);
        }
        display.updateHeads();
        display.showCameraStopFollow();
    }

    BattleUnitPtr m_leader;
};

class ActionMoveToNextWave final : public ShowTeam {
public:
    ActionMoveToNextWave(BattleCore& core, int32_t teamIndex) : ShowTeam(core, teamIndex) {}

private:
    void tryStart() override {
        forLiving([](BattleBaseController& u) { u.p_creature->setAction(RUN); });
        m_needTimems = 2000.0f;
        m_moveTimems = 0.0f;
        const int32_t oppose = m_core.getOpposeTeam(m_teamIndex);
        const Vector3 to = m_core.getTeamMemberWorldPos(oppose, 5).value_or(Vector3{});
        const Vector3 from = m_core.getTeamMemberWorldPos(m_teamIndex, 5).value_or(Vector3{});
        // One offset serves every unit, which keeps the formation's shape: with point 5 at z -6
        // and the opposing one at z 6, everyone advances 12 along z.
        m_movedis = to - from;
        remember();
        forLiving([&](BattleBaseController& u) {
            // A unit whose point is missing from the layout keeps its current facing.
            if (auto e = m_core.getTeamMemberWorldEuler(m_teamIndex, u.p_position)) {
                u.p_creature->setRoation(*e);
            }
        });
    }
    void onUpdateFinish(int32_t frameTime) override {
        m_moveTimems += static_cast<float>(frameTime);
        if (m_moveTimems < m_needTimems) {
            const float rate = m_moveTimems / m_needTimems;
            forLiving([&](BattleBaseController& u) {
                const Vector3 s = start(u.p_position);
                u.p_creature->setPosition(Vector3::Lerp(s, s + m_movedis, rate), movesLogic());
            });
            m_core.context().display().updateHeads();
            return;
        }
        m_finished = true;
        m_core.context().display().updateHeads();
    }

    Vector3 m_movedis;
};

// A plain wait of 800 ms that touches neither units nor display, hence no core is passed to it.
class ActionShowTransferLoading final : public ShowBase {
    void tryStart() override {
        m_moveTimems = 0.0f;
        m_needTimems = 800.0f;
    }
    void onUpdateFinish(int32_t frameTime) override {
        m_moveTimems += static_cast<float>(frameTime);
        if (m_moveTimems >= m_needTimems || m_needTimems == 0.0f) {
            m_finished = true;
        }
    }
    float m_moveTimems = 0.0f;
    float m_needTimems = 0.0f;
};

} // namespace

std::unique_ptr<IBattleShow> makeHeadlessShow(BattleCore& core, int32_t teamIndex,
                                              BattleCoreEnums::BattleActionType type) {
    switch (type) {
    case BattleCoreEnums::BattleActionType::SHOWTRANSFER:
        return std::make_unique<ActionShowTransferLoading>();
    case BattleCoreEnums::BattleActionType::MOVETONEXWAVE:
        return std::make_unique<ActionMoveToNextWave>(core, teamIndex);
    // Every other action type becomes a walk to the formation points.
    default:
        return std::make_unique<ActionMove>(core, teamIndex);
    }
}

// The driver reads the end and the wave change off the core.
void NullBattleFlow::onBattleEnd(BattleCoreEnums::AttackStatu) {}
void NullBattleFlow::onNextWaveBattle() {}

std::unique_ptr<IBattleShow> NullBattleFlow::makeShow(BattleCore& core, int32_t teamIndex,
                                                      BattleCoreEnums::BattleActionType type) {
    return makeHeadlessShow(core, teamIndex, type);
}

} // namespace kt
