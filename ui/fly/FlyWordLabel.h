#pragma once
// One tip row: the text laid out as pieces under the child "pos", each a copy of the child
// "Label" (text) or "ressp" (a resource icon, from a marker "<" resource type id ">"), placed
// left to right from the pen position and then centred on the tip.
#include "core/KetravoBehaviour.h"

#include <cstdint>
#include <string>

namespace kt {

class FlyWordLabel : public KetravoBehaviour {
public:
    // Stores the text and lays the row out at once when the children are known.
    void setString(const std::string& text, int32_t totalWidth);

    engine::Ref<engine::Transform> m_posform;
    engine::Ref<engine::GameObject> m_labelgo;
    engine::Ref<engine::GameObject> m_resspgo;
    int32_t m_startposX = 0;
    int32_t m_startposY = 0;
    int32_t m_posX = 0;
    int32_t m_posY = 0;
    bool is_init = false;
    bool is_havedata = false;
    std::string m_content;

    void _Awake() override;
    void layout();

private:
    void addText(const std::string& text);
    void addIcon(int32_t resType);
    void place(engine::GameObject* piece, int32_t width);
};

} // namespace kt
