#pragma once
// World objects: something with an id and an attribute bag that a model shows in the 3D scene.
// An object ties together its bag (shared with its model and its name plate), a model from the
// model cache, an action controller for the model's animations, two sound sources (skill and
// hurt sounds) and two positions:
//   - the logic position, integer millimetres, which the deterministic battle moves. The object
//     keeps the very vector it is given (a shared object, never a copy), as the battle code
//     relies on: a change made through the vector is the object's position.
//   - the shown position, float engine units, where the model is drawn.
// A creature (every battle unit) adds a name plate, a stack of avatar models put over its own
// model (another shape an effect turns it into), and the stepping of its material jobs.
//
// Life: constructed (creating, with a model that may come from the cache), then `create` builds
// the model asynchronously and adds the controller and the sound sources, `onCreateFinish`, and
// the caller's callback (a model that cannot be built leaves the object creating, logged, and
// calls nothing: its load observers hear of it); `onDestroy` runs once and gives the model back to the cache. Every
// position and rotation setter does nothing once the object is destroyed.
#include "core/util/Vector3Ext.h"
#include "engine/AudioSource.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/battle/BattleFly.h"
#include "world/WorldServices.h"
#include "world/action/ActionController.h"
#include "world/data/BaseData.h"
#include "world/model/BaseModel.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace kt::World {

// A bag that cannot make a world object (no 64-bit id, no 32-bit model id).
class WorldObjectError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class GOBase : public ActionOwner {
public:
    using CreateCall = std::function<void(GOBase* object)>;
    using JoinWorldCall = std::function<void(int64_t id)>;

    // Reads the id and the model (with its mount) from the bag; throws WorldObjectError when the
    // bag lacks them.
    explicit GOBase(BaseDataPtr data);
    ~GOBase() override;
    GOBase(const GOBase&) = delete;
    GOBase& operator=(const GOBase&) = delete;

    void create(CreateCall callBack);
    void setOnJoinWorldCall(JoinWorldCall call) { m_onJoinWorldCall = std::move(call); }
    bool isCreating() const { return m_isCreating; }
    bool isDesTroyed() const { return m_isDestroyed; }

    virtual void onUpdate(int32_t FrameTime);
    virtual void onJoinWorld();
    virtual void onLeaveWorld();
    virtual void onCreateFinish();
    virtual void onDestroy();
    // The shown position, moved by `d` from the stored one (not from the node), with the logic one.
    virtual void setPositionAcc(engine::Vector3 d);
    virtual void setPosition(engine::Vector3 p, bool updateLogic);
    // The logic position moved by `d`, as a new vector; throws std::logic_error before any logic
    // position was set.
    virtual void setPositionAcc(const Vector3Ext& d);
    // Keeps `q` itself as the logic position; with `updateTransForm` the node follows in x and z
    // (its height stays).
    virtual void setPosition(std::shared_ptr<Vector3Ext> q, bool updateTransForm);
    virtual void setRoation(engine::Vector3 e);
    virtual std::string ToString() const;

    // The stored logic vector itself; none before the first logic position.
    const std::shared_ptr<Vector3Ext>& getLogicLocation() const { return m_logicLocation; }
    engine::Vector3 getLocation() const { return m_location; }
    engine::Vector3 getRoation() const;
    float getRoationY() const;
    void setRotationY(float y);

    // Sounds; before creation has finished these do nothing.
    void playSkillSound(const std::string& soundFile, bool isLoop);
    void playHurtSound(const std::string& soundFile);
    void stopSound();

    // The bag's hero type, stored as an unsigned 8-bit value (ConvertError for another kind).
    uint8_t GetCreatureType() const;
    void SetMaterialEffect(int32_t index, float durationSec, MaterRenderJob::EndCall CallBack, const std::string& key,
                           MaterRenderJob::Args args);
    void UnSetMaterialEffect(const std::string& key);
    void clearMaterialEffects();
    bool isRendering() const;

    // ActionOwner.
    BaseModel* actionModel() override { return p_Model.get(); }

    int64_t Id = 0;
    BaseDataPtr p_Data;
    BaseModelPtr p_Model;
    engine::Ref<ActionController> p_actionController;
    std::optional<std::string> m_LastSoundFile;
    engine::AudioSource* skillSoundSource() const { return m_skillSource.get(); }
    engine::AudioSource* hurtSoundSource() const { return m_hurtSource.get(); }

protected:
    engine::GameObject* holder() const { return p_Model ? p_Model->p_ModelNode() : nullptr; }
    void onModelComplete(const CreateCall& callBack);

    engine::Vector3 m_location;
    engine::Vector3 m_eulerAngle;
    std::shared_ptr<Vector3Ext> m_logicLocation;
    engine::Ref<engine::AudioSource> m_skillSource;
    engine::Ref<engine::AudioSource> m_hurtSource;
    bool m_isCreating = true;
    bool m_isDestroyed = false;
    JoinWorldCall m_onJoinWorldCall;
};

class GOBaseCreature : public GOBase, public IBattleFlyUnit {
public:
    explicit GOBaseCreature(BaseDataPtr data);
    ~GOBaseCreature() override;

    std::string ToString() const override;
    void onUpdate(int32_t FrameTime) override;
    void onJoinWorld() override;
    void onLeaveWorld() override;
    void onCreateFinish() override;
    void onDestroy() override;

    void createHead();
    void disPoseHead();
    void updateHeadPos();
    // The billboard node of the top avatar, else of the own model.
    engine::GameObject* getBillBord() const;
    void setShadow(bool shadow);
    // The top avatar's controller while one is on, else the own.
    ActionController* getCurController() const;
    void setAction(const std::string& action, ActionController::FinCall onActionFin, float normalLizedFin,
                   bool crossfade, float duration, float speed);
    // Whether the move runs (and will tell its end), as the current controller answers.
    bool setSpecialAction(int32_t specialactionId, engine::Vector3 wantPos, ActionController::FinCall FinCall,
                          float time);
    bool hasAction(const std::string& action) const;
    bool isAction(const std::string& name) const;
    bool isPause() const;
    void pauseAction();
    void resumeAction();
    // Half the shown model's height when that is above 2, else 1.
    float getFxScale() const;
    void setModelAvatar(const BaseModelPtr& model);
    void removeAvatarModel(const BaseModelPtr& model);

    // IBattleFlyUnit: where floating battle texts appear.
    engine::GameObject* modelObject() const override { return holder(); }
    engine::Transform* billboard() const override;

    const std::shared_ptr<BaseCreatureHead>& head() const { return m_head; }
    const std::vector<BaseModelPtr>& avatars() const { return m_avatarList; }
    const BaseModelPtr& modelAvatar() const { return m_modelAvatar; }

private:
    void setAvatarHeight(float height);
    void setAvatarAction(const BaseModelPtr& model, const BaseModelPtr& lastModel);

    std::shared_ptr<BaseCreatureHead> m_head;
    std::vector<BaseModelPtr> m_avatarList;
    float m_oriHight = 0.0f;
    BaseModelPtr m_modelAvatar;
    engine::Ref<ActionController> m_modelAvatarController;
};

} // namespace kt::World
