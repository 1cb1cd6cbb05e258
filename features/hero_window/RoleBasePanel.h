#pragma once
// The base of every tab panel that shows one hero, the lord or one mount, in the hero window and
// in the mount window: the record shown and the three facts the owning window tells it.
#include "core/KetravoBehaviour.h"
#include "engine/Ref.h"
#include "world/data/BaseData.h"

namespace kt {

class RoleBasePanel : public KetravoBehaviour {
public:
    std::string_view typeName() const override { return "RoleBasePanel"; }

    // Stores the record; a panel stores first, then redraws from it.
    virtual void setData(const World::BaseDataPtr& herodata) { p_heroData = herodata; }

    // A hero window's tab frame hands its item-cell template and own-roster flag; a mount
    // window's, its own-mount and display-only flags.
    void setFromHeroWindow(engine::GameObject* itemcellgo, bool isself) {
        p_itemcellgofromparent = itemcellgo;
        p_isselffromparent = isself;
    }
    void setFromMountWindow(bool isself, bool isonlyshow) {
        p_isselffromparent = isself;
        p_isonleshowfromparent = isonlyshow;
    }

    // Shared with the store or the window that made it: a record replaced there stays valid here.
    World::BaseDataPtr p_heroData;
    engine::Ref<engine::GameObject> p_itemcellgofromparent;
    bool p_isselffromparent = true;
    bool p_isonleshowfromparent = false;
};

} // namespace kt
