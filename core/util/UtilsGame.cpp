/*
 * Gathers stateless helpers for scene nodes, particle sizes, tolerant float comparison, plane
 * geometry and bracketed text. The node helpers recurse through the child lists and accept null,
 * and those that switch nodes on or off hold engine references, because the tree may change under
 * them. Finding a node goes from GetChild through a recursive search to a lookup among direct
 * children, with node creation as a last resort for blank content.
 */
#include "core/util/UtilsGame.h"

#include <cmath>

namespace kt {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

// The direct child (or path) of that name; a node not shown is passed over for a later namesake
// unless `includeInactive`.
GameObject* childAlong(const GameObject& from, std::string_view path, bool includeInactive) {
    if (includeInactive) {
        return from.findChildExact(path);
    }
    const GameObject* cur = &from;
    while (cur) {
        const size_t slash = path.find('/');
        // Without a slash this is the whole remaining path, and the match found for it is the
        // answer.
        const std::string_view part = path.substr(0, slash);
        GameObject* next = nullptr;
        for (size_t i = 0; i < cur->childCount() && !next; ++i) {
            GameObject* c = cur->child(i);
            // The first shown match is final for its path step: if the rest of the path is missing
            // below it, later namesakes are not tried at this level.
            if (c->name() == part && c->activeInHierarchy()) {
                next = c;
            }
        }
        if (!next || slash == std::string_view::npos) {
            return next;
        }
        cur = next;
        path.remove_prefix(slash + 1);
    }
    return nullptr;
}

// The search itself: the direct children (or the path) first, then each child's subtree in order.
// A miss is no fault here, so the strict prefabs' report of a missing child is not asked for.
Transform* firstNamed(const Transform& transform, std::string_view name, bool includeInactive) {
    // A direct child wins over a deeper node. After that the order is depth first: with A/B/x and
    // C/x under the start, "x" finds the one under A, since A's subtree is searched to its end
    // before C.
    if (GameObject* hit = childAlong(*transform.gameObject(), name, includeInactive)) {
        return hit->transform();
    }
    for (size_t i = 0; i < transform.childCount(); ++i) {
        const Transform& child = *transform.GetChild(i);
        if (!includeInactive && !child.gameObject()->activeInHierarchy()) {
            continue;
        }
        if (Transform* hit = firstNamed(child, name, includeInactive)) {
            return hit;
        }
    }
    return nullptr;
}

} // namespace

Transform* UtilsGame::GetChild(Transform* transform, std::string_view boneName, bool includeInactive) {
    if (!transform) {
        return nullptr;
    }
    if (Transform* hit = firstNamed(*transform, boneName, includeInactive)) {
        return hit;
    }
    // A prefab the content lacks gets the node asked for, below the node the search started at,
    // as blank mode gives every lookup under a blank node.
    return includeInactive && transform->gameObject()->isBlank() ? transform->Find(boneName) : nullptr;
}

void UtilsGame::SetActive(Transform* transform) {
    if (!transform) {
        return;
    }
    // The reference is tested before each read of the child count, so the loop ends if activating
    // this node or one of its children destroyed it.
    engine::Ref<Transform> self(transform);
    transform->gameObject()->SetActive(true);
    for (size_t i = 0; self && i < transform->childCount(); ++i) {
        SetActive(transform->GetChild(i));
    }
}

void UtilsGame::SetChildActive(Transform* transform, bool active) {
    if (!transform) {
        return;
    }
    // The direct children are collected before any is switched, so a change of the child list
    // meanwhile neither skips nor repeats one. Those destroyed on the way come back null from
    // get() and are passed over.
    std::vector<engine::Ref<GameObject>> kids;
    for (size_t i = 0; i < transform->childCount(); ++i) {
        kids.emplace_back(transform->gameObject()->child(i));
    }
    for (auto& k : kids) {
        if (GameObject* g = k.get()) {
            g->SetActive(active);
        }
    }
}

void UtilsGame::SetObjectLayer(int layer, GameObject* obj) {
    // A node awaiting destruction is left alone together with its whole subtree.
    if (!obj || obj->isDestroyPending()) {
        return;
    }
    obj->setLayer(layer);
    for (size_t i = 0; i < obj->childCount(); ++i) {
        SetObjectLayer(layer, obj->child(i));
    }
}

void UtilsGame::setParticelScale(GameObject* go, float scale) {
    if (!go) {
        return;
    }
    std::vector<engine::ParticleSystem*> particles;
    go->GetComponentsInChildren(particles, false);
    SetParticleScale(scale, &particles, nullptr);
}

// The factor multiplies the current values, so calls add up: scaling by 2 twice gives 4, and a
// later 0.25 brings the start values back. Either list may be null, and so may its entries.
void UtilsGame::SetParticleScale(float ScaleFactor, const std::vector<engine::ParticleSystem*>* particles,
                                 const std::vector<engine::TrailRenderer*>* trails) {
    if (particles) {
        for (auto* p : *particles) {
            if (p) {
                p->startSpeedMultiplier *= ScaleFactor;
                p->startSizeMultiplier *= ScaleFactor;
                p->gravityModifierMultiplier *= ScaleFactor;
            }
        }
    }
    if (trails) {
        for (auto* t : *trails) {
            if (t) {
                t->startWidth *= ScaleFactor;
                t->endWidth *= ScaleFactor;
            }
        }
    }
}

