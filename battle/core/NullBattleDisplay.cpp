// The display of a battle nobody watches. Each member says what a headless battle does with the
// request: a model counts as made at the next flush, and everything else shows nothing and answers
// "nothing shown".
#include "battle/core/BattleSink.h"

namespace kt {

void NullBattleDisplay::createModel(BattleCreature&, float, std::function<void()> done) {
    m_deferred.post(std::move(done));
}

// Models: there are none to move, hide, tint or dress.
void NullBattleDisplay::destroyModel(BattleCreature&) {}
void NullBattleDisplay::moved(BattleCreature&) {}
void NullBattleDisplay::setModelActive(BattleCreature&, bool) {}
void NullBattleDisplay::setShadow(BattleCreature&, bool, BattleShowStart) {}
void NullBattleDisplay::deathFade(BattleCreature&, float, BattleShowStart) {}
void NullBattleDisplay::materialTint(BattleCreature&, std::string_view, int32_t, bool) {}
void NullBattleDisplay::modelAvatar(BattleCreature&, int32_t, BattleAvatarKind, bool) {}
std::optional<engine::Vector3> NullBattleDisplay::boneWorldPosition(const BattleCreature&, const std::string&) const {
    return std::nullopt;
}
std::optional<engine::Vector3> NullBattleDisplay::modelPosition(const BattleCreature&) const {
    return std::nullopt;
}
// Nothing is shown, so nothing is loaded ahead.
void NullBattleDisplay::unitMadeMidFight(const BattleBaseController&) {}

// Actions: no model plays them (the simulation ends each by its own clock), so none is there.
void NullBattleDisplay::playActionSpeed(BattleCreature&, const std::string&, float, BattleShowStart) {}
bool NullBattleDisplay::hasAction(const BattleCreature&, const std::string&) const {
    return false;
}
void NullBattleDisplay::pauseAction(BattleCreature&) {}
void NullBattleDisplay::resumeAction(BattleCreature&) {}
void NullBattleDisplay::playSpecialAction(BattleCreature&, int32_t, engine::Vector3, float) {}

// No name plates.
void NullBattleDisplay::createHead(BattleCreature&) {}
void NullBattleDisplay::disposeHead(BattleCreature&) {}
void NullBattleDisplay::updateHeads() {}

// No effects: the handles are 0, which name nothing.
void NullBattleDisplay::createEffect(BattleCreature&, int32_t, float, bool) {}
int64_t NullBattleDisplay::createCastEffect(BattleCreature&, int32_t, float, bool) {
    return 0;
}
void NullBattleDisplay::endCastEffect(int64_t, bool) {}
int64_t NullBattleDisplay::showEffectFeedback(BattleCreature&, int32_t) {
    return 0;
}
void NullBattleDisplay::disposeEffectFeedback(int64_t) {}
void NullBattleDisplay::pauseEffects() {}
void NullBattleDisplay::resumeEffects() {}

// No sounds.
void NullBattleDisplay::playSkillSound(BattleCreature&, const std::string&) {}
void NullBattleDisplay::playHurtSound(BattleCreature&, const std::string&) {}
void NullBattleDisplay::stopSkillSound(BattleCreature&) {}
void NullBattleDisplay::playLoopSound(BattleCreature&, const std::string&) {}
void NullBattleDisplay::stopLoopSound(BattleCreature&) {}

// No floating texts.
void NullBattleDisplay::showBattleFly(BattleCreature&, BattleFly::BattleFlyType, int64_t, int64_t, int64_t) {}
void NullBattleDisplay::showBattleResistFly(BattleCreature&, int32_t, int32_t) {}

// No camera.
void NullBattleDisplay::shakeScreen(int32_t, int32_t, float, int32_t, bool) {}
void NullBattleDisplay::blackScreen(int64_t) {}
void NullBattleDisplay::cameraFollow(BattleCreature&) {}
void NullBattleDisplay::cameraStopFollow() {}
void NullBattleDisplay::showCameraFollow(BattleCreature&) {}
void NullBattleDisplay::showCameraStopFollow() {}
void NullBattleDisplay::placeWorldCamera(engine::Vector3, engine::Vector3) {}

// No battle screen.
void NullBattleDisplay::disableSkill(bool) {}
void NullBattleDisplay::firstplaySkillCd(int32_t) {}
void NullBattleDisplay::onCastSkill(int32_t) {}
void NullBattleDisplay::playSkillCd(int32_t, int32_t) {}
void NullBattleDisplay::clearWaitCast(int32_t) {}
void NullBattleDisplay::addGuildBossDamage(int64_t) {}
void NullBattleDisplay::systemTip(const std::string&) {}

// No spell objects: nothing is shown, and nothing has a position.
int64_t NullBattleDisplay::showVitro(const BattleVitroLook&) {
    return 0;
}
std::optional<engine::Vector3> NullBattleDisplay::vitroPosition(int64_t) const {
    return std::nullopt;
}
void NullBattleDisplay::turnVitro(int64_t, engine::Vector3) {}
void NullBattleDisplay::moveVitro(int64_t, engine::Vector3) {}
void NullBattleDisplay::growVitroBeam(int64_t, float, engine::Vector3, float) {}
void NullBattleDisplay::endVitro(int64_t, bool) {}

// No display effects: none is made, so none loops.
int64_t NullBattleDisplay::createDisplayEffect(BattleCreature&, const BattleDisplayLook&) {
    return 0;
}
void NullBattleDisplay::setDisplayEffectShown(int64_t, bool) {}
void NullBattleDisplay::playDisplayEffectAction(int64_t) {}
bool NullBattleDisplay::displayEffectLoops(int64_t) const {
    return false;
}
void NullBattleDisplay::endDisplayEffect(int64_t) {}

// No aura: none is made, so there is nothing to show, hide or colour.
int64_t NullBattleDisplay::createApAura(BattleCreature&, int32_t) {
    return 0;
}
void NullBattleDisplay::setApAuraShown(int64_t, bool) {}
void NullBattleDisplay::setApAuraColor(int64_t, engine::Color) {}

} // namespace kt
