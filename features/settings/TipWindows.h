#pragma once
// The tips the tooltip manager creates (item, skill, library book, mount skill and explanation)
// and the explanation window "ExplainWnd". Each looks up its labels by node path, reads one table
// row or one record of a feature service, fills its labels and sizes its background to the text.
// A tip draws once both its nodes are found and its data is given, whichever comes last.
#include "engine/Ref.h"
#include "engine/ui/UIForward.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <cstdint>

namespace kt {

class QVGridList;

// The text's laid-out height; 0 without a label.
int32_t laidOutTextHeight(engine::ui::UILabel* label);

// A tip that draws once both its nodes are found and its data is given, whichever comes last.
// Its nodes are its templates (found on loading, or on its first data).
class ReadyTipWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    bool getIsReady() const { return readyToDraw(); }
};

class ItemTips : public ReadyTipWnd {
public:
    std::string_view typeName() const override { return "ItemTips"; }
    void onLoadFin() override;
    void Update() override;
    void setData(int32_t itemId);

    engine::Ref<engine::ui::UISprite> m_bgSp;
    engine::Ref<engine::ui::UILabel> m_nameLb, m_desLb, m_countLb;
    bool m_iscounttime = false;
    int32_t m_itemId = 0;

private:
    void drawWhenReady() override;
    void updateAttrAddLeftTime();
};

class SchoolSkillInfoTips : public ReadyTipWnd {
public:
    std::string_view typeName() const override { return "SchoolSkillInfoTips"; }
    void onLoadFin() override;
    void setData(int32_t skillId, bool isself);

    engine::Ref<engine::ui::UISprite> m_bgSp;
    engine::Ref<engine::ui::UILabel> m_nameLb, m_desLb;
    int32_t m_skillId = 0;
    bool m_isself = true;

private:
    void drawWhenReady() override;
};

class LibraryTips : public ReadyTipWnd {
public:
    std::string_view typeName() const override { return "LibraryTips"; }
    void onLoadFin() override;
    void setData(int32_t bookId);

    engine::Ref<engine::ui::UISprite> m_bgSp;
    engine::Ref<engine::ui::UILabel> m_nameLb, m_desLb;
    int32_t m_bookId = 0;

private:
    void drawWhenReady() override;
};

class RideInfoTips : public ReadyTipWnd {
public:
    std::string_view typeName() const override { return "RideInfoTips"; }
    // Looks its nodes up on the first call; every call draws.
    void setData(int32_t skillId, int32_t skillLevel);
    // The background's height once the nodes are found, else 0.
    int32_t getHeight() const;

    engine::Ref<engine::ui::UISprite> m_bgSp;
    engine::Ref<engine::GameObject> m_currentform;
    engine::Ref<engine::ui::UILabel> m_currentLevelLb, m_currentDesLb;
    engine::Ref<engine::GameObject> m_nextform;
    engine::Ref<engine::ui::UILabel> m_nextLevelLb, m_nextDesLb;
    int32_t m_skillId = 0;
    int32_t m_skillLevel = 0;
    bool m_isself = true;

private:
    void findNodes();
    void drawWhenReady() override;
};

class ExplainTips : public ReadyTipWnd {
public:
    std::string_view typeName() const override { return "ExplainTips"; }
    void onLoadFin() override;
    // The id is an explanation id.
    void setData(int32_t itemId);

    engine::Ref<engine::ui::UISprite> m_bgSp;
    engine::Ref<engine::ui::UILabel> m_titleLb, m_explainLb;
    int32_t m_explainId = 0;

private:
    void drawWhenReady() override;
};

class ExplainWnd : public ReadyTipWnd {
public:
    std::string_view typeName() const override { return "ExplainWnd"; }
    void _Awake() override;
    void setData(int32_t explainId);

    engine::Ref<engine::GameObject> m_closeBtn;
    engine::Ref<engine::ui::UILabel> m_titleLb;
    engine::Ref<QVGridList> m_grid;
    engine::Ref<engine::GameObject> m_contentWd;
    engine::Ref<engine::ui::UILabel> m_desLb;
    int32_t m_explainId = 0;

private:
    void drawWhenReady() override;
};

// Built like the other tips, though nothing creates it.
class MagicInfoTips : public ReadyTipWnd {
public:
    std::string_view typeName() const override { return "MagicInfoTips"; }
    void onLoadFin() override;
    void setData(int32_t skillId);

    engine::Ref<engine::ui::UILabel> m_nameLb, m_desLb, m_islearnLb;
    int32_t m_skillId = 0;

private:
    void drawWhenReady() override;
};

} // namespace kt
