/*
 * Connects the preloader in the core layer to the effects, models and tables of the layers above
 * it, so that the core needs no knowledge of them. One function fills the preloader's hooks with
 * lambdas that look up their manager when they are called, and the other copies a battle skill
 * into the plain record the preloader reads. In the lookups of ids, 0 stands for nothing to load.
 */
#include "battle/flow/preload/BattlePreloadWiring.h"

#include "battle/core/BattleSkillData.h"
#include "battle/core/BattleTables.h"
#include "battle/effects/BattleEffectsControl.h"
#include "battle/effects/BattleEffectsSummon.h"
#include "battle/effects/BattleEffectsTransform.h"
#include "core/Global.h"
#include "core/lang/GameLanguageManager.h"
#include "defs/SpellEffectDefine.h"
#include "tables/RowLookup.h"
#include "tables/wheel_vip_chat.h"
#include "world/WorldServices.h"
#include "world/effect/BaseEffect.h"
#include "world/effect/EffectManager.h"
#include "world/model/ModelCacheManager.h"

#include <memory>

namespace kt {

namespace {

// Passes the preloader's questions on to a pooled effect. It is built only around an effect that
// exists, so its methods do not check for null.
class PooledPreloadEffect final : public IPreloadEffect {
public:
    explicit PooledPreloadEffect(BaseEffectPtr effect) : m_effect(std::move(effect)) {}
    int32_t effectId() const override { return m_effect->effectId(); }
    int32_t loadPercent() const override { return m_effect->loadPercent(); }
    void setEffectBaseResourceGC() override { m_effect->setEffectBaseResourceGC(); }

private:
    BaseEffectPtr m_effect;
};

} // namespace

// Assigns just the hooks named here and leaves the others as they are. Running it again replaces
// the same hooks.
void installBattlePreloadWiring() {
    PreloadServices& h = PreloadHooks::get();
    h.preCacheEffect = [](int32_t effectId) -> PreloadEffectPtr {
        // The null effect is turned into a null pointer here, because a wrapper around it would
        // look valid and fail at its first call.
        BaseEffectPtr e = Global::use<EffectManager>().PreCacheEffect(effectId);
        return e ? std::make_shared<PooledPreloadEffect>(std::move(e)) : nullptr;
    };
    h.preLoadModelsWithRide = [](const std::vector<ModelPreLoadWithRide>& models, PreloadServices::FinCall finish,
                                 PreloadServices::ProcessCall progress) {
        // The BATTLE model type is fixed here, since the preloader's hook has no parameter for it.
        Global::use<ModelCacheManager>().preLoadModelsWithRide(models, std::move(finish), std::move(progress),
                                                               World::BaseModel::ModelType::BATTLE);
    };
    h.vitroEffectId = [](int32_t vitroId) -> int32_t {
        // Called with mayLack because a vitro id without a display row is an accepted case and
        // gives 0.
        const auto* row = Proto::findRow<Proto::vitro_display_proto>(vitroId, Proto::mayLack);
        return row ? row->effect_id : 0;
    };
    h.skillEffectModelId = [](int32_t effectType, const std::vector<int32_t>& args) -> int32_t {
        // The effect types whose first effect brings a model of its own.
        switch (effectType) {
        case SpellEffectDefine::SPELL_EFFECT_DEACTIVE_SHEEP:
            // The model the battle shows for the sheep, so the one preloaded is the one used.
            return BattleEffectControl::getModelId(args, GameLanguageManager::Instance().isArabic());
        case SpellEffectDefine::SPELL_EFFECT_DEACTIVE_AVATAR:
            return BattleEffectAvatar::getModelId(BattleTables::fromLoaded(), args);
        case SpellEffectDefine::SPELL_EFFECT_ACTIVE_CALL:
            return BattleEffectActiveCall::getModelId(args);
        // Every other effect type gives 0, whatever its arguments are.
        default:
            return 0;
        }
    };
    h.routineHost = []() -> engine::Behaviour* { return World::gameStartBehaviour(); };
}

// Copies only what preloading uses. The skill's m_cast_fx, for one, is not carried over, so a
// newly preloaded field has to be added here as well.
PreloadSkill preloadSkillOf(const BattleActiveSkillData& skill) {
    PreloadSkill p;
    p.m_sing_fx = skill.m_sing_fx;
    p.m_hit_fx = skill.m_hit_fx;
    p.m_buffid = skill.m_buffid;
    const SkillBuffData& buff = skill.m_skillbuffData;
    p.m_buffDisplayId = buff.m_displayid;
    p.m_buffEffectId = buff.m_effectid;
    p.m_buffHasEffectData = !buff.m_skilleffectData.checkNull();
    // type() counts effects from 1 while m_argsList counts from 0, so this line and the next both
    // read the first effect.
    p.m_firstEffectType = buff.m_skilleffectData.type(1);
    p.m_firstEffectArgs = buff.m_skilleffectData.m_argsList[0];
    p.m_vitro_id = skill.m_vitro_id;
    p.m_cast_sound = skill.m_cast_sound;
    p.m_hit_sound = skill.m_hit_sound;
    p.m_sing_sound = skill.m_sing_sound;
    return p;
}

} // namespace kt
