#pragma once
// Copies of object trees. A copy goes through the same save/load path as a prefab: every
// component with a non-empty typeName is made anew through the registry and given what the
// original's saveProperties wrote; components with an empty typeName are not copied. Links
// between objects of the tree point into the copy; links to objects outside it keep pointing
// there. The copy's root gets "(Clone)" after its name. The tree is built inactive and then
// switched to the original's active flag, so Awake and OnEnable run once the whole copy exists.
// Copies of blank prefab nodes stay blank.
namespace kt::engine {

class GameObject;
class Object;

// A copy of `original` and its subtree: under `parent`, or a root of the active scene. None
// (logged) for a missing original or a parent inside a prefab asset.
GameObject* Instantiate(const GameObject* original, GameObject* parent = nullptr);
// The copy of a component's object, or of a prefab asset's template root; none for other objects.
GameObject* Instantiate(const Object* original, GameObject* parent = nullptr);

} // namespace kt::engine
