#pragma once
// Keeps a sprite that carries lettering readable while the interface is mirrored for Arabic: at
// creation its horizontal scale is turned back.
#include "core/KetravoBehaviour.h"

#include <string>

namespace kt {

class QVWordSprite : public KetravoBehaviour {
public:
    void _Awake() override;
    std::string_view typeName() const override { return "QVWordSprite"; }
};

// An atlas name and a sprite name.
class SpriteInfo {
public:
    std::string Atlas;
    std::string Sprite;
};

} // namespace kt
