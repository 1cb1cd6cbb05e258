/*
 * Shows a row of sprites cloned from one template and marks the chosen one by swapping sprite
 * names. Init has to supply the template and names before setData, which destroys the old row,
 * clones a new one, centres it and then applies the choice. Later choices only rename sprites in
 * the existing row.
 */
#include "ui/grid/QVGridTag.h"

#include "engine/ui/UISprite.h"
#include "engine/ui/UITools.h"

#include <algorithm>

namespace kt {

void QVGridTag::Init(engine::ui::UISprite* taggo, std::string normalpath, std::string choosepath, int cellwidth) {
    m_taggo = engine::Ref<engine::ui::UISprite>(taggo);
    p_normalpath = std::move(normalpath);
    p_choosepath = std::move(choosepath);
    p_cellwidth = cellwidth;
    m_tags.clear();
}

void QVGridTag::setData(int totalnum, int chooseindex) {
    for (auto& t : m_tags) {
        if (t) {
            engine::Object::Destroy(t->gameObject());
        }
    }
    m_tags.clear();
    if (m_taggo) {
        for (int i = 0; i < totalnum; ++i) {
            engine::GameObject* copy = engine::ui::UITools::addChild(gameObject(), m_taggo->gameObject());
            if (!copy) {
                continue;
            }
            if (auto* sp = copy->findComponent<engine::ui::UISprite>()) {
                copy->SetActive(true);
                m_tags.emplace_back(sp);
            }
        }
    }
    resetPos();
    // Choosing comes last because an index is accepted only if its tag already exists.
    setChooseIndex(std::max(0, chooseindex));
}

void QVGridTag::resetPos() {
    const int n = static_cast<int>(m_tags.size());
    const int a = std::max(0, n - 1);
    for (int j = 0; j < n; ++j) {
        if (m_tags[j]) {
            // Centres the row around 0: three tags of width 30 give a halfRow of 30 and stand at
            // -30, 0 and 30. The halving is in whole units, so two tags of width 31 stand at -15
            // and 16.
            const int halfRow = (a * p_cellwidth) / 2;
            const auto x = static_cast<float>(-halfRow + j * p_cellwidth);
            m_tags[j]->transform()->setLocalPosition({x, 0, 0});
        }
    }
}

void QVGridTag::setChooseIndex(int index) {
    const int n = static_cast<int>(m_tags.size());
    if (index < 0 || index >= n) {
        return;
    }
    for (int j = 0; j < n; ++j) {
        if (m_tags[j]) {
            m_tags[j]->setSpriteName(j == index ? p_choosepath : p_normalpath);
        }
    }
}

} // namespace kt
