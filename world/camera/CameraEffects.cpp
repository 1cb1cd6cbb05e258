/*
 * Shakes the world camera and darkens the scene around the characters, each effect driven by a
 * frame handler that runs only while there is something to do. A shake remembers the offset it
 * last added to the camera, so each frame swaps that offset for the next and leaves other movement
 * of the camera in place. A black screen takes the Character layer from the world camera and gives
 * it to a second camera that draws later, over a board set in front of the view. Overlapping black
 * screens share one darkness, which ends when their list is empty.
 */
#include "world/camera/CameraEffects.h"

#include "core/assets/AssetManager.h"
#include "core/log/LoggerHelper.h"
#include "engine/Instantiate.h"
#include "engine/Layers.h"
#include "engine/Prefab.h"
#include "engine/Random.h"
#include "world/WorldServices.h"
#include "world/camera/CameraManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kt {

using engine::Vector3;

namespace {

void updateHeads() {
    World::WorldHooks::call("creature name plates", &World::WorldServices::updateHeads);
}

int32_t characterBit() {
    return engine::LayerMask::GetMask({"Character"});
}

// Between 0 and the amount, whichever side of 0 the amount lies.
float drawUpTo(float amount) {
    // A negative amount is drawn as a positive one and negated, which keeps the bounds in
    // ascending order.
    return amount >= 0.0f ? engine::Random::Range(0.0f, amount) : -engine::Random::Range(0.0f, -amount);
}

// Adds in 64 bits and stops at the limits instead of wrapping. A black screen with the largest
// duration therefore never passes it and lasts until it is stopped.
int32_t addClamped(int32_t a, int32_t b) {
    const int64_t s = static_cast<int64_t>(a) + b;
    return static_cast<int32_t>(
        std::clamp<int64_t>(s, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

} // namespace

// CameraShakeEffect

engine::Camera* CameraShakeEffect::camera() const {
    return m_owner ? m_owner->GetWorldCamera() : nullptr;
}

// shakeFrequency is the length of one swing, in the same unit as duration and the handler's
// elapsed time; a larger value shakes more slowly.
void CameraShakeEffect::ShakeScreen(int32_t duration, Vector3 amount, int32_t shakeFrequency, bool isRandom,
                                    bool isBurl) {
    // Takes the old shake's offset off the camera first; clearing m_delta below would otherwise
    // leave the camera displaced for good.
    if (m_isshake) {
        StopShake();
    }
    m_shakeAmount = amount;
    m_durationTime = static_cast<float>(duration);
    m_shakeFrequency = static_cast<float>(shakeFrequency);
    m_goTime = 0.0f;
    m_freqTime = 0.0f;
    m_isRandom = isRandom;
    m_isshake = true;
    m_delta = Vector3::zero();
    // The first swing uses the full amount even when isRandom is set; random sizes start with the
    // second.
    m_shakeMag = amount;
    if (isBurl) {
        if (engine::Camera* cam = camera()) {
            if (auto* blur = cam->gameObject()->findComponent<engine::RadialBlurEffect>()) {
                blur->setEnabled(true);
            }
        }
    }
    if (!m_shakehandler.running()) {
        m_shakehandler.start([this](int32_t elapsed, int32_t now) { onUpdate(elapsed, now); }, 0, false,
                             "camera shake");
    }
}

void CameraShakeEffect::onUpdate(int32_t frameTime, int32_t /*curTime*/) {
    if (!m_isshake) {
        return;
    }
    const auto dt = static_cast<float>(frameTime);
    m_goTime += dt;
    m_freqTime += dt;
    // Tested before an offset is worked out, so the last frame only puts the camera back.
    if (m_goTime >= m_durationTime) {
        StopShake();
        return;
    }
    Vector3 offset;
    // A new size is drawn between two swings, so the camera does not jump in the middle of one. A
    // length of 0 always ends up here, which keeps the division below from a zero divisor.
    if (m_freqTime >= m_shakeFrequency) {
        m_freqTime = 0.0f;
        if (m_isRandom) {
            m_shakeMag = {drawUpTo(m_shakeAmount.x), drawUpTo(m_shakeAmount.y), drawUpTo(m_shakeAmount.z)};
        }
    } else {
        // One full sine wave per swing: with a length of 100, time 25 gives the full amount, 50
        // gives none and 75 the full amount the other way.
        const float phase = std::sin(2.0f * engine::Mathf::PI * m_freqTime / m_shakeFrequency);
        offset = m_shakeMag * phase;
    }
    if (engine::Camera* cam = camera()) {
        engine::Transform* t = cam->transform();
        // Only the difference is added: going from an offset of 2 to one of 5 moves the camera by
        // 3, and a pan made in between survives.
        t->setLocalPosition(t->localPosition() + (offset - m_delta));
    }
    m_delta = offset;
    updateHeads();
}

// Does nothing when no shake runs, so the offset cannot be taken off twice.
void CameraShakeEffect::StopShake() {
    if (!m_isshake) {
        return;
    }
    m_isshake = false;
    engine::Camera* cam = camera();
    if (cam) {
        engine::Transform* t = cam->transform();
        t->setLocalPosition(t->localPosition() - m_delta);
    }
    m_delta = Vector3::zero();
    updateHeads();
    if (cam) {
        // The blur goes off whether or not this shake had turned it on.
        if (auto* blur = cam->gameObject()->findComponent<engine::RadialBlurEffect>()) {
            blur->setEnabled(false);
        }
    }
    m_shakehandler.stop();
}

// CameraBlackEffect

CameraBlackEffect::CameraBlackEffect(CameraManager* owner) : m_owner(owner) {}

CameraBlackEffect::~CameraBlackEffect() = default;

engine::Camera* CameraBlackEffect::camera() const {
    return m_owner ? m_owner->GetWorldCamera() : nullptr;
}

void CameraBlackEffect::BlackScreen(int32_t durationtime, std::function<void()> callback) {
    // Asked before the new entry is added, so only the first black screen switches the cameras.
    if (m_blackeffect.empty()) {
        EnableBlackCamera(true);
    }
    m_blackeffect.push_back(std::make_shared<BlackScreenEffect>(0, durationtime, std::move(callback)));
    if (!m_blackhandler.running()) {
        m_blackhandler.start([this](int32_t elapsed, int32_t now) { onUpdate(elapsed, now); }, 0, false,
                             "black screens");
    }
}

void CameraBlackEffect::onUpdate(int32_t duration, int32_t /*curTime*/) {
    // Black screens that a callback starts join after this pass; a callback that stops them all
    // ends the walk.
    const size_t count = m_blackeffect.size();
    for (size_t i = 0; i < count && i < m_blackeffect.size(); ++i) {
        // This copy keeps the entry alive when its callback empties the list.
        std::shared_ptr<BlackScreenEffect> e = m_blackeffect[i];
        e->gotime = addClamped(e->gotime, duration);
        // An entry ends on the first frame past its duration: with 100 and frames of 50 it still
        // stands at 100 and ends at 150.
        if (e->gotime > e->durationtime) {
            // Ended entries are only noted here and removed after the walk, so the indices stay
            // valid.
            m_deleteblackeffect.push_back(e);
            if (e->callback) {
                auto call = e->callback;
                call();
            }
        }
    }
    for (const auto& ended : m_deleteblackeffect) {
        std::erase(m_blackeffect, ended);
    }
    m_deleteblackeffect.clear();
    // A black screen started by a callback is in the list by now, so the darkness goes on without
    // a gap.
    if (m_blackeffect.empty()) {
        StopBlackScreen();
    }
}

// The callbacks of the dropped black screens are not called.
void CameraBlackEffect::StopAllBlackScreen() {
    m_blackeffect.clear();
    StopBlackScreen();
}

void CameraBlackEffect::StopBlackScreen() {
    m_blackhandler.stop();
    EnableBlackCamera(false);
}

void CameraBlackEffect::EnableBlackCamera(bool _bFlag) {
    if (_bFlag == m_isBlacking) {
        return;
    }
    engine::Camera* cam = camera();
    const int32_t bit = characterBit();
    if (_bFlag) {
        // Set before the board is asked for, because BeginBlackBg gives up when it is not.
        m_isBlacking = true;
        InitBlackCamera();
        // The two masks have no layer in common, so a character is drawn once, by the black
        // camera.
        if (cam) {
            cam->cullingMask = ~bit;
        }
        if (m_kBlackCamera) {
            m_kBlackCamera->cullingMask = bit;
        }
        ShowBlackBg();
    } else {
        m_isBlacking = false;
        if (cam) {
            cam->cullingMask |= bit;
        }
        if (m_kBlackCamera) {
            // The black camera is kept for the next darkness and draws nothing until then.
            m_kBlackCamera->cullingMask = 0;
        }
        HideBlackBg();
    }
}

void CameraBlackEffect::InitBlackCamera() {
    engine::Camera* cam = camera();
    if (!cam) {
        LoggerHelper::Error("black screen: there is no current camera");
        return;
    }
    // The object and its camera are checked separately, since either may be gone; a new object
    // also voids the old camera reference.
    if (!m_kBlackCameraObj) {
        m_kBlackCameraObj = engine::GameObject::Create(BLACK_CAMERA_NAME, cam->gameObject());
        m_kBlackCamera.reset();
    }
    if (!m_kBlackCamera) {
        engine::Camera* c = m_kBlackCameraObj->findComponent<engine::Camera>();
        m_kBlackCamera = c ? c : m_kBlackCameraObj->AddComponent<engine::Camera>();
    }
    engine::Camera* black = m_kBlackCamera.get();
    // The copy overwrites the mask, clear flags and depth too, so the black camera's own values
    // have to follow it.
    black->CopyFrom(*cam);
    black->cullingMask = 0;
    // Keeps the picture already drawn and clears depth alone, so the characters appear over the
    // board even when they stand behind it.
    black->clearFlags = engine::CameraClearFlags::Depth;
    black->depth = cam->depth + 1.0f;
}

// Brings the view and placement in line with the world camera, leaving the mask, clear flags and
// depth as InitBlackCamera set them.
void CameraBlackEffect::ResetBlackCamera() {
    engine::Camera* cam = camera();
    engine::Camera* black = m_kBlackCamera.get();
    if (!cam || !black) {
        return;
    }
    black->fieldOfView = cam->fieldOfView;
    black->nearClipPlane = cam->nearClipPlane;
    black->farClipPlane = cam->farClipPlane;
    black->transform()->setPosition(cam->transform()->position());
    black->transform()->setRotation(cam->transform()->rotation());
}

// The first darkness may begin before its board is there; later ones reuse the loaded template.
void CameraBlackEffect::ShowBlackBg() {
    if (!m_blackBgGoPrefab) {
        LoadBlackBoard();
        return;
    }
    BeginBlackBg();
}

void CameraBlackEffect::LoadBlackBoard() {
    if (m_boardLoading) {
        return;
    }
    AssetManager* mgr = World::assetManager();
    if (!mgr) {
        LoggerHelper::Error("black screen: there is no asset manager for the black board");
        return;
    }
    // Set before the request, so that a callback which runs at once clears it for good.
    m_boardLoading = true;
    mgr->getResource(
        BLACK_BG_PATH,
        [this, self = engine::Ref<CameraBlackEffect>(this)](const engine::AssetRef<engine::Object>& obj) {
            // The effect may be gone when the board arrives. No member may be touched then, and
            // the asset is only given back.
            if (!self) {
                if (AssetManager* m = World::assetManager(); m && obj) {
                    m->release(obj.get());
                }
                return;
            }
            m_boardLoading = false;
            // Only a template can be instantiated. The loading flag is already cleared, so the
            // next darkness tries again.
            if (!obj || !(dynamic_cast<engine::Prefab*>(obj.get()) || dynamic_cast<engine::GameObject*>(obj.get()))) {
                LoggerHelper::ErrorF("black screen: {} is not a template; the darkness goes without its board",
                                     BLACK_BG_PATH);
                if (AssetManager* m = World::assetManager(); m && obj) {
                    m->release(obj.get());
                }
                return;
            }
            m_blackBgGoPrefab = obj;
            BeginBlackBg();
        },
        nullptr, false);
}

void CameraBlackEffect::BeginBlackBg() {
    // A board that arrives after the darkness ended stays hidden until the next black screen.
    if (!m_isBlacking) {
        return;
    }
    engine::Camera* cam = camera();
    if (!cam) {
        return;
    }
    // One board serves every darkness and is made again only when it is gone.
    if (!m_blackBgGo) {
        m_blackBgGo = engine::Instantiate(m_blackBgGoPrefab.get());
        if (!m_blackBgGo) {
            return;
        }
    }
    engine::GameObject* board = m_blackBgGo.get();
    board->SetActive(true);
    // Attached on every showing, as the current camera may be another one by now; as its child the
    // board follows it.
    board->setParent(cam->gameObject());
    engine::Transform* camT = cam->transform();
    board->transform()->setPosition(camT->position() + cam->forward() * BOARD_DISTANCE);
    board->transform()->setRotation(camT->rotation());
}

void CameraBlackEffect::HideBlackBg() {
    if (m_blackBgGo) {
        m_blackBgGo->SetActive(false);
    }
}

} // namespace kt
