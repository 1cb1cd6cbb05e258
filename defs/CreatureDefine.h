#pragma once
// Kinds of creatures, model id ranges, speeds, bone, attach-point and shader names.
#include <cstdint>
#include <string_view>

namespace kt {

class CreatureDefine {
public:
    // Base of the model ids of items.
    static constexpr int32_t ITEM_MODEL_ID_INDEX = 100000;
    // Base of the model ids of mounts.
    static constexpr int32_t RIDE_MODEL_ID_INDEX = 200000;
    // Values of attribute 1004.
    static constexpr int32_t HEROTYPE_LORD = 1;
    static constexpr int32_t HEROTYPE_HERO = 2;
    static constexpr int32_t HEROTYPE_RIDE = 3;
    // Monster kinds.
    static constexpr uint8_t TYPE_MONSTER = 1;
    static constexpr uint8_t TYPE_ELITE = 2;
    static constexpr uint8_t TYPE_BOSS = 3;
    static constexpr uint8_t TYPE_FINALBOSS = 4;
    // Player units and stage objects.
    static constexpr uint8_t TYPE_PLAYER = 11;
    static constexpr uint8_t TYPE_FIELD = 21;
    static constexpr int32_t SHOW_EFFECT_TYPE_NORMAL = 1;
    static constexpr int32_t SHOW_EFFECT_TYPE_ALWAYS = 2;
    // Movement speed in thousandths of a world unit per second.
    static constexpr int32_t MOVE_SPEED_SEC_MM = 6000;
    // Turning speed.
    static constexpr float ROTATE_SPEED = 0.72f;
    // Class types.
    static constexpr int32_t CLASSTYPE_FORCE = 1;
    static constexpr int32_t CLASSTYPE_MAGIC = 2;
    // Child node above the head.
    static constexpr std::string_view HEAD_POS_NAME = "HeadPos";
    // Child node of the name board.
    static constexpr std::string_view BILLBOARD_POS_NAME = "BillBoardPos";
    // Skeleton root and spine bones.
    static constexpr std::string_view BONE_ROOT_NAME = "Bip001";
    static constexpr std::string_view BONE_SPINE_NAME = "Bip001 Spine1";
    // Child node of the ground shadow.
    static constexpr std::string_view SHADOW_NAME = "shadow";
    // Attach point of a rider on a mount.
    static constexpr std::string_view RIDE_ROOT_NAME = "guadian";
    // Shader of the hit flash.
    static constexpr std::string_view SHADER_CHARACTER_FLASH_NAME = "character/character_reflectrim";
    // Shader of the death fade.
    static constexpr std::string_view SHADER_CHARACTER_DEAD_NAME = "character/character_fade";
    // Shader of the hurt tint.
    static constexpr std::string_view SHADER_CHARACTER_HURT_NAME = "character/character_hurt";
    // Shader of the outline.
    static constexpr std::string_view SHADER_CHARACTER_OUTLINE_NAME = "character/out_line";
    // Height added above the head point.
    static constexpr float CREATURE_HEAD_POSY_ADD = 0.4f;
    // Standard creature height.
    static constexpr float CREATURE_STANDARD_HIGHT = 2.0f;
    // Height rate of effect scaling.
    static constexpr float CREATURE_EFFECT_SCALE_HIGHT_RATE = 2.0f;
};

} // namespace kt
