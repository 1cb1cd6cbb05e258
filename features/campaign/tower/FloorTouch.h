#pragma once
// The touch area of a scene of floor models (the tower, the treasure outposts): a touch on a
// floor highlights it and, when the finger comes up close to where it went down, taps it; a
// finger that came up farther away only drops the highlight. The scene names its floors' models
// and what a tap does.
#include "core/Global.h"
#include "engine/Ref.h"
#include "ui/touch/BaseTouchArea.h"

namespace kt {

namespace engine::ui {
class BoxCollider;
}
namespace World {
class BaseModel;
}

class FloorTouch : public BaseTouchArea {
public:
    void onTouchBegin() override;
    void onTouchEnd() override;

    void onTouchCollider(engine::ui::BoxCollider* co);
    // A tap on `go`: its highlight goes, then the scene acts on it.
    void onClickCollider(engine::GameObject* go);
    void onMoveUpCollider(engine::GameObject* go);
    void setSelect(bool on, engine::GameObject* go);
    // The finger came up close enough to where it went down to count as a tap.
    bool isCanSendMessage() const;

    float m_dragMax = 40.0f;
    engine::Ref<engine::GameObject> m_clickGo;

protected:
    // The model of the floor `go` stands for; none off the floors.
    virtual World::BaseModel* floorModelOf(engine::GameObject* go) const = 0;
    virtual void onTapFloor(engine::GameObject* go) = 0;
};

// The touch area over the floors a scene manager shows: the manager names a tapped object's
// floor (`Level`, with its model) and takes the tap.
template <class Manager, class Level> class FloorTouchOf : public FloorTouch {
protected:
    World::BaseModel* floorModelOf(engine::GameObject* go) const override {
        const Level* level = Global::use<Manager>().getLevelByGameObj(go);
        return level ? level->p_model.get() : nullptr;
    }
    void onTapFloor(engine::GameObject* go) override {
        Manager& mgr = Global::use<Manager>();
        if (const Level* level = mgr.getLevelByGameObj(go)) {
            // A copy: the tap may rebuild the shown floors.
            const Level clicked = *level;
            mgr.onClickModel(clicked);
        }
    }
};

} // namespace kt
