#pragma once
// How the battle simulation reaches what it does not own: the display (models, animations,
// effects, name plates, the camera, the battle screen) and the battle flow (the end of the battle,
// the wave change, and the shows played between fights). The simulation never waits on, and never
// reads back from, either one beyond what is declared here, so a headless run with the null
// display gives the same battle as one that is shown.
#include "battle/core/BattleTypes.h"
#include "engine/Math.h"
#include "ui/battle/BattleFly.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kt {

class BattleBaseController;
class BattleCore;
class BattleCreature;

// Work a headless display completes later: what it posts here runs when the queue is flushed,
// which the driver of the core does after each call into it (so a model asked for inside a call
// exists from the next one on).
class BattleDeferred {
public:
    void post(std::function<void()> work) { m_work.push_back(std::move(work)); }
    // Runs what was posted, also what that posts in turn; answers how many ran.
    size_t flush();
    bool empty() const { return m_work.empty(); }

private:
    std::vector<std::function<void()>> m_work;
};

// How a flying or area spell object is to be shown: an effect (on a model, or in the world) or a
// model standing by a unit.
struct BattleVitroLook {
    int32_t vitroId = 0;
    // 1 an effect, 2 a model.
    int32_t showType = 0;
    // The effect id, or the model id.
    int32_t displayId = 0;
    // The action of a shown model.
    int32_t action = 0;
    BattleCreature* caster = nullptr;
    // An effect on this creature's model when set; otherwise the look stands at `position`.
    BattleCreature* attachTo = nullptr;
    // A model by its unit: `offset` away from it, along its heading turned about the vertical axis by
    // an angle the display draws from its own random source in [-scatterDeg, scatterDeg], facing it.
    BattleCreature* standBy = nullptr;
    int32_t scatterDeg = 0;
    float offset = 0.0f;
    engine::Vector3 position;
    engine::Vector3 euler;
    // The effect takes the caster's effect scale (else scale 1); a model takes the caster model's scale.
    bool casterScale = false;
};

// One display effect a unit keeps for its buffs and passive skills (see BattleDisPlayEffectManager).
struct BattleDisplayLook {
    int32_t displayId = 0;
    // 0 on the unit's model; any other value a world effect at `position`, turned to `euler`.
    int32_t displayType = 0;
    engine::Vector3 position;
    engine::Vector3 euler;
};

// How a unit is shown in another shape while an effect holds it: a sheep (a plain model, grown
// with a large unit) or a transformation (a battle model at the model table's scale).
enum class BattleAvatarKind : int32_t { SHEEP = 1, TRANSFORM = 2 };

// When a shown model takes up what the simulation asks of it. The simulation ends an action at
// the unit's next step whatever a model plays; what it asks as the continuation of an ended
// action (the idle after an attack, the hang after a knock-down, the fade after death) is
// AFTER_SHOWN: the model first plays the action it continues to its end. Anything else (a new
// attack, a hurt, a death, a stun) is AT_ONCE and replaces what the model shows.
enum class BattleShowStart : int32_t { AT_ONCE = 0, AFTER_SHOWN = 1 };

// Everything the battle asks of its display. Every member is the display's to answer: a display
// that shows nothing says so in its own override (NullBattleDisplay spells that out).
class IBattleDisplay {
public:
    virtual ~IBattleDisplay() = default;

