/*
 * Sorts a loaded asset by its run-time type and gives it to the widget as a material or as a
 * texture, clearing the other slot.
 */
#include "ui/utils/LoadedPicture.h"

#include "core/log/LoggerHelper.h"
#include "engine/ui/UITexture.h"

#include <filesystem>
#include <memory>

namespace kt::widget {

bool showLoadedPicture(engine::ui::UITexture* texture, const AssetObject& loaded) {
    if (!texture) {
        return false;
    }
    engine::Object* obj = loaded.get();
    if (auto* material = dynamic_cast<engine::Material*>(obj)) {
        texture->setMainTexture(nullptr);
        texture->setMaterial(material);
        return true;
    }
    if (auto* picture = dynamic_cast<engine::Texture2D*>(obj)) {
        texture->setMaterial(nullptr);
        // The texture is named by its file without folder and extension, so a path ending in
        // map/a.png gives "a".
        texture->setMainTexture(std::make_shared<engine::ui::Texture>(
            std::filesystem::path(picture->assetPath()).stem().string(), picture->width(), picture->height()));
        return true;
    }
    // A null object fails both casts, so an empty load ends here too.
    LoggerHelper::Warning(std::string("picture: the load for ") + texture->gameObject()->name() +
                          (obj ? " is neither a material nor a texture" : " brought nothing") + "; nothing is shown");
    texture->setMainTexture(nullptr);
    texture->setMaterial(nullptr);
    return false;
}

} // namespace kt::widget
