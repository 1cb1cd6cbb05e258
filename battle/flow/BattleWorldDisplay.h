#pragma once
// The battle as the player sees it: every unit is a world creature over the unit's own attribute
// bag, registered with the world-object registry, its model from the model cache. The display
// mirrors the simulation and never feeds it: the unit's actions end at its next step whatever the
// model plays, and every handle it gives out only ever comes back to it, so a shown battle takes
// the same course as one nobody watches.
//
// Actions as shown. The model plays each action from its start to its end at the pace asked. What
// the simulation goes on with after an action it has ended (the idle after an attack, a cast's
// finish or a hurt, the hang after a knock-down, the death fade after "dead") waits until the model
// has shown that action to its end; anything else replaces what the model shows at once. A dead
// unit's model stays until its fade has played, also once the simulation is done with the unit.
//
// What it shows through the world's own managers: actions and special moves on the creature's
// action controller, effects (cast, hit, feedback, buff and passive displays, the AP aura, flying
// and area spell objects) through the effect manager, state tints and the death fade through the
// model's material jobs, other shapes through the creature's avatar models from the model cache,
// battle numbers through the floating-text service at the unit's label anchor, shakes, black
// screens and the next wave's camera place through the camera manager, skill and hurt sounds
// through the creature's sound sources, and tips through the battle screen. Name plates, the
// shows' looping sounds, the camera follow and the battle screen's skill buttons go to the battle
// flow's services.
//
// Model timing. While the battle loads (the core is not stepped) a unit counts as made only once
// its world model is there, so the battle starts with every unit on screen. A unit made while the
// core is stepped (a summon, a unit the server adds) counts as made at the next flush, as in a
// battle without a screen, and its world model follows whenever it comes: how fast a device loads
// never changes a battle's course. What a unit shows before its model is there (tints, other
// shapes, buff displays, the aura) is put on once it comes, and a lasting effect hidden or coloured
// before its template loaded shows so once it has; what only lasts a moment (a hit, a number, a
// sound) is not.
//
// What cannot be shown (no effect manager, no camera, no floating texts, a unit without a model)
// is logged once per battle and kind, never per step.
#include "battle/core/BattleSink.h"
#include "engine/Math.h"
#include "engine/Ref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>

namespace kt {

namespace World {
class GOBaseCreature;
}
class BaseEffect;
class ModelEffect;
class WorldObjectsManager;

// Anchored: callbacks of loads, special moves and delayed starts may come after the display is gone.
class BattleWorldDisplay final : public IBattleDisplay, public engine::Anchored {
public:
    // `objects` answers the world-object registry (none: nothing is shown, and a model counts as made
    // at the next flush); `waitForModels` says whether the battle is loading.
    BattleWorldDisplay(BattleDeferred& deferred, std::function<WorldObjectsManager*()> objects,
                       std::function<bool()> waitForModels);
    ~BattleWorldDisplay() override;
    BattleWorldDisplay(const BattleWorldDisplay&) = delete;
    BattleWorldDisplay& operator=(const BattleWorldDisplay&) = delete;

    // Models.
    void createModel(BattleCreature& creature, float delaySec, std::function<void()> done) override;
    void destroyModel(BattleCreature& creature) override;
    void moved(BattleCreature& creature) override;
    void setModelActive(BattleCreature& creature, bool active) override;
    void setShadow(BattleCreature& creature, bool shadow, BattleShowStart start) override;
    void deathFade(BattleCreature& creature, float seconds, BattleShowStart start) override;
    void materialTint(BattleCreature& creature, std::string_view key, int32_t kind, bool shown) override;
    void modelAvatar(BattleCreature& creature, int32_t modelId, BattleAvatarKind kind, bool shown) override;
    std::optional<engine::Vector3> boneWorldPosition(const BattleCreature& creature,
                                                     const std::string& bone) const override;
    std::optional<engine::Vector3> modelPosition(const BattleCreature& creature) const override;
    void unitMadeMidFight(const BattleBaseController& unit) override;

    // Actions.
    void playActionSpeed(BattleCreature& creature, const std::string& action, float speed,
                         BattleShowStart start) override;
    bool hasAction(const BattleCreature& creature, const std::string& action) const override;
    void pauseAction(BattleCreature& creature) override;
    void resumeAction(BattleCreature& creature) override;
    void playSpecialAction(BattleCreature& creature, int32_t specialActionId, engine::Vector3 wantPos,
                           float time) override;