    // Models. Builds the creature's model, starting `delaySec` seconds of engine time from now, and
    // calls `done` once the model exists; never inside this call.
    virtual void createModel(BattleCreature& creature, float delaySec, std::function<void()> done) = 0;
    // The creature is gone; its model is no longer needed.
    virtual void destroyModel(BattleCreature& creature) = 0;
    // The shown position or the facing of the creature changed.
    virtual void moved(BattleCreature& creature) = 0;
    // The model node shown or hidden (a scripted scene hides units it brings in later).
    virtual void setModelActive(BattleCreature& creature, bool active) = 0;
    // The shadow put on or taken off; after death it goes with the shown `dead`, as the fade comes.
    virtual void setShadow(BattleCreature& creature, bool shadow, BattleShowStart start) = 0;
    // The death fade of the creature started (or was dropped, with a length of 0, always at once).
    // A model keeps showing the creature until its fade has played, also after `destroyModel`.
    virtual void deathFade(BattleCreature& creature, float seconds, BattleShowStart start) = 0;
    // A state tint on the creature's model under a key (kind 8 burned, 9 poisoned, 10 frozen,
    // 12 paralysed, 2 a shield), or its removal.
    virtual void materialTint(BattleCreature& creature, std::string_view key, int32_t kind, bool shown) = 0;
    // Another model shown in place of the creature's own, or (shown false) the last one of that
    // model id taken off again.
    virtual void modelAvatar(BattleCreature& creature, int32_t modelId, BattleAvatarKind kind, bool shown) = 0;
    // The world position of a bone of the creature's model; none without a model or such a bone.
    virtual std::optional<engine::Vector3> boneWorldPosition(const BattleCreature& creature,
                                                             const std::string& bone) const = 0;
    // Where the creature's model stands now; none without a model. A scripted scene moves models
    // of its own accord, and the fight of a scripted battle starts where they stand.
    virtual std::optional<engine::Vector3> modelPosition(const BattleCreature& creature) const = 0;
    // A unit made in the middle of the fight (a summon, a unit the server adds), before it joins its
    // team: what it will show (its skills, and what they summon in turn) is not loaded with the
    // battle, and its model is being made (createModel).
    virtual void unitMadeMidFight(const BattleBaseController& unit) = 0;

    // Actions: the creature's action played at `speed`, a factor (1 = normal), from its start.
    // Nothing comes back: the simulation ends its actions by its own clock.
    virtual void playActionSpeed(BattleCreature& creature, const std::string& action, float speed,
                                 BattleShowStart start) = 0;
    virtual bool hasAction(const BattleCreature& creature, const std::string& action) const = 0;
    virtual void pauseAction(BattleCreature& creature) = 0;
    virtual void resumeAction(BattleCreature& creature) = 0;
    // A scripted move of a cast's wind-up (a leap, a slide) towards a world point, `time` the
    // move's timing argument; the actions the simulation plays meanwhile wait for its end. A move
    // the model cannot make holds nothing.
    virtual void playSpecialAction(BattleCreature& creature, int32_t specialActionId, engine::Vector3 wantPos,
                                   float time) = 0;

    // Name plates: made, given back, and all moved after units moved.
    virtual void createHead(BattleCreature& creature) = 0;
    virtual void disposeHead(BattleCreature& creature) = 0;
    virtual void updateHeads() = 0;

    // Effects on the creature's model, played at `speed` and at the unit's effect scale when
    // `unitScale` (else scale 1). `createEffect` leaves the effect to run out by itself; a cast
    // effect answers a handle (0 when nothing is shown) that `endCastEffect` names when the cast
    // ends: the display ends it when the cast was interrupted or the effect loops.
    virtual void createEffect(BattleCreature& creature, int32_t effectId, float speed, bool unitScale) = 0;
    virtual int64_t createCastEffect(BattleCreature& creature, int32_t effectId, float speed, bool unitScale) = 0;
    virtual void endCastEffect(int64_t handle, bool interrupted) = 0;
    // The visual of an effect type's feedback on a unit (a handle, 0 when nothing is shown), and
    // its disposal at once.
    virtual int64_t showEffectFeedback(BattleCreature& creature, int32_t effectId) = 0;
    virtual void disposeEffectFeedback(int64_t handle) = 0;
    // Every effect of the battle stands still while the battle is paused, and runs on after.
    virtual void pauseEffects() = 0;
    virtual void resumeEffects() = 0;

    // Sounds of a unit: a skill sound played once, a hurt sound, the skill sounds stopped (a cast
    // interrupted); and the shows' looping sound started and stopped.
    virtual void playSkillSound(BattleCreature& creature, const std::string& sound) = 0;
    virtual void playHurtSound(BattleCreature& creature, const std::string& sound) = 0;
    virtual void stopSkillSound(BattleCreature& creature) = 0;
    virtual void playLoopSound(BattleCreature& creature, const std::string& name) = 0;
    virtual void stopLoopSound(BattleCreature& creature) = 0;

    // Floating texts over the creature, of a kind the floating texts show (for damage the first
    // value is an HP effect code); and the text of a resisted effect type (shown only for a
    // positive `rateDec`, 10000 meaning immunity).
    virtual void showBattleFly(BattleCreature& creature, BattleFly::BattleFlyType kind, int64_t v1, int64_t v2,
                               int64_t v3) = 0;
    virtual void showBattleResistFly(BattleCreature& creature, int32_t effectType, int32_t rateDec) = 0;

