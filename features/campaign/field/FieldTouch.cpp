/*
 * Turns touches on the field map into highlights, windows and camera moves. A touch highlights the
 * model found for it, and onMoveUpCollider or a click takes the highlight off again. A click first
 * looks for a record with a model and acts on its type; without one, the object's name decides,
 * its prefix picking the action and, for most prefixes, the number after it giving the id. Shops
 * hand a camera pull to the base class together with the callback that opens their window. Camera
 * moves go through the base class first and then to the field manager.
 */
#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/FieldDefine.h"
#include "defs/SoundDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Camera.h"
#include "engine/ui/BoxCollider.h"
#include "features/campaign/FieldData.h"
#include "features/campaign/FiledManager.h"
#include "features/campaign/OutPostManager.h"
#include "features/campaign/field/FieldUI.h"
#include "features/campaign/team/TeamInstanceManager.h"
#include "features/campaign/tower/PataManager.h"
#include "features/guide/GuideManager.h"
#include "features/lord/LibraryManager.h"
#include "features/world_map/HeadManager.h"
#include "features/world_map/WorldManager.h"
#include "tables/RowLookup.h"
#include "tables/field_outpost.h"
#include "tables/wild_map.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"
#include "world/model/RendererMaterialSetter.h"
#include "world/scene/SceneModel.h"

#include <charconv>

namespace kt {

namespace {

void clickSound() {
    widget::playSound(SoundDefine::CLICKSOUND);
}

} // namespace

// The whole rest of the name must be a number that fits int32_t. With the prefix "Tower_",
// "Tower_12" gives 12, while "Tower_12a", "Tower_" and a name with another prefix give nothing.
std::optional<int32_t> FieldTouch::idAfter(std::string_view name, std::string_view prefix) {
    if (name.substr(0, prefix.size()) != prefix) {
        return std::nullopt;
    }
    const std::string_view rest = name.substr(prefix.size());
    int32_t id = 0;
    const auto [ptr, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), id);
    if (ec != std::errc{} || ptr != rest.data() + rest.size()) {
        return std::nullopt;
    }
    return id;
}

// The base set-up runs first; the corner limits and multi-touch are then added on top of it.
void FieldTouch::initDrag() {
    BaseMapDrag::initDrag();
    restrictToMapCorners(CornerNames::AfterLayoutName);
    p_multiTouch = true;
}

void FieldTouch::setSelect(bool on, const std::shared_ptr<FieldBaseVo>& record) {
    // No effect is put on or taken off while there is no model or it is still loading.
    if (!record || !record->p_model || record->p_model->IsLoadingModel) {
        return;
    }
    if (on) {
        // The effect has no end of its own, so it stays until the other branch removes it under
        // the same key.
        record->p_model->SetMaterialEffect(1, MaterRenderJob::INFINITE, nullptr,
                                           RendererMaterialSetter::CLICK_HIGHLIGHT_KEY,
                                           RendererMaterialSetter::ClickHighlightRenderArgs());
    } else {
        record->p_model->UnSetMaterialEffect(RendererMaterialSetter::CLICK_HIGHLIGHT_KEY);
    }
}

void FieldTouch::onTouchCollider(engine::ui::BoxCollider* co) {
    if (co) {
        setSelect(true, Global::use<FiledManager>().getDataByModel(co->gameObject()));
    }
}

void FieldTouch::onMoveUpCollider(engine::GameObject* go) {
    setSelect(false, Global::use<FiledManager>().getDataByModel(go));
}

