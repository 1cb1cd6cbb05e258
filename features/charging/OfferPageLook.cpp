/*
 * Lays out the parts of an offer page from table values and manages the loading of its role
 * picture. The placing and colouring functions keep nothing between calls and skip nodes that are
 * not there. RolePicture is the only part with state: its path and flag pair each request with one
 * release.
 */
#include "features/charging/OfferPageLook.h"

#include "core/assets/AssetManager.h"
#include "core/assets/PathManager.h"
#include "core/assets/ResourceManager.h"
#include "engine/GameObject.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIWidget.h"
#include "ui/utils/LoadedPicture.h"
#include "ui/utils/WidgetAccess.h"

#include <cmath>

namespace kt::offer_page {

// Spreads the gifts evenly around 0: two stand at -100 and 100, three at -140, 0 and 140, four
// from -190 to 190. The default spacing is centred for five, from -220 to 220, where the third
// gives 110 * 2 - 220 = 0.
float giftX(int32_t index, int32_t total, float anchorX) {
    const float i = static_cast<float>(index - 1);
    switch (total) {
    case 1:
        return anchorX;
    case 2:
        return 200.0f * i - 100.0f;
    case 3:
        return 140.0f * i - 140.0f;
    case 4:
        return 126.666664f * i - 190.0f;
    default:
        return 110.0f * i - 220.0f;
    }
}

// The result is always opaque, and the values are scaled without clamping: 255, 128, 0 becomes 1,
// about 0.5, 0.
engine::Color colorOf(const Proto::TableList<int32_t>& rgb) {
    if (rgb.size() < 3) {
        return engine::Color::white();
    }
    return {static_cast<float>(rgb[0]) / 255.0f, static_cast<float>(rgb[1]) / 255.0f,
            static_cast<float>(rgb[2]) / 255.0f, 1.0f};
}

void tint(engine::GameObject* root, std::string_view path, engine::Color c) {
    if (auto* w = UIUtils::componentAt<engine::ui::UIWidget>(root, path)) {
        w->setColor(c);
    }
}

void takeFrom(engine::GameObject* root, std::string_view target, std::string_view from, bool rotation) {
    engine::GameObject* t = widget::childAt(root, target);
    engine::GameObject* a = widget::childAt(root, from);
    if (!t || !a) {
        return;
    }
    // Under one parent the local values mean the same for both nodes and can be copied directly.
    if (t->parent() == a->parent()) {
        t->transform()->setLocalPosition(a->transform()->localPosition());
        if (rotation) {
            t->transform()->setLocalEulerAngles(a->transform()->localEulerAngles());
        }
        return;
    }
    // An anchor under another parent stands in that parent's frame: the node goes where it stands.
    t->transform()->setPosition(a->transform()->position());
    if (rotation) {
        t->transform()->setRotation(a->transform()->rotation());
    }
}

void placeRole(engine::ui::UITexture* role, bool contentLeft, int32_t isturn,
               const Proto::TableList<int32_t>& texturepos, const Proto::TableList<int32_t>& rect) {
    if (!role) {
        return;
    }
    engine::GameObject* go = role->gameObject();
    // Written in both cases, so a reused picture that was turned for one offer is turned back for
    // the next.
    go->transform()->setLocalEulerAngles({0.0f, isturn == 1 ? 180.0f : 0.0f, 0.0f});
    engine::Vector3 at = go->transform()->localPosition();
    // Without a pair from the row, the picture keeps its present distance and height, and only its
    // side is set below. A row place of 300, -20 ends at x 300 with the content on the left and at
    // -300 with it on the right.
    if (texturepos.size() >= 2) {
        at = {static_cast<float>(texturepos[0]), static_cast<float>(texturepos[1]), 0.0f};
    }
    // A picture on the content's side would stand over its buy button.
    at.x = contentLeft ? std::abs(at.x) : -std::abs(at.x);
    go->transform()->setLocalPosition(at);
    if (rect.size() >= 2) {
        role->setDimensions(rect[0], rect[1]);
    }
}

bool RolePicture::request(engine::ui::UITexture* role, const std::string& roletextpath, bool hideUntilLoaded,
                          std::function<engine::ui::UITexture*()> findAgain) {
    const std::string path = PathManager::getTextureMaterialPath(roletextpath);
    const auto& resources = ResourceManager::Instance();
    // All tests come before any change, so a refused request leaves the picture visible and the
    // earlier hold in place.
    if (!role || !resources || !resources->checkBundleExistByResName(path) || !AssetManager::Instance()) {
        return false;
    }
    if (hideUntilLoaded) {
        widget::show(role->gameObject(), false);
    }
    // The hold is counted when the material arrives, so the earlier one can go before then.
    release();
    AssetManager::Instance()->getResource(
        path,
        [findAgain = std::move(findAgain)](const AssetObject& loaded) {
            // The widget is looked up on arrival instead of keeping role, which may be gone by
            // then. A null answer drops the picture without showing it.
            if (auto* r = findAgain ? findAgain() : nullptr) {
                widget::show(r->gameObject(), true);
                widget::showLoadedPicture(r, loaded);
            }
        },
        nullptr, true);
    // Changed only after release() above, which still needs the old path to give the right
    // material back.
    m_path = path;
    m_held = true;
    return true;
}

void RolePicture::release() {
    if (!m_held) {
        return;
    }
    // Cleared first, so a second call, such as the destructor's after a page has already let go,
    // gives nothing back twice.
    m_held = false;
    if (AssetManager::Instance()) {
        AssetManager::Instance()->release(m_path);
    }
}

} // namespace kt::offer_page
