#pragma once
// What the battle's display keeps per unit, per effect handle and per spell object (shared by its
// two source files only).
#include "battle/flow/BattleWorldDisplay.h"
#include "core/util/UtilsGame.h"
#include "engine/GameObject.h"
#include "world/effect/BaseEffect.h"
#include "world/model/BaseModel.h"
#include "world/objects/GOBase.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kt {

// The first node of that name below `root`, by the one search the world uses for every bone and
// part (UtilsGame::GetChild): a spell object aims at the very bone an effect on that bone sits on.
inline engine::GameObject* battleNodeNamed(engine::GameObject* root, std::string_view name) {
    engine::Transform* found = root ? UtilsGame::GetChild(root->transform(), name) : nullptr;
    return found ? found->gameObject() : nullptr;
}

// Another shape of a unit: asked for, built from the model cache, put on the creature.
struct BattleWorldDisplay::Avatar {
    uint64_t serial = 0;
    int32_t modelId = 0;
    BattleAvatarKind kind = BattleAvatarKind::TRANSFORM;
    World::BaseModelPtr model;
    bool built = false;
    bool on = false;
};

struct BattleWorldDisplay::Shown {
    std::weak_ptr<BattleCreature> creature;
    std::shared_ptr<World::GOBaseCreature> object;
    // The unit's own completion while it waits for the world's model; empty once called or when
    // the unit does not wait.
    std::function<void()> done;
    bool joined = false;
    bool active = true;
    // The state tints on the unit by key, oldest first (put on again when the model comes late).
    std::vector<std::pair<std::string, int32_t>> tints;
    std::vector<Avatar> avatars;
    // The running special move (0 for none), how long it may still hold the unit's actions, and
    // the latest action the simulation played meanwhile.
    uint64_t special = 0;
    int32_t specialLeftMs = 0;
    std::optional<std::pair<std::string, float>> heldAction;
};

// An effect by handle: a cast effect, a feedback visual, a buff's or passive skill's display or
// the AP aura. The pool hands a finished effect out again, so the effect counts as this slot's
// only while its use count is the one it had when made.
struct BattleWorldDisplay::EffectSlot {
    std::shared_ptr<BaseEffect> effect;
    uint32_t use = 0;
    int64_t unit = 0;
    // A lasting effect asked for before its unit's model came: made once the model is there.
    std::optional<BattleDisplayLook> pending;
    // The aura plays at scale 1, a display at the unit's effect scale.
    bool aura = false;
    // Kept for the effect whatever its template's state: a hide or a colour holds once it shows.
    bool shown = true;
    std::optional<engine::Color> color;
};

// A spell object's effect or model, with the settings of a beam before it grew.
struct BattleWorldDisplay::VitroSlot {
    std::shared_ptr<BaseEffect> effect;
    uint32_t use = 0;
    std::shared_ptr<ModelEffect> model;
    bool beamSaved = false;
    engine::Ref<engine::GameObject> point;
    engine::Ref<engine::GameObject> beam;
    engine::Vector3 pointLocal;
    engine::Vector3 pointStart;
    float beamScaleZ = 1.0f;
    float meshZ = 1.0f;
};

} // namespace kt
