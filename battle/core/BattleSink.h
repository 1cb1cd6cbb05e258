#pragma once
// How the battle simulation reaches what it does not own: the display (models, animations,
// effects, name plates, the camera, the battle screen) and the battle flow (the end of the battle,
// the wave change, and the shows played between fights). The simulation never waits on, and never
// reads back from, either one beyond what is declared here, so a headless run with the null
// display gives the same battle as one that is shown.
#include "battle/core/BattleTypes.h"
#include "engine/Math.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kt {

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

class IBattleDisplay {
public:
    virtual ~IBattleDisplay() = default;

    // Builds the creature's model, starting `delaySec` seconds of engine time from now, and calls
    // `done` once the model exists; never inside this call.
    virtual void createModel(BattleCreature& creature, float delaySec, std::function<void()> done) = 0;
    // The creature is gone; its model is no longer needed.
    virtual void destroyModel(BattleCreature&) {}
    // The shown position or the facing of the creature changed.
    virtual void moved(BattleCreature&) {}
    virtual void playAction(BattleCreature&, const std::string& /*action*/) {}
    virtual bool hasAction(const BattleCreature&, const std::string& /*action*/) const { return false; }
    // Whether an action ends at the creature's next step. A display that plays animations answers
    // false and calls `BattleCreature::actionFinished` when one ends.
    virtual bool finishesActionsAtOnce() const { return true; }
    virtual void pauseAction(BattleCreature&) {}
    virtual void resumeAction(BattleCreature&) {}
    virtual void setShadow(BattleCreature&, bool /*shadow*/) {}
    virtual void disposeHead(BattleCreature&) {}
    virtual void createHead(BattleCreature&) {}
    // The model node shown or hidden (a scripted scene hides units it brings in later).
    virtual void setModelActive(BattleCreature&, bool /*active*/) {}
    // The death fade of the creature started (or was dropped, with a length of 0).
    virtual void deathFade(BattleCreature&, float /*seconds*/) {}
    virtual void createEffect(BattleCreature&, int32_t /*effectId*/) {}
    virtual void pauseEffects() {}
    virtual void resumeEffects() {}
    // The battle screen: skill buttons off, and the lord's first cooldown.
    virtual void disableSkill(bool /*isForever*/) {}
    virtual void firstplaySkillCd(int32_t /*cdtime*/) {}
    // A floating text over the creature: kind 1 damage (first value an HP effect code), 2 buff,
    // 3 a custom text.
    virtual void showBattleFly(BattleCreature&, int32_t /*kind*/, int64_t /*v1*/, int64_t /*v2*/, int64_t /*v3*/) {}
    // A state tint on the creature's model under a key (kind 8 burned, 9 poisoned, 10 frozen,
    // 12 paralysed), or its removal.
    virtual void materialTint(BattleCreature&, std::string_view /*key*/, int32_t /*kind*/, bool /*shown*/) {}
    // Another model shown in place of the creature's own (a sheep), or the own model back.
    virtual void modelAvatar(BattleCreature&, int32_t /*modelId*/, bool /*shown*/) {}
    // An action with a speed factor (1 = normal).
    virtual void playActionSpeed(BattleCreature&, const std::string& /*action*/, float /*speed*/) {}
    virtual void shakeScreen(int32_t /*type*/, int32_t /*durationMs*/, float /*range*/, int32_t /*interval*/,
                             bool /*blur*/) {}
    virtual void blackScreen(int64_t /*durationMs*/) {}
    // The battle screen: a lord's cast started, its cooldown, a chosen skill no longer waits, the
    // guild boss's damage counter and a tip ("BATTLE_COMBAT_ERROR_..." keys).
    virtual void onCastSkill(int32_t /*skillId*/) {}
    virtual void playSkillCd(int32_t /*skillId*/, int32_t /*cdMs*/) {}
    virtual void clearWaitCast(int32_t /*skillId*/) {}
    virtual void addGuildBossDamage(int64_t /*damage*/) {}
    virtual void systemTip(const std::string& /*languageKey*/) {}
    // The world camera follows the creature's model, or stops following.
    virtual void cameraFollow(BattleCreature&) {}
    virtual void cameraStopFollow() {}
    // Flying and area spell objects. `showVitro` answers a handle of the display's own (0 when
    // nothing is shown); the other calls name it. `vitroPosition` is the shown effect's world
    // position, none once it stopped running. A beam keeps its settings from the first
    // `growVitroBeam` and gets them back in `endVitro`; `immediately` destroys a still running effect.
    virtual int64_t showVitro(const BattleVitroLook&) { return 0; }
    virtual std::optional<engine::Vector3> vitroPosition(int64_t /*handle*/) const { return std::nullopt; }
    virtual void turnVitro(int64_t /*handle*/, engine::Vector3 /*lookAt*/) {}
    virtual void moveVitro(int64_t /*handle*/, engine::Vector3 /*position*/) {}
    virtual void growVitroBeam(int64_t /*handle*/, float /*progress*/, engine::Vector3 /*aim*/, float /*length*/) {}
    virtual void endVitro(int64_t /*handle*/, bool /*immediately*/) {}
    // The world position of a bone of the creature's model; none without a model or such a bone.
    virtual std::optional<engine::Vector3> boneWorldPosition(const BattleCreature&, const std::string& /*bone*/) const {
        return std::nullopt;
    }
    // Display effects of buffs and passive skills: made once per record (0 when nothing is shown),
    // shown or hidden, their action played, asked whether they loop, and ended.
    virtual int64_t createDisplayEffect(BattleCreature&, const BattleDisplayLook&) { return 0; }
    virtual void setDisplayEffectShown(int64_t /*handle*/, bool /*shown*/) {}
    virtual void playDisplayEffectAction(int64_t /*handle*/) {}
    virtual bool displayEffectLoops(int64_t /*handle*/) const { return false; }
    virtual void endDisplayEffect(int64_t /*handle*/) {}
    // The world camera's place for the next wave.
    virtual void placeWorldCamera(engine::Vector3 /*position*/, engine::Vector3 /*euler*/) {}
    // The shows between fights: the camera following the entrance's leader and let go, a unit's
    // looping skill sound started and stopped, and the name plates moved after units moved.
    virtual void showCameraFollow(BattleCreature&) {}
    virtual void showCameraStopFollow() {}
    virtual void playLoopSound(BattleCreature&, const std::string& /*name*/) {}
    virtual void stopLoopSound(BattleCreature&) {}
    virtual void updateHeads() {}
};

// The display of a battle nobody watches: models exist once the deferred queue is flushed, and
// every action ends at once.
class NullBattleDisplay final : public IBattleDisplay {
public:
    explicit NullBattleDisplay(BattleDeferred& deferred) : m_deferred(deferred) {}
    void createModel(BattleCreature& creature, float delaySec, std::function<void()> done) override;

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

class IBattleFlow {
public:
    virtual ~IBattleFlow() = default;
    // The battle is decided; the outcome equals the winning faction.
    virtual void onBattleEnd(BattleCoreEnums::AttackStatu /*result*/) {}
    // The wave-change show has ended; the flow loads the next wave.
    virtual void onNextWaveBattle() {}
    // The show of one team (team 0 for the transfer screen).
    virtual std::unique_ptr<IBattleShow> makeShow(BattleCore& core, int32_t teamIndex,
                                                  BattleCoreEnums::BattleActionType type);
};

} // namespace kt
