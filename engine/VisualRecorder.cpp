/*
 * Appends each reported call to one process-wide list, stamped with the engine's frame number and
 * with the target's path and id as they are at that moment. The readers filter that list by kind
 * and id, and it grows until clear() is called. There is no locking around it.
 */
#include "engine/VisualRecorder.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace kt::engine {
namespace {
std::vector<VisualCall>& recordedCalls() {
    static std::vector<VisualCall> calls;
    return calls;
}

std::string pathOf(const Object* target) {
    // A component is recorded under the path of the object it sits on. Any other object gives its
    // bare name, and null gives an empty path.
    const GameObject* go = dynamic_cast<const GameObject*>(target);
    if (!go) {
        if (const auto* c = dynamic_cast<const Component*>(target)) {
            go = c->gameObject();
        }
    }
    if (!go) {
        return target ? target->name() : std::string();
    }
    std::string path = go->name();
    // Bounded by the depth of the tree: every step goes one parent up.
    for (const GameObject* p = go->parent(); p; p = p->parent()) {
        path = p->name() + "/" + path;
    }
    return path;
}
} // namespace

void VisualRecorder::record(std::string_view kind, const Object* target, std::string detail) {
    VisualCall c;
    c.frame = Engine::instance().frameCount();
    c.kind = std::string(kind);
    c.target = pathOf(target);
    // A call without a target gets id 0, which callsOf() and detailsOf() take to mean any target,
    // so such calls can't be picked out by id.
    c.targetId = target ? target->GetInstanceID() : 0;
    c.detail = std::move(detail);
    recordedCalls().push_back(std::move(c));
}

const std::vector<VisualCall>& VisualRecorder::calls() {
    // This is the live list, not a copy: a later record() may move its elements and clear()
    // empties it.
    return recordedCalls();
}

std::vector<VisualCall> VisualRecorder::callsOf(std::string_view kind, int32_t targetId) {
    std::vector<VisualCall> out;
    for (const VisualCall& c : recordedCalls()) {
        if (c.kind == kind && (targetId == 0 || c.targetId == targetId)) {
            out.push_back(c);
        }
    }
    return out;
}

std::vector<std::string> VisualRecorder::detailsOf(std::string_view kind, int32_t targetId) {
    std::vector<std::string> out;
    for (const VisualCall& c : recordedCalls()) {
        if (c.kind == kind && (targetId == 0 || c.targetId == targetId)) {
            out.push_back(c.detail);
        }
    }
    return out;
}

void VisualRecorder::clear() {
    recordedCalls().clear();
}

} // namespace kt::engine
