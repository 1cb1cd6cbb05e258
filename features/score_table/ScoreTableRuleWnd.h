#pragma once
// The score table's rules: how many points each hero and mount grade is worth, the hero grades
// first and the mount grades after a gap, each in the table's order.
#include "core/KetravoBehaviour.h"
#include "engine/Ref.h"
#include "ui/windows/BaseWnd.h"

#include <cstdint>
#include <vector>

namespace kt {

class ScoreTableRuleCell : public KetravoBehaviour {
public:
    // Hero grades are keys 20000 to 29999; every other key is a mount grade.
    static bool isHeroKey(int32_t key) { return key >= 20000 && key <= 29999; }
    void setData(int32_t protokey);
    int32_t key() const { return m_protokey; }

private:
    void updateUI();
    int32_t m_protokey = 0;
};

class ScoreTableRuleWnd : public BaseWnd {
public:
    void _Awake() override;
    const std::vector<engine::Ref<ScoreTableRuleCell>>& cells() const { return m_cells; }

private:
    void initWnd();
    std::vector<engine::Ref<ScoreTableRuleCell>> m_cells;
};

} // namespace kt
