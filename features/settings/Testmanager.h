#pragma once
// Developer test code, made only in the package's developer mode: a manager that registers no
// window, a test window with its cells that nothing opens, and a reader of packed 3-vectors that
// nothing calls.
#include "core/Args.h"
#include "core/BaseManager.h"
#include "core/KetravoBehaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/UIForward.h"
#include "ui/windows/BaseWnd.h"

#include <cstdint>
#include <span>
#include <vector>

namespace kt {

class TestWnd;

class Testmanager : public BaseManager<Testmanager> {
public:
    // Open and close functions of the window framework's shape; never registered.
    BaseWnd* openLoginWnd(const std::vector<engine::GameObject*>& objs, const Args& list);
    void closeLoginWnd(const Args& list);

    // Three little-endian 32-bit floats per vector from offset 0; trailing bytes that do not
    // make a whole vector are left unread.
    static std::vector<engine::Vector3> bytesToVector3List(std::span<const uint8_t> bytes);

    engine::Ref<TestWnd> m_testWnd;
};

class TestCell : public KetravoBehaviour {
public:
    std::string_view typeName() const override { return "TestCell"; }
    void _Awake() override;
    void onClockSure();

    engine::Ref<engine::ui::UILabel> m_nameLab;
    engine::Ref<engine::GameObject> m_btnSure;
    engine::Ref<engine::GameObject> m_sprite;
    int32_t index = 0;
};

class TestWnd : public BaseWnd {
public:
    std::string_view typeName() const override { return "TestWnd"; }
    void _Awake() override;

    engine::Ref<engine::GameObject> m_closeBtn;
};

} // namespace kt
