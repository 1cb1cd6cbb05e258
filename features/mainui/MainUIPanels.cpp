/*
 * Ends each of the three displays by destroying the game object that carries it, not just the
 * behaviour.
 */
#include "features/mainui/MainUIPanels.h"

#include "engine/GameObject.h"

namespace kt {

void WorldMapPanel::toDestory() {
    engine::Object::Destroy(gameObject());
}

void FieldPanel::toDestory() {
    engine::Object::Destroy(gameObject());
}

void BattleHud::toDestory() {
    engine::Object::Destroy(gameObject());
}

} // namespace kt
