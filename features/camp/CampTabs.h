#pragma once
// The two-tab bar the camp windows open with.
#include <array>
#include <string_view>

namespace kt {

namespace engine {
class GameObject;
}
class QVIconTab;

// Fills `bar` with the tabs "btn1" and "btn2" under `tags`, labelled with the language keys
// `labels`; a tab the layout lacks is logged under `owner` and left out.
void addCampTabs(QVIconTab& bar, engine::GameObject* tags, const std::array<const char*, 2>& labels,
                 std::string_view owner);

} // namespace kt