    // Name plates.
    void createHead(BattleCreature& creature) override;
    void disposeHead(BattleCreature& creature) override;
    void updateHeads() override;

    // Effects.
    void createEffect(BattleCreature& creature, int32_t effectId, float speed, bool unitScale) override;
    int64_t createCastEffect(BattleCreature& creature, int32_t effectId, float speed, bool unitScale) override;
    void endCastEffect(int64_t handle, bool interrupted) override;
    int64_t showEffectFeedback(BattleCreature& creature, int32_t effectId) override;
    void disposeEffectFeedback(int64_t handle) override;
    void pauseEffects() override;
    void resumeEffects() override;

    // Sounds.
    void playSkillSound(BattleCreature& creature, const std::string& sound) override;
    void playHurtSound(BattleCreature& creature, const std::string& sound) override;
    void stopSkillSound(BattleCreature& creature) override;
    void playLoopSound(BattleCreature& creature, const std::string& name) override;
    void stopLoopSound(BattleCreature& creature) override;

    // Floating texts.
    void showBattleFly(BattleCreature& creature, BattleFly::BattleFlyType kind, int64_t v1, int64_t v2,
                       int64_t v3) override;
    void showBattleResistFly(BattleCreature& creature, int32_t effectType, int32_t rateDec) override;

    // The camera.
    void shakeScreen(int32_t type, int32_t durationMs, float range, int32_t interval, bool blur) override;
    void blackScreen(int64_t durationMs) override;
    void cameraFollow(BattleCreature& creature) override;
    void cameraStopFollow() override;
    void showCameraFollow(BattleCreature& creature) override;
    void showCameraStopFollow() override;
    void placeWorldCamera(engine::Vector3 position, engine::Vector3 euler) override;

    // The battle screen.
    void disableSkill(bool isForever) override;
    void firstplaySkillCd(int32_t cdtime) override;
    void onCastSkill(int32_t skillId) override;
    void playSkillCd(int32_t skillId, int32_t cdMs) override;
    void clearWaitCast(int32_t skillId) override;
    void addGuildBossDamage(int64_t damage) override;
    void systemTip(const std::string& languageKey) override;

    // Flying and area spell objects.
    int64_t showVitro(const BattleVitroLook& look) override;
    std::optional<engine::Vector3> vitroPosition(int64_t handle) const override;
    void turnVitro(int64_t handle, engine::Vector3 lookAt) override;
    void moveVitro(int64_t handle, engine::Vector3 position) override;
    void growVitroBeam(int64_t handle, float progress, engine::Vector3 aim, float length) override;
    void endVitro(int64_t handle, bool immediately) override;

    // Display effects of buffs and passive skills.
    int64_t createDisplayEffect(BattleCreature& creature, const BattleDisplayLook& look) override;
    void setDisplayEffectShown(int64_t handle, bool shown) override;
    void playDisplayEffectAction(int64_t handle) override;
    bool displayEffectLoops(int64_t handle) const override;
    void endDisplayEffect(int64_t handle) override;

    // The AP aura.
    int64_t createApAura(BattleCreature& creature, int32_t effectId) override;
    void setApAuraShown(int64_t handle, bool shown) override;
    void setApAuraColor(int64_t handle, engine::Color color) override;

    // The flow's calls. Runs what the battle posted (models made); after each battle step, the
    // material jobs of the shown units advance by the step's time; `clear` forgets the battle,
    // ending what it still showed, and logs what the display showed of it.
    void flush();
    void onStepped(int32_t frameTime);
    void clear();

    // The world creature showing a unit; none before it is made, after it is gone, or without a
    // registry.
    std::shared_ptr<World::GOBaseCreature> objectOf(const BattleCreature& creature) const;

private:
    struct Shown;
    struct Avatar;
    struct EffectSlot;
    struct VitroSlot;
    struct Unit;
    struct Next;

