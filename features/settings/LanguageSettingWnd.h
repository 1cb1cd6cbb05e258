#pragma once
// "LanguageSettingWnd": the languages of the language table, in their table order, from which the
// player picks one. As the game language a pick asks first and then switches the language and
// restarts the game in this process, so that every table and text loads again in the new language;
// for a league (search, creation, information) the pick is handed to the caller, and the search
// list starts with an entry for all languages.
#include "engine/Ref.h"
#include "engine/ui/UIForward.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/BaseWnd.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace kt {

class QVGridList;

enum class LanguageSettingType : int32_t { GameLanguage = 1, LeagueSearchLanguage = 2, LeagueLanguage = 3 };

struct LanguageSettingArgs {
    LanguageSettingArgs(LanguageSettingType type, std::function<void(int32_t)> choose, int32_t current)
        : p_settingtype(type), p_chooseLanguage(std::move(choose)), p_currentlanguage(current) {}

    LanguageSettingType p_settingtype;
    std::function<void(int32_t)> p_chooseLanguage;
    // The language marked current; -1 for the game's own.
    int32_t p_currentlanguage;
};

class LanguageSettingCell : public QVBaseCell {
public:
    static constexpr const char* CURRENTPATH = "jiugongge_xuanfuxuanzhong";
    static constexpr const char* OTHERPATH = "jiugongge_xuanfudi";

    std::string_view typeName() const override { return "LanguageSettingCell"; }

    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_languageId); }

    std::function<void(int32_t)> p_onchooseLanguge;
    std::function<int32_t()> p_getCurrentLanguage;
    int32_t languageId() const { return m_languageId; }
    engine::ui::UILabel* nameLb() const { return m_nameLb.get(); }
    engine::ui::UISprite* bgSp() const { return m_bgSp.get(); }

private:
    void init();
    void show();

    engine::Ref<engine::ui::UILabel> m_nameLb;
    engine::Ref<engine::ui::UISprite> m_bgSp;
    int32_t m_languageId = 0;
    bool is_init = false;
    bool is_havedata = false;
};

class LanguageSettingWnd : public BaseWnd {
public:
    std::string_view typeName() const override { return "LanguageSettingWnd"; }

    // A missing argument record is refused (logged).
    void setData(std::shared_ptr<LanguageSettingArgs> args);
    void initWnd();
    void onChooseLanguage(int32_t id);
    int32_t onGetCurrentlanguage() const;
    // Table order: ascending `order`; 0 for equal ids and for ids without a row.
    static int32_t ComPareOrder(int32_t a, int32_t b);
    // The ids the list shows, in order.
    static std::vector<int32_t> languageIds(LanguageSettingType type);
    void onCloseWnd();
    // Saves the language, merges its configuration file and restarts the game in this process.
    static void switchGameLanguage(int32_t id);

    QVGridList* grid() const { return m_grid.get(); }

private:
    void build();

    engine::Ref<QVGridList> m_grid;
    bool m_isinit = false;
    std::shared_ptr<LanguageSettingArgs> m_data;
};

} // namespace kt
