/*
 * Shared helpers that let the main screen's widgets touch nodes, windows and session data without
 * checking each time whether these exist. Look-ups answer null and amounts answer 0 when there is
 * nothing to read, so callers can chain them. Managers are fetched anew on each call and no state
 * is kept here.
 */
#include "features/mainui/HudUtil.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/login/serverlist/ServerDataTimeManager.h"
#include "features/player/MainCharManager.h"
#include "features/player/MainLordManager.h"
#include "ui/root/UIManager.h"
#include "ui/utils/UIUtils.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"

namespace kt::hud {

// The start of an existing tween counts as the place at rest, since the marker itself may be in
// mid-bob. With a rest at y = 40 the tween runs from 40 to 50; a second call while the marker is
// at 47 still reads 40.
void bobFromRest(engine::GameObject* mark) {
    if (!mark) {
        return;
    }
    const auto* bob = mark->findComponent<engine::ui::TweenPosition>();
    const engine::Vector3 rest = bob ? bob->from : mark->transform()->localPosition();
    if (auto* t = UIUtils::addpositionTween(mark, rest, rest + engine::Vector3(0.0f, 10.0f, 0.0f), 0, 0.0f,
                                            UIUtils::Method::Linear, 1.0f)) {
        t->style = engine::ui::UITweener::Style::PingPong;
        t->resetToBeginning();
        t->playForward();
    }
}

engine::GameObject* node(const engine::GameObject* root, std::string_view path) {
    if (!root) {
        return nullptr;
    }
    // An empty path means the root itself, so the cast gives back a node the caller already had.
    if (path.empty()) {
        return const_cast<engine::GameObject*>(root);
    }
    // Blank layouts make the nodes asked for; real ones answer what they hold.
    return root->isBlank() ? root->findChild(path) : root->findChildExact(path);
}

engine::GameObject* mainLayer() {
    return Global::get<UIManager>() ? Global::get<UIManager>()->mainUILayer.get() : nullptr;
}

void releaseAsset(AssetObject& obj) {
    if (obj) {
        Services<UIAssets>::call("assets", &UIAssets::releaseObject, obj.get());
    }
    // The holder is emptied after the release, because the call above still needs its pointer.
    obj = AssetObject();
}

void openWnd(std::string_view name, const Args& args) {
    if (Global::get<PopWindowManager>()) {
        Global::use<PopWindowManager>().open(name, args);
    }
}

std::shared_ptr<MainCharManager> playerStore() {
    return Global::hold<MainCharManager>();
}

std::shared_ptr<MainLordManager> lordStore() {
    return Global::hold<MainLordManager>();
}

int64_t playerAmount(int32_t attr) {
    try {
        // A throwing read ends here, so one bad attribute costs a log line and shows as 0 instead
        // of stopping the caller's refresh.
        return Global::use<MainCharManager>().getAttrValueInt64(attr);
    } catch (const std::exception& e) {
        LoggerHelper::ErrorF("main screen: attribute {} unreadable: {}", attr, e.what());
        return 0;
    }
}

int64_t serverNow() {
    return Global::get<ServerDataTimeManager>() ? Global::get<ServerDataTimeManager>()->getCurrentTimeStamp() : 0;
}

} // namespace kt::hud
