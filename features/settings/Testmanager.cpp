#include "features/settings/Testmanager.h"

#include "core/log/LoggerHelper.h"
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/WindowRegistration.h"

#include <bit>

namespace kt {

BaseWnd* Testmanager::openLoginWnd(const std::vector<engine::GameObject*>& objs, const Args& /*list*/) {
    engine::GameObject* go = instantiateWindowLayout(objs, WindowLayer::Wnd, WndNameDefine::TEST_WND);
    if (!go) {
        return nullptr;
    }
    m_testWnd = go->AddComponent<TestWnd>();
    return m_testWnd.get();
}

void Testmanager::closeLoginWnd(const Args& /*list*/) {
    if (m_testWnd) {
        m_testWnd->toDestory();
    }
    m_testWnd.reset();
}

std::vector<engine::Vector3> Testmanager::bytesToVector3List(std::span<const uint8_t> bytes) {
    constexpr size_t STRIDE = 12;
    std::vector<engine::Vector3> out;
    out.reserve(bytes.size() / STRIDE);
    auto floatAt = [&](size_t offset) {
        uint32_t bits = 0;
        for (size_t i = 0; i < 4; ++i) {
            bits |= static_cast<uint32_t>(bytes[offset + i]) << (8 * i);
        }
        return std::bit_cast<float>(bits);
    };
    for (size_t offset = 0; offset + STRIDE <= bytes.size(); offset += STRIDE) {
        out.push_back({floatAt(offset), floatAt(offset + 4), floatAt(offset + 8)});
    }
    return out;
}

void TestCell::_Awake() {
    KetravoBehaviour::_Awake();
    engine::GameObject* go = gameObject();
    m_nameLab = UIUtils::componentAt<engine::ui::UILabel>(go, "nameLab");
    m_btnSure = go->findChild("btnSure");
    m_sprite = go->findChild("Sprite");
    if (m_btnSure) {
        widget::onClick(m_btnSure.get(), this, [](TestCell& s) { s.onClockSure(); });
    }
}

void TestCell::onClockSure() {
    LoggerHelper::DebugF("---->onClockSure{}", index);
}

void TestWnd::_Awake() {
    BaseWnd::_Awake();
    m_closeBtn = gameObject()->findChild("closeBtn");
    if (m_closeBtn) {
        widget::onTap(m_closeBtn.get(), [] { Global::use<PopWindowManager>().hide(WndNameDefine::TEST_WND, {}); });
    }
}

} // namespace kt
