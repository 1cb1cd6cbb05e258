#pragma once
// A row of page tags under a grid: one sprite per data item, centred on the component's object,
// the chosen one showing its own sprite name.
#include "core/KetravoBehaviour.h"

#include <string>
#include <vector>

namespace kt {

namespace engine::ui {
class UISprite;
}

class QVGridTag : public KetravoBehaviour {
public:
    std::string p_normalpath;
    std::string p_choosepath;
    int p_cellwidth = 30;

    void Init(engine::ui::UISprite* taggo, std::string normalpath, std::string choosepath, int cellwidth);
    // Rebuilds `totalnum` tags and chooses max(0, chooseindex).
    void setData(int totalnum, int chooseindex);
    // Outside the tags nothing changes.
    void setChooseIndex(int index);

    const std::vector<engine::Ref<engine::ui::UISprite>>& tags() const { return m_tags; }

private:
    void resetPos();

    std::vector<engine::Ref<engine::ui::UISprite>> m_tags;
    engine::Ref<engine::ui::UISprite> m_taggo;
};

} // namespace kt
