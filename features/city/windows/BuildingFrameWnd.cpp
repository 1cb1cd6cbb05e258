#include "features/city/windows/BuildingFrameWnd.h"

#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"
#include "features/city/windows/BuildingNodes.h"
#include "ui/windows/WndTitle.h"

namespace kt {

void BuildingFrameWnd::keepBuildingLayouts(const BaseBuildingVoPtr& record, engine::GameObject* levelUpLayout,
                                           engine::GameObject* leftLayout, engine::GameObject* infoLayout) {
    m_data = record;
    m_levelUpNodeGo = levelUpLayout;
    m_leftNodeGo = leftLayout;
    m_infoNodeGo = infoLayout;
}

void BuildingFrameWnd::bindBuildingFrame(int32_t titleResOne, int32_t titleResTwo, int32_t levelUpType) {
    engine::GameObject* root = gameObject();
    m_topTitleGo = root->findChild("topTitleGo");
    const WndTitleParts title = attachWndTitle(m_topTitleGo.get(), titleResOne, titleResTwo, 0);
    m_basewndtitle = title.bar;
    m_titleLb = title.title;
    m_closeBtn = title.close;
    m_infoNodePosGo = root->findChild("infoNodePosGo");
    if (m_data) {
        attachBuildingNodes(root, m_infoNodePosGo.get(), m_data, m_levelUpNodeGo.get(), m_leftNodeGo.get(),
                            m_infoNodeGo.get(), levelUpType);
    }
}

} // namespace kt
