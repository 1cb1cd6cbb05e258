#pragma once
// A war map of points, the way the league war's cities and the guild war's points are laid out:
// each point is an object named after the map's marker and the point's id under the scene
// template's root, perhaps with a child "BottomPos" that a focus brings to the middle of the view;
// a head floats over every point that has an object; one point is focused and its head may wear
// the focus mark. The camera slides level over the ground (the plane through the scene root) and,
// while the map has its touch area, stays within the area's bounds.
//
// The entry to a map asks for the map while it holds no point, and the map's answer enters it; an
// answer without a point is entered once as it is, or the entry would ask for it again without end.
//
// Each war manager keeps one, says where its objects and its roots are, and keeps its own
// operations (the camera placement, the heads, the focus), which call these.
#include "core/Global.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "features/world_map/HeadManager.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace kt {

class WarMap {
public:
    struct Setup {
        // What the log lines call the map and its points ("league war", "cities").
        std::string what;
        std::string points;
        // The marker before the id in a point object's name.
        std::string tag;
        // The root the point objects hang on, and the scene root the ground passes through.
        std::function<engine::GameObject*()> pointsRoot;
        std::function<engine::GameObject*()> groundRoot;
        // The focus before the first one (0 or -1: no point either way).
        int32_t noFocus = -1;
    };
    // Shows or hides the focus mark on the head of a point.
    using Mark = std::function<void(int32_t id, bool shown)>;
    // Places the camera at a position (the manager's own placement, within its touch area).
    using Place = std::function<void(engine::Transform* camera, engine::Vector3 pos)>;

    explicit WarMap(Setup setup);

    // The object of point `id`; none without the root or the object.
    engine::GameObject* pointObject(int32_t id) const;

    int32_t focusedId() const { return m_focusId; }
    // The focus is forgotten, its mark left to the heads (which go with the map).
    void forgetFocus() { m_focusId = -1; }
    // The focused point's mark is taken off and the focus forgotten.
    void clearFocus(const Mark& mark);
    // Focuses point `id`: the mark leaves the point focused before, and shows on this one only with
    // `showMark` (a point focused again keeps the mark it had). The camera, placed through `place`,
    // brings the point's "BottomPos" (or the point itself) to the middle of the view, and the heads
    // follow. Without the point's object the error is logged and the camera stays.
    void focus(int32_t id, bool showMark, const Mark& mark, const Place& place);

    // A head over every record's point that has an object, in the records' order: `create(heads,
    // object, record)`.
    template <class Records, class IdOf, class Create>
    void createHeads(const Records& records, IdOf idOf, Create create) const {
        if (!Global::get<HeadManager>()) {
            return;
        }
        for (const auto& record : records) {
            if (engine::GameObject* go = pointObject(idOf(record))) {
                create(Global::use<HeadManager>(), go, record);
            }
        }
    }

    // The first head of kind `Head` whose id (`idOf`) is `id`; none without one.
    template <class Head> static Head* findHead(int32_t id, int32_t (Head::*idOf)() const) {
        if (!Global::get<HeadManager>()) {
            return nullptr;
        }
        for (const auto& head : Global::use<HeadManager>().getAllhead()) {
            if (auto* h = dynamic_cast<Head*>(head.get()); h && (h->*idOf)() == id) {
                return h;
            }
        }
        return nullptr;
    }

    // Places the camera within the touch area's bounds, its glide stopped first (a glide still
    // running would carry the camera off the point again); without the touch area as asked.
    template <class Touch> static void placeCamera(Touch* touch, engine::Transform* cameraT, engine::Vector3 pos) {
        if (!cameraT) {
            return;
        }
        if (!touch) {
            cameraT->setPosition(pos);
            return;
        }
        touch->stopMove();
        touch->initCameraPosRestrictly(cameraT, pos);
    }

    // The map's answer came: one without a point lets the entry it answers go in (logged).
    void onMapAnswer(bool empty);
    // Whether the last answer had no point; the entry that asks takes it, so that only one entry
    // goes in without asking.
    bool takeEmptyAnswer() { return std::exchange(m_emptyAnswered, false); }

private:
    Setup m_setup;
    int32_t m_focusId = -1;
    bool m_emptyAnswered = false;
};

} // namespace kt
