#include "features/recruiting/HeroCollectionParts.h"

#include "core/log/LoggerHelper.h"
#include "engine/Instantiate.h"
#include "features/recruiting/NewBarRoleCell.h"
#include "ui/windows/UIServices.h"

namespace kt::hero_collection {

NewBarRoleCell* placeHeroCell(engine::GameObject* tmpl, engine::GameObject* pos, std::function<void()> onTap,
                              std::string_view owner) {
    if (!tmpl || !pos) {
        LoggerHelper::ErrorF("{}: no hero cell template or no \"RolePos\"", owner);
        return nullptr;
    }
    engine::GameObject* copy = engine::Instantiate(tmpl, pos);
    copy->transform()->setLocalScale(engine::Vector3(1, 1, 1));
    copy->transform()->setLocalPosition(engine::Vector3(0, 0, 0));
    copy->SetActive(true);
    auto* cell = copy->AddComponent<NewBarRoleCell>();
    cell->onClick = [tap = std::move(onTap)](const World::BaseDataPtr&) {
        if (tap) {
            tap();
        }
    };
    return cell;
}

engine::GameObject* addTitleBar(engine::GameObject* tmpl, engine::GameObject* parent, int32_t one, int32_t two,
                                int32_t edgeAdd) {
    if (!tmpl || !parent) {
        return nullptr;
    }
    engine::GameObject* bar = engine::Instantiate(tmpl, parent);
    if (auto* title = Services<UIFactories>::callOr("title bar", &UIFactories::topTitle,
                                                    static_cast<TopTitleBase*>(nullptr), *bar)) {
        title->setResType(one, two, 0, false, edgeAdd);
    }
    return bar;
}

} // namespace kt::hero_collection