    // The camera: shaken, darkened for a cast, following a creature's model (in the fight and in
    // the shows between fights) or let go, and placed for the next wave.
    virtual void shakeScreen(int32_t type, int32_t durationMs, float range, int32_t interval, bool blur) = 0;
    virtual void blackScreen(int64_t durationMs) = 0;
    virtual void cameraFollow(BattleCreature& creature) = 0;
    virtual void cameraStopFollow() = 0;
    virtual void showCameraFollow(BattleCreature& creature) = 0;
    virtual void showCameraStopFollow() = 0;
    virtual void placeWorldCamera(engine::Vector3 position, engine::Vector3 euler) = 0;

    // The battle screen: skill buttons off, the lord's first cooldown, a lord's cast started, its
    // cooldown, a chosen skill no longer waits, the guild boss's damage counter and a tip (the
    // "BATTLE_COMBAT_ERROR_..." keys).
    virtual void disableSkill(bool isForever) = 0;
    virtual void firstplaySkillCd(int32_t cdtime) = 0;
    virtual void onCastSkill(int32_t skillId) = 0;
    virtual void playSkillCd(int32_t skillId, int32_t cdMs) = 0;
    virtual void clearWaitCast(int32_t skillId) = 0;
    virtual void addGuildBossDamage(int64_t damage) = 0;
    virtual void systemTip(const std::string& languageKey) = 0;

    // Flying and area spell objects. `showVitro` answers a handle of the display's own (0 when
    // nothing is shown); the other calls name it. `vitroPosition` is the shown effect's world
    // position, none once it stopped running. A beam keeps its settings from the first
    // `growVitroBeam` and gets them back in `endVitro`; `immediately` destroys a still running effect.
    virtual int64_t showVitro(const BattleVitroLook& look) = 0;
    virtual std::optional<engine::Vector3> vitroPosition(int64_t handle) const = 0;
    virtual void turnVitro(int64_t handle, engine::Vector3 lookAt) = 0;
    virtual void moveVitro(int64_t handle, engine::Vector3 position) = 0;
    virtual void growVitroBeam(int64_t handle, float progress, engine::Vector3 aim, float length) = 0;
    virtual void endVitro(int64_t handle, bool immediately) = 0;

    // Display effects of buffs and passive skills: made once per record (0 when nothing is shown),
    // shown or hidden, their action played, asked whether they loop, and ended.
    virtual int64_t createDisplayEffect(BattleCreature& creature, const BattleDisplayLook& look) = 0;
    virtual void setDisplayEffectShown(int64_t handle, bool shown) = 0;
    virtual void playDisplayEffectAction(int64_t handle) = 0;
    virtual bool displayEffectLoops(int64_t handle) const = 0;
    virtual void endDisplayEffect(int64_t handle) = 0;

    // The AP aura of one special creature: made on its model and played (a handle, 0 when nothing
    // is shown), then shown or hidden and coloured by that handle. A hide or a colour given before
    // the effect can be seen holds once it is.
    virtual int64_t createApAura(BattleCreature& creature, int32_t effectId) = 0;
    virtual void setApAuraShown(int64_t handle, bool shown) = 0;
    virtual void setApAuraColor(int64_t handle, engine::Color color) = 0;
};

// The display of a battle nobody watches: models exist once the deferred queue is flushed, and
// nothing is shown. Test doubles derive from it and override what they record.
class NullBattleDisplay : public IBattleDisplay {
public:
    explicit NullBattleDisplay(BattleDeferred& deferred) : m_deferred(deferred) {}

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

    void playActionSpeed(BattleCreature& creature, const std::string& action, float speed,
                         BattleShowStart start) override;
    bool hasAction(const BattleCreature& creature, const std::string& action) const override;
    void pauseAction(BattleCreature& creature) override;
    void resumeAction(BattleCreature& creature) override;
    void playSpecialAction(BattleCreature& creature, int32_t specialActionId, engine::Vector3 wantPos,
                           float time) override;

    void createHead(BattleCreature& creature) override;
    void disposeHead(BattleCreature& creature) override;
    void updateHeads() override;

