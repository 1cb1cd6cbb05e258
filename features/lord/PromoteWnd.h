#pragma once
// Promotion: the lord on a lit stage with its current title, the next title with its cost and
// its challenge, and the buttons to the challenge ladder, to the preview of the chain and to
// promote; the preview lists every step of the chain and what the next step changes.
#include "engine/Signal.h"
#include "engine/ui/UIForward.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qz_net {
class kvobject;
}

namespace kt {

namespace World {
class BaseModel;
}

class PromoteWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    void _Awake() override;
    void onSetWndVisible(bool visible) override;
    void toDestory() override;

    void setData(engine::GameObject* stage);
    void initModel(int32_t protoId, bool isFirst);
    void initBottom(int32_t protoId);
    void setText(int32_t protoId);
    void updateWnd(int32_t newPorto, const std::vector<qz_net::kvobject>& changeattr);
    void onPreSetVisible(bool visible);
    void onCloseWnd(bool pressed);

    int32_t m_effectKey = 0;
    std::shared_ptr<World::BaseModel> m_model;
    int32_t m_modelId = 0;
    engine::Ref<engine::GameObject> m_stage;
    engine::Ref<engine::GameObject> m_stageCamera;
    std::shared_ptr<engine::ui::RenderTexture> m_renderTexture;
    bool m_renderPushed = false;

private:
    void init();
    void drawWhenReady() override;
};

// One step of the promotion chain.
class PromotepreviewCell : public QVBaseCell {
public:
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_protoId); }

    int32_t m_protoId = 0;
    bool m_built = false;
};

class PromotepreviewWnd : public BaseWnd {
public:
    void _Awake() override;
    void onLoadFin() override;

    // The chain from its first step to its last, seen from a step; bounded by the table's rows so
    // that a loop in the content cannot hang.
    static std::vector<int32_t> getAllProtoId(int32_t protoId);
    // The lines that tell what promoting from a step changes.
    static std::vector<std::string> previewLines(int32_t protoId);

private:
    void initRight();

    engine::Connections m_subs;
};

} // namespace kt