bool UtilsGame::floatZero(float distance) {
    return distance >= -0.0001f && distance <= 0.0001f;
}

bool UtilsGame::floatEqual(float f1, float f2) {
    float d = f1 - f2;
    return d >= -0.0001f && d <= 0.0001f;
}

// The threshold is ten times that of floatEqual, so 1.0005 against 1 is neither equal nor bigger.
bool UtilsGame::floatBigger(float f1, float f2) {
    float d = f1 - f2;
    return static_cast<double>(d) > 0.001;
}

// Angle gives only 0 to 180 degrees, so the sign of x picks the half turn. Looking along +x gives
// 90; along -x it is 90 + 180 = 270. With x at 0 the second branch applies, so straight ahead
// gives 360, not 0, and straight back gives 180.
float UtilsGame::caclLookAtAngleY(Vector3 curPos, Vector3 lookPos) {
    Vector3 d = (lookPos - curPos).normalized();
    if (d.x > 0) {
        return Vector3::Angle(d, Vector3::forward());
    }
    return Vector3::Angle(d, Vector3::back()) + 180.0f;
}

// The arguments are row by row: three products along the falling diagonals less three along the
// rising ones.
float UtilsGame::countDeterminant(float a11, float a12, float a13, float a21, float a22, float a23, float a31,
                                  float a32, float a33) {
    return a11 * a22 * a33 + a21 * a32 * a13 + a12 * a23 * a31 - a13 * a22 * a31 - a23 * a32 * a11 - a12 * a21 * a33;
}

// Finds the point equally far from the three points and in their plane, as the meeting point of
// three planes: the perpendicular bisectors of p0p1 and p0p2, and the plane of the triangle. For
// (0,0,0), (2,0,0) and (0,2,0) the right-hand sides are 2, 2 and 0 and the result is (1,1,0).
Vector3 UtilsGame::GetCenter(Vector3 p0, Vector3 p1, Vector3 p2) {
    Vector3 a = p1 - p0;
    Vector3 b = p2 - p0;
    Vector3 n = Vector3::Cross(a, b);
    float r1 = Vector3::Dot(a, p0 + p1) / 2.0f;
    float r2 = Vector3::Dot(b, p0 + p2) / 2.0f;
    float r3 = Vector3::Dot(n, p0);
    // Cramer's rule: dx, dy and dz replace one column each with the right-hand sides. The points
    // must not lie on one line, since n and det are then zero.
    float det = countDeterminant(a.x, a.y, a.z, b.x, b.y, b.z, n.x, n.y, n.z);
    float dx = countDeterminant(r1, a.y, a.z, r2, b.y, b.z, r3, n.y, n.z);
    float dy = countDeterminant(a.x, r1, a.z, b.x, r2, b.z, n.x, r3, n.z);
    float dz = countDeterminant(a.x, a.y, r1, b.x, b.y, r2, n.x, n.y, r3);
    return {dx / det, dy / det, dz / det};
}

// Cuts the text at "[" and drops each piece's part up to "]": "[ff0000]Hi[-] all" gives "Hi all".
// A bracket that is not closed loses only itself, so "[abc" gives "abc".
std::string UtilsGame::GetOrigionStr(std::string_view text) {
    std::string out;
    size_t start = 0;
    for (;;) {
        size_t open = text.find('[', start);
        std::string_view piece =
            text.substr(start, open == std::string_view::npos ? std::string_view::npos : open - start);
        // Within a piece, keep what follows the first "]" (up to a second one), else the whole piece.
        size_t close = piece.find(']');
        if (close == std::string_view::npos) {
            out += piece;
        } else {
            size_t next = piece.find(']', close + 1);
            out += piece.substr(close + 1, next == std::string_view::npos ? std::string_view::npos : next - close - 1);
        }
        if (open == std::string_view::npos) {
            break;
        }
        // When the text ends in "[", start equals its size, which substr accepts, and the last
        // piece is empty.
        start = open + 1;
    }
    return out;
}

std::string UtilsGame::ReplaceFirst(const std::string& input, const std::string& oldValue, const std::string& newValue,
                                    size_t startAt) {
    // An empty oldValue would match at startAt and turn the replacement into an insertion.
    if (oldValue.empty() || startAt > input.size()) {
        return input;
    }
    // Only the search begins at startAt; the text before it is kept. "a-a-a" with "a" to "b" from
    // 1 gives "a-b-a".
    const size_t pos = input.find(oldValue, startAt);
    if (pos == std::string::npos) {
        return input;
    }
    std::string out = input;
    out.replace(pos, oldValue.size(), newValue);
    return out;
}

} // namespace kt
