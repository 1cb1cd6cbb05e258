#pragma once
// Two small windows of the campaign field: the world's scene chooser (one button per field scene
// of a world, set on a diagonal, a locked scene answering with a tip) and one field's progress in
// full (its name and picture, the progress bar, every star box with its threshold, and the
// completion mark).
#include "core/assets/AssetType.h"
#include "engine/Ref.h"
#include "features/campaign/common/CampaignWndBase.h"
#include "features/campaign/field/FieldBoxCellBase.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kt {

// One scene of the world window's list.
struct FieldSceneVo {
    int32_t m_Id = 0;
    std::string m_name;
    bool m_isopen = false;
};

class FieldWorldCell : public KetravoBehaviour {
public:
    static constexpr const char* BUTTON_SP = "daanniu2";
    static constexpr const char* NOT_OPEN_TIP = "have not open";

    std::string_view typeName() const override { return "FieldWorldCell"; }
    void setData(const FieldSceneVo& vo);
    void onClick();

    FieldSceneVo m_data;
    bool is_init = false;
};

class FieldWorldWnd : public CampaignWnd {
public:
    // The button every scene is made from: a sprite with the scene's name.
    static constexpr const char* CELL_ASSET = "Prefabs/UI/Field/WorldSceneCell.prefab";
    // The area the buttons are placed on, inside the view that scrolls them past its edges.
    static constexpr const char* AREA = "view/map/areaSp";

    std::string_view typeName() const override { return "FieldWorldWnd"; }
    void _Awake() override;
    void _OnDestroy() override;
    void setWorldMaoId(int32_t id);

    int32_t m_worldmapId = 0;
    std::vector<FieldSceneVo> p_scenes;
    std::vector<engine::Ref<FieldWorldCell>> p_cells;

private:
    void draw();
    void makeCells();
    bool m_setUp = false;
    bool m_loading = false;
    AssetObject m_cellAsset;
};

class FieldProgressCell : public FieldBoxCellBase {
public:
    std::string_view typeName() const override { return "FieldProgressCell"; }
    using FieldBoxCellBase::SetData;
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_boxId); }
    GridDataId GetDataId() override { return GridDataId(int64_t{m_boxId}); }

protected:
    std::string thresholdText(int32_t process) const override;
    bool claimedShowsOpenPicture() const override { return true; }
};

class FieldProgressWnd : public CampaignWnd {
public:
    static constexpr int32_t ROW_WIDTH = 590;
    static constexpr int32_t COMPLETE = 100;

    std::string_view typeName() const override { return "FieldProgressWnd"; }
    void setData(int32_t fieldId);
    void onUpdateState(int32_t boxId);
    engine::GameObject* getGuideWidget(int32_t boxId) const;
    void onClickClose();

    int32_t m_fieldId = 0;
    std::vector<engine::Ref<FieldProgressCell>> m_cells;

private:
    void setUp();
    void initWnd() override;
    void initBox();
};

} // namespace kt
