/*
 * Makes one reward cell under a parent, from a template or from scratch, and fills it with a proto
 * id and count.
 */
#include "features/campaign/common/CampaignWndBase.h"

#include "core/log/LoggerHelper.h"
#include "engine/Instantiate.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemVo.h"

#include <memory>

namespace kt {

BaseItem* makeRewardItemCell(engine::GameObject* itemCell, engine::GameObject* parent, int32_t protoId, int32_t count) {
    engine::GameObject* go =
        itemCell ? engine::Instantiate(itemCell, parent) : engine::GameObject::Create("itemCell", parent);
    go->SetActive(true);
    go->transform()->setLocalScale(engine::Vector3::one());
    // A copied template may already carry a BaseItem, which is then reused; one is added only when
    // it is absent, as on the blank object.
    auto* item = go->GetComponent<BaseItem>();
    if (!item) {
        item = go->AddComponent<BaseItem>();
    }
    item->is_needShowName = false;
    item->setTouchEnable(false);
    auto vo = std::make_shared<ItemVo>();
    // A failed lookup is logged but not fatal: the cell still receives the vo and is returned, so
    // callers get a cell for each reward they ask for.
    if (Status s = vo->initDataByProtoId(protoId, count, 0); !s) {
        LoggerHelper::ErrorF("campaign: reward item {} cannot be shown: {}", protoId, s.error().message);
    }
    item->SetData(vo);
    return item;
}

} // namespace kt