void FieldTouch::onClickCollider(engine::GameObject* go) {
    if (!go) {
        return;
    }
    const FieldVoPtr record = Global::use<FiledManager>().getDataByModel(go);
    // Done before any branch, since the paths below return at many points and the highlight would
    // otherwise outlast the click.
    setSelect(false, record);
    // A record with a model is settled entirely inside this block. Even a type without a case
    // returns after the switch, so its object name is never read.
    if (record && record->p_model) {
        clickSound();
        switch (record->m_type) {
        case FieldDefine::FieldObjectType::TREASURE:
            Global::use<PopWindowManager>().open(WndNameDefine::ROBMINE_WND_NAME, Args{record->p_levelId});
            return;
        case FieldDefine::FieldObjectType::BOX: {
            auto box = std::dynamic_pointer_cast<FieldBoxVo>(record);
            // A failed cast leaves box null and so row null too; the check below therefore also
            // covers the later use of box->m_id.
            const auto* row =
                box ? Proto::findRow<Proto::wild_box_proto>(box->m_id, "the tapped box opens no window") : nullptr;
            if (!row) {
                return;
            }
            Global::use<PopWindowManager>().open(row->type == 1 ? WndNameDefine::BOX_REWARD_WND
                                                                : WndNameDefine::EVERYDAY_BOX_REWARD_WND,
                                                 Args{box->m_id});
            return;
        }
        case FieldDefine::FieldObjectType::MONSTER: {
            const auto* row = Proto::findRow<Proto::wild_outpost_proto>(int64_t{record->p_levelId});
            if (!row) {
                return;
            }
            if (OutPostManager::getIsSingleFieldType(row->player_type)) {
                Global::use<PopWindowManager>().open(WndNameDefine::FIELD_REWARD, Args{record->p_levelId});
            } else {
                // The guide's current display is hidden before the multiplayer window is opened
                // over the field.
                if (Global::get<GuideManager>()) {
                    Global::get<GuideManager>()->HideCurGuideShow();
                }
                Global::use<MutilPlayerInstanceManager>().Open_MutilPlayerWnd(record->p_levelId, true);
            }
            return;
        }
        }
        return;
    }
    const std::string name = go->name();
    if (auto id = idAfter(name, "Field_")) {
        clickSound();
        Global::use<PopWindowManager>().open(WndNameDefine::MUTILPLAYER_INSTANCE_SHOW_WND_NAME, Args{*id});
        return;
    }
    // The tapped object may be a part below the shop object. For Shop_3/body/part, a tap on part
    // starts at body and, as body has no SceneModel, climbs once more to Shop_3. A parent that
    // carries a SceneModel is taken as the holder itself.
    engine::GameObject* holder = go->parent();
    if (holder && holder->parent() && !holder->GetComponent<SceneModel>()) {
        holder = holder->parent();
    }
    if (holder && holder->name().rfind("Shop_", 0) == 0) {
        shopAction(holder);
        return;
    }
    if (auto id = idAfter(name, "Tower_")) {
        // The number alone is not enough: the scene row must exist and be of the tower type.
        // Otherwise the tap ends here without a sound.
        const auto* scene = Proto::findRow<Proto::out_scene_proto>(*id, Proto::mayLack);
        if (scene && scene->fieldtype == static_cast<int32_t>(FieldDefine::FieldType::TOWER)) {
            clickSound();
            Global::use<PataManager>().JoinTowerScene(*id);
        }
        return;
    }
    // Only the prefix counts here; whatever follows it is not read.
    if (name.rfind("Library_", 0) == 0) {
        Global::use<LibraryManager>().openSepecialLibraryInfoWnd();
        return;
    }
    if (auto id = idAfter(name, "Transport_")) {
        clickSound();
        Global::use<WorldManager>().goToWorldScene(*id);
    }
}

// Expects the holder itself: its name must carry the shop type and it must have a "CameraPullPos"
// child. If either is missing, an error is logged and the camera stays where it is.
void FieldTouch::shopAction(engine::GameObject* go) {
    const std::optional<int32_t> shop = idAfter(go->name(), "Shop_");
    if (!shop) {
        LoggerHelper::ErrorF("field touch: the shop object {} carries no shop type", go->name());
        return;
    }
    engine::GameObject* pull = go->findChild("CameraPullPos");
    if (!pull) {
        LoggerHelper::ErrorF("field touch: the shop object {} has no CameraPullPos", go->name());
        return;
    }
    // A plain copy for the callback to capture, so that it does not depend on locals of this call.
    const int32_t type = *shop;
    setPull(pull->transform()->position(), pull->transform()->eulerAngles(),
            [type] { Global::use<PopWindowManager>().open(WndNameDefine::BLACKMARKET_LIMIT_WND, Args{type}); });
}

void FieldTouch::onChooseLimitShop(engine::GameObject* go) {
    if (go) {
        shopAction(go);
    }
}

// The position is passed through restrictCameraPos first, so a starting point outside the limits
// is not set as given.
void FieldTouch::initCameraPosRestrictly(engine::Transform* cameraT, engine::Vector3 pos) {
    if (cameraT) {
        cameraT->setPosition(restrictCameraPos(pos));
    }
}

void FieldTouch::onMultiZoom(float dis) {
    // The heads are updated only when pinchZoom returns true.
    if (pinchZoom(dis) && Global::get<HeadManager>()) {
        Global::get<HeadManager>()->update();
    }
}

void FieldTouch::onCameraMove() {
    BaseMapDrag::onCameraMove();
    // The flag tells the manager whether the camera has come to rest: false here, true from
    // onCameraStopMove.
    Global::use<FiledManager>().onCameraMove(false);
}

void FieldTouch::onCameraStopMove() {
    BaseMapDrag::onCameraStopMove();
    Global::use<FiledManager>().onCameraMove(true);
}

} // namespace kt
