#include "ui/utils/ScreenCover.h"

#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIRoot.h"
#include "ui/root/UIManager.h"

#include <algorithm>
#include <cmath>

namespace kt {

void coverScreen(engine::GameObject* go) {
    auto* box = go ? go->GetComponent<engine::ui::BoxCollider>() : nullptr;
    if (!box) {
        return;
    }
    const UIScreen& screen = UIScreen::Instance();
    const float w = static_cast<float>(std::max<int32_t>(1136, screen.getScreenW()));
    const float h = static_cast<float>(std::max<int32_t>(640, screen.getScreenH()));
    // The screen's corners in the interface root's space, whose origin is the screen's centre,
    // taken into the node's own space through the world.
    engine::ui::UIRoot* root = engine::ui::UIRoot::findFor(go);
    engine::Transform* rootT = root ? root->gameObject()->transform() : nullptr;
    engine::Transform* own = go->transform();
    auto local = [&](float x, float y) {
        const engine::Vector3 world = rootT ? rootT->TransformPoint({x, y, 0.0f}) : engine::Vector3{x, y, 0.0f};
        return own->InverseTransformPoint(world);
    };
    const engine::Vector3 a = local(-w / 2.0f, -h / 2.0f);
    const engine::Vector3 b = local(w / 2.0f, h / 2.0f);
    box->setCenter({(a.x + b.x) / 2.0f, (a.y + b.y) / 2.0f, 0.0f});
    box->setSize({std::fabs(b.x - a.x), std::fabs(b.y - a.y), box->size().z});
}

} // namespace kt
