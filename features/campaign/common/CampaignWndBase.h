#pragma once
// The names of the campaign's windows and the base they share: a window that keeps the layouts
// loaded after its own (the cell templates it copies).
#include "core/Args.h"
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "ui/windows/BaseWnd.h"

#include <string_view>
#include <vector>

namespace kt {

class CampaignWnd : public NewBaseWnd {
public:
    std::string_view typeName() const override { return "CampaignWnd"; }
    void keepLayouts(const std::vector<engine::GameObject*>& objs);
    engine::GameObject* layout(size_t i) const { return i < p_layouts.size() ? p_layouts[i].get() : nullptr; }

    std::vector<engine::Ref<engine::GameObject>> p_layouts;
};

// The argument at `i` when it is a T, else the fallback (no log: the arguments are optional).
template <class T> T argOr(const Args& list, size_t i, T fallback) {
    return argIs<T>(list, i) ? std::any_cast<T>(list[i]) : fallback;
}

} // namespace kt

namespace kt {

class BaseItem;

// An item cell copied from the item-cell layout under `parent` (a blank one without the layout),
// showing a proto id and count, without its name and without a press action of its own.
BaseItem* makeRewardItemCell(engine::GameObject* itemCell, engine::GameObject* parent, int32_t protoId, int32_t count);

} // namespace kt