    // Units.
    void startObject(int64_t id, uint32_t generation);
    void onJoined(int64_t id, uint32_t generation);
    // The unit waiting for its model counts as made without one (at the next flush).
    void giveUpWaiting(int64_t id, uint32_t generation);
    // A model that comes after the unit moved, acted, was tinted, changed shape or got a buff
    // display shows all of that now.
    void sync(Unit& unit, BattleCreature& creature);
    Shown* find(int64_t id);
    const Shown* find(int64_t id) const;
    Unit* unitOf(int64_t id);
    // A unit of the battle, or one whose model stays for its death fade.
    Unit* unitOrLeaving(int64_t id);
    // The creature's world object once its model is there; none before.
    World::GOBaseCreature* ready(const BattleCreature& creature) const;
    World::GOBaseCreature* ready(const Shown& shown) const;
    void releaseObject(int64_t id, Shown& shown);
    // Steps a unit's model and what it shows by one battle step.
    void stepUnit(Unit& unit, World::GOBaseCreature& object, int32_t frameTime);

    // Actions as shown: a clip played on the model from its start, told when it has run to its
    // end; what waits for that end, played then (or after a while if the end never comes).
    void showClip(Unit& unit, World::GOBaseCreature& object, const std::string& action, float speed);
    void onClipEnd(int64_t id, uint32_t generation, uint64_t serial);
    void showNext(Unit& unit);
    void startFade(Unit& unit, World::GOBaseCreature& object, float seconds);
    // Whether what continues an ended action has to wait for the clip the model plays.
    static bool waits(const Unit& unit);

    // Shapes, tints and special moves.
    void buildAvatar(Avatar& avatar, int64_t id);
    void putOnAvatar(int64_t id, uint32_t generation, uint64_t avatarSerial);
    void takeOffAvatars(Shown& shown);
    void applyTint(World::GOBaseCreature& object, const std::string& key, int32_t kind);
    void endSpecial(Unit& unit);
    void onSpecialEnd(int64_t id, uint32_t generation, uint64_t serial);

    // Effects by handle. `playOnModel` plays an effect on the unit's model (none when nothing is shown).
    std::shared_ptr<BaseEffect> playOnModel(BattleCreature& creature, int32_t effectId, float speed, bool unitScale,
                                            bool cached);
    int64_t keepEffect(const std::shared_ptr<BaseEffect>& effect, int64_t unitId);
    BaseEffect* liveEffect(int64_t handle) const;
    const VitroSlot* vitro(int64_t handle) const;
    VitroSlot* vitro(int64_t handle);
    // A lasting effect (a buff's or passive skill's display, the aura) by handle: made at once when
    // its unit's model is there, else once the model comes.
    int64_t keepLasting(BattleCreature& creature, const BattleDisplayLook& look, bool aura);
    void makeLasting(int64_t handle, EffectSlot& slot, World::GOBaseCreature& object);
    // Puts a hide given while the effect's template was not yet in onto it.
    void holdLook(int64_t handle);
    // Drops the slots of effects that ran out by themselves.
    void sweepEffects();
    void endAllEffects();

    // One line per battle for each kind of thing that could not be shown.
    void cannotShow(const std::string& what);
    // The one line of what the display showed of a battle, once it lets the battle go.
    void tellShown();

    // What the display showed of the battle: numbers over units, spell objects, effects, state
    // tints on models, other shapes put on and sounds played.
    struct Showed {
        size_t numbers = 0;
        size_t spellObjects = 0;
        size_t effects = 0;
        size_t tints = 0;
        size_t avatars = 0;
        size_t sounds = 0;
    };

    BattleDeferred& m_deferred;
    std::function<WorldObjectsManager*()> m_objects;
    std::function<bool()> m_waitForModels;
    std::unordered_map<int64_t, std::unique_ptr<Unit>> m_shown;
    // Dead units whose models still show their fade.
    std::unordered_map<int64_t, std::unique_ptr<Unit>> m_leaving;
    Showed m_showed;
    bool m_hadUnits = false;
    std::unordered_map<int64_t, std::unique_ptr<EffectSlot>> m_effects;
    std::unordered_map<int64_t, std::unique_ptr<VitroSlot>> m_vitros;
    int64_t m_lastHandle = 0;
    size_t m_sweepAt = 0;
    uint64_t m_serial = 0;
    uint32_t m_generation = 0;
    std::set<std::string> m_reported;
};

} // namespace kt
