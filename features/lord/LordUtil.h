#pragma once
// Small helpers the lord profile, college and library windows share: locking requests, texts,
// showing and placing nodes, interface sounds, tutorial steps, table-row look-ups that log a
// missing row, and reading an attribute change's value.
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "ui/utils/UIUtils.h"
#include "world/data/BaseData.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qz_net {
class kvobject;
} // namespace qz_net

namespace kt::engine::ui {
class UILabel;
class UISprite;
} // namespace kt::engine::ui

namespace kt {
class ItemVo;
}

namespace kt::lord {

using ::kt::lan;
void setLan(engine::ui::UILabel* label, const std::string& key);
void guideNext();
void guideStop();
void guideShowCurrent();
void guideHideCurrent();
void flyTip(const std::string& text);
void flyTipKey(const std::string& key);
// The value of an attribute change as a 64-bit number; none for a value that is not a number.
std::optional<int64_t> kvNumber(const qz_net::kvobject& kv);
// The player's amount of a resource type (its attribute read as 64 bits); 0 for an unknown type.
int64_t playerResource(int32_t resType);
// The lord's hero id (attribute 1000001 of the lord's record); 0, logged, without the record.
int64_t lordHeroId();
// The component of the node at `path` below `root`, or none.
template <class T> T* at(engine::GameObject* root, std::string_view path) {
    engine::GameObject* n = root ? root->findChild(path) : nullptr;
    return n ? n->GetOrAddComponent<T>() : nullptr;
}
// The bag's cost items (type 0) of a detail type, in bag order; none on a failed look-up.
std::vector<std::shared_ptr<ItemVo>> costItems(int32_t detailType);
// Removes a listener of a player attribute; nothing once the player store is gone (a window
// destroyed after the managers were dropped must not make a new store).
void unregisterPlayerAttr(int32_t key, const World::AttrListener& listener);
// Moves a node to height `y` in its parent, keeping its other coordinates; nothing for no node.
void setLocalY(engine::GameObject* go, float y);
// The shared title bar on the child "toptitle" of a window shows up to three resource types. The
// bar's close button is the window's own close button: answered for the window to bind (none
// without the bar).
engine::GameObject* showResources(engine::GameObject* wndRoot, int32_t one, int32_t two, int32_t three);

} // namespace kt::lord
