#pragma once
// The battle shown in the world: every unit is a world creature over the unit's own attribute bag,
// registered with the world-object registry, its model from the model cache. The display mirrors
// the simulation (positions, facing, actions, visibility, effects) and never feeds it: the unit's
// actions end at its next step whatever the model plays, so a shown battle takes the same course
// as one nobody watches.
//
// Model timing. While the battle loads (the core is not stepped) a unit counts as made only once
// its world model is there, so the battle starts with every unit on screen. A unit made while the
// core is stepped (a summon, a unit the server adds) counts as made at the next flush, as in a
// battle without a screen, and its world model follows whenever it comes: how fast a device loads
// never changes a battle's course.
#include "battle/core/BattleSink.h"
#include "engine/Ref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

namespace kt {

namespace World {
class GOBaseCreature;
}
class WorldObjectsManager;

// Anchored: callbacks of loads and delayed starts may come after the display is gone.
class BattleWorldDisplay : public IBattleDisplay, public engine::Anchored {
public:
    // `objects` answers the world-object registry (none: nothing is shown, and a model counts as made
    // at the next flush); `waitForModels` says whether the battle is loading.
    BattleWorldDisplay(BattleDeferred& deferred, std::function<WorldObjectsManager*()> objects,
                       std::function<bool()> waitForModels);
    ~BattleWorldDisplay() override;
    BattleWorldDisplay(const BattleWorldDisplay&) = delete;
    BattleWorldDisplay& operator=(const BattleWorldDisplay&) = delete;

    void createModel(BattleCreature& creature, float delaySec, std::function<void()> done) override;
    void destroyModel(BattleCreature& creature) override;
    void moved(BattleCreature& creature) override;
    void playAction(BattleCreature& creature, const std::string& action) override;
    void playActionSpeed(BattleCreature& creature, const std::string& action, float speed) override;
    bool hasAction(const BattleCreature& creature, const std::string& action) const override;
    void pauseAction(BattleCreature& creature) override;
    void resumeAction(BattleCreature& creature) override;
    void setShadow(BattleCreature& creature, bool shadow) override;
    void setModelActive(BattleCreature& creature, bool active) override;
    void createEffect(BattleCreature& creature, int32_t effectId) override;

    // The world creature showing a unit; none before it is made, after it is gone, or without a
    // registry.
    std::shared_ptr<World::GOBaseCreature> objectOf(const BattleCreature& creature) const;
    // Forgets every unit of the battle; world objects still held are taken out of the world.
    void clear();

private:
    struct Shown;

    void startObject(int64_t id, uint32_t generation);
    void onJoined(int64_t id, uint32_t generation);
    // The unit waiting for its model counts as made without one (at the next flush).
    void giveUpWaiting(int64_t id, uint32_t generation);
    void sync(Shown& shown, BattleCreature& creature);
    Shown* find(int64_t id);
    const Shown* find(int64_t id) const;
    // The creature's world object once its model is there; none before.
    World::GOBaseCreature* ready(const BattleCreature& creature) const;

    BattleDeferred& m_deferred;
    std::function<WorldObjectsManager*()> m_objects;
    std::function<bool()> m_waitForModels;
    std::unordered_map<int64_t, std::unique_ptr<Shown>> m_shown;
    uint32_t m_generation = 0;
};

} // namespace kt