    void createEffect(BattleCreature& creature, int32_t effectId, float speed, bool unitScale) override;
    int64_t createCastEffect(BattleCreature& creature, int32_t effectId, float speed, bool unitScale) override;
    void endCastEffect(int64_t handle, bool interrupted) override;
    int64_t showEffectFeedback(BattleCreature& creature, int32_t effectId) override;
    void disposeEffectFeedback(int64_t handle) override;
    void pauseEffects() override;
    void resumeEffects() override;

    void playSkillSound(BattleCreature& creature, const std::string& sound) override;
    void playHurtSound(BattleCreature& creature, const std::string& sound) override;
    void stopSkillSound(BattleCreature& creature) override;
    void playLoopSound(BattleCreature& creature, const std::string& name) override;
    void stopLoopSound(BattleCreature& creature) override;

    void showBattleFly(BattleCreature& creature, BattleFly::BattleFlyType kind, int64_t v1, int64_t v2,
                       int64_t v3) override;
    void showBattleResistFly(BattleCreature& creature, int32_t effectType, int32_t rateDec) override;

    void shakeScreen(int32_t type, int32_t durationMs, float range, int32_t interval, bool blur) override;
    void blackScreen(int64_t durationMs) override;
    void cameraFollow(BattleCreature& creature) override;
    void cameraStopFollow() override;
    void showCameraFollow(BattleCreature& creature) override;
    void showCameraStopFollow() override;
    void placeWorldCamera(engine::Vector3 position, engine::Vector3 euler) override;

    void disableSkill(bool isForever) override;
    void firstplaySkillCd(int32_t cdtime) override;
    void onCastSkill(int32_t skillId) override;
    void playSkillCd(int32_t skillId, int32_t cdMs) override;
    void clearWaitCast(int32_t skillId) override;
    void addGuildBossDamage(int64_t damage) override;
    void systemTip(const std::string& languageKey) override;

    int64_t showVitro(const BattleVitroLook& look) override;
    std::optional<engine::Vector3> vitroPosition(int64_t handle) const override;
    void turnVitro(int64_t handle, engine::Vector3 lookAt) override;
    void moveVitro(int64_t handle, engine::Vector3 position) override;
    void growVitroBeam(int64_t handle, float progress, engine::Vector3 aim, float length) override;
    void endVitro(int64_t handle, bool immediately) override;

    int64_t createDisplayEffect(BattleCreature& creature, const BattleDisplayLook& look) override;
    void setDisplayEffectShown(int64_t handle, bool shown) override;
    void playDisplayEffectAction(int64_t handle) override;
    bool displayEffectLoops(int64_t handle) const override;
    void endDisplayEffect(int64_t handle) override;

    int64_t createApAura(BattleCreature& creature, int32_t effectId) override;
    void setApAuraShown(int64_t handle, bool shown) override;
    void setApAuraColor(int64_t handle, engine::Color color) override;

protected:
    BattleDeferred& deferred() { return m_deferred; }

private:
    BattleDeferred& m_deferred;
};

// One show between fights: it is stepped with the frame time until it has finished.
class IBattleShow {
public:
    virtual ~IBattleShow() = default;
    virtual void onUpdate(int32_t frameTime) = 0;
    virtual bool IsFininsh() const = 0;
};

// Everything the battle tells or asks of the flow that runs it. Every member is the flow's to
// answer: a flow that does nothing with a call says so in its own override (NullBattleFlow).
class IBattleFlow {
public:
    virtual ~IBattleFlow() = default;
    // The battle is decided; the outcome equals the winning faction.
    virtual void onBattleEnd(BattleCoreEnums::AttackStatu result) = 0;
    // The wave-change show has ended; the flow loads the next wave.
    virtual void onNextWaveBattle() = 0;
    // The show of one team (team 0 for the transfer screen).
    virtual std::unique_ptr<IBattleShow> makeShow(BattleCore& core, int32_t teamIndex,
                                                  BattleCoreEnums::BattleActionType type) = 0;
};

// The flow of a battle that something else drives step by step (a test, a tool): the shows play
// without a screen, and the end and the wave change are left to the driver, which reads them off
// the core.
class NullBattleFlow final : public IBattleFlow {
public:
    void onBattleEnd(BattleCoreEnums::AttackStatu result) override;
    void onNextWaveBattle() override;
    std::unique_ptr<IBattleShow> makeShow(BattleCore& core, int32_t teamIndex,
                                          BattleCoreEnums::BattleActionType type) override;
};

} // namespace kt
