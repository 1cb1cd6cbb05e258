// The role and hero display rules on small tables: colours and styles, portraits that keep
// their scale, badges, models and special skills, attribute texts, and recycling and unpacking.
#include "defs/RoleUtil.h"

#include "core/lang/LanguageManager.h"
#include "core/tables/TablesConfig.h"
#include "core/testing/CoreFixture.h"
#include "defs/AttrKeyDefine.h"
#include "defs/ColorDefine.h"
#include "engine/GameObject.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "tables/TableRegistry.h"
#include "tables/camp.h"
#include "tables/field_outpost.h"
#include "tables/frame_fashion.h"
#include "tables/growth_misc.h"
#include "tables/hero_growth.h"
#include "tables/mount.h"
#include "tables/pack_price_title.h"
#include "tables/servant_hero.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace kt::testing {
namespace {

using A = AttrKeyDefine;
using engine::ui::UILabel;
using engine::ui::UISprite;

// An attribute bag held in two maps, filled directly by the tests. An absent number reads as 0 and
// an absent text as nullopt, so a test sets just the attributes its rule depends on.
class Bag final : public IAttrBag {
public:
    std::map<int32_t, int64_t> ints;
    std::map<int32_t, std::string> texts;
    int32_t getValueInt32(int32_t key) const override {
        auto it = ints.find(key);
        // Numbers are stored once as 64 bits and narrowed here, so one entry answers both integer
        // getters.
        return it == ints.end() ? 0 : static_cast<int32_t>(it->second);
    }
    int64_t getValueInt64(int32_t key) const override {
        auto it = ints.find(key);
        return it == ints.end() ? 0 : it->second;
    }
    std::optional<std::string> getValueString(int32_t key) const override {
        auto it = texts.find(key);
        if (it == texts.end()) {
            return std::nullopt;
        }
        return it->second;
    }
};

// Gives the tests small in-memory tables, a one-word language, the role hooks and a sprite atlas.
// The hooks are shared by the whole process and the table hook captures this fixture, so TearDown
// has to undo what SetUp installs.
class RoleUtilTest : public CoreTest {
protected:
    using Cells = std::map<std::string, std::string>;
    using Rows = std::map<std::string, Cells>;

    void SetUp() override {
        CoreTest::SetUp();
        // The map is searched at the time of each call, so the hook can be installed before any
        // table has been fed. A table that was not fed answers null.
        kt::Services<Proto::TableServices>::get().getTable = [this](const std::string& name) -> Proto::Iproto* {
            auto it = m_tables.find(name);
            return it == m_tables.end() ? nullptr : it->second.get();
        };
        Services<LanguageServices>::get().findWord = [](std::string_view key) -> std::optional<std::string_view> {
            // The unit behind the cooldown texts, as in "1.5s". Other words are reported as
            // absent.
            if (key == "ROLE_LANGUAGE_SECOND_STR") {
                return "s";
            }
            return std::nullopt;
        };
        // The reset comes first; done after the two lines below, it would remove the hooks they
        // install.
        Services<RoleServices>::reset();
        // The mounts and heroes answer from their tables, as their set-up installs them.
        Services<RoleServices>::get().getRideResId = &RoleUtil::rideResIdFromTables;
        Services<RoleServices>::get().getUnpackLimitLevel = &RoleUtil::unpackLimitLevelFromTable;
        auto atlas = std::make_shared<engine::ui::UIAtlas>("Head");
        // The sizes are chosen for the scaling checks: from 80 x 80 to 120 x 100 changes both the
        // width and the ratio, and a picture of size 0 gives nothing to divide by.
        atlas->addSprite({"old_frame", 80, 80});
        atlas->addSprite({"new_frame", 120, 100});
        atlas->addSprite({"no_size", 0, 0});
        engine::ui::UIAtlas::registerAtlas(atlas);

        // Three heroes (herotype 2) with 4, 6 and 5 stars, and one mount (herotype 3). The star
        // counts matter: they decide whether advances are paid back and which cost columns are
        // read.
        feed<Proto::servant_hero_proto>({
            {"1001", {{"herotype", "2"}, {"star", "4"}, {"resId", "41"}, {"sell_price", "100"}}},
            {"1002", {{"herotype", "2"}, {"star", "6"}, {"resId", "61"}, {"sell_price", "100"}}},
            {"1003", {{"herotype", "2"}, {"star", "5"}, {"resId", "51"}, {"sell_price", "10"}}},
            {"2001", {{"herotype", "3"}, {"star", "3"}, {"resId", "77"}, {"sell_price", "40"}}},
        });
        // Row n is the cost of reaching upgrade level n. The 5-star hero is charged from the _4
        // columns and the 6-star hero from the _5 columns; the figures differ tenfold in stones,
        // so reading the wrong column shows up in the totals.
        feed<Proto::hero_upgrade_cost_proto>({
            {"1", {{"stonecost_4", "1"}, {"cardcost_4", "1"}, {"stonecost_5", "10"}, {"cardcost_5", "1"}}},
            {"2", {{"stonecost_4", "2"}, {"cardcost_4", "1"}, {"stonecost_5", "20"}, {"cardcost_5", "2"}}},
            {"3", {{"stonecost_4", "3"}, {"cardcost_4", "2"}, {"stonecost_5", "30"}, {"cardcost_5", "3"}}},
            {"4", {{"stonecost_4", "4"}, {"cardcost_4", "2"}, {"stonecost_5", "40"}, {"cardcost_5", "4"}}},
        });
        // The key is the hero id and the upgrade level. Hero 1001 deliberately lacks a level-0
        // row, and the level-0 model 610 differs from resId 61 so that the two sources can be told
        // apart.
        feed<Proto::hero_upgrade_attr_proto>({
            {"1002_0", {{"model_Id", "610"}, {"add_skillId", "0"}, {"isspecial", "0"}}},
            {"1002_1", {{"model_Id", "611"}, {"add_skillId", "501"}, {"isspecial", "1"}}},
            {"1002_2", {{"model_Id", "612"}, {"add_skillId", "502"}, {"isspecial", "0"}}},
            {"1002_3", {{"model_Id", "613"}, {"add_skillId", "503"}, {"isspecial", "1"}}},
            {"1001_1", {{"model_Id", "411"}, {"add_skillId", "9"}, {"isspecial", "1"}}},
        });
        feed<Proto::horse_level_proto>({
            {"3_1", {{"power", "5"}, {"magic", "6"}, {"endurance", "7"}, {"armor", "8"}, {"neednum", "2"}}},
            {"3_2", {{"power", "10"}, {"magic", "0"}, {"endurance", "0"}, {"armor", "1"}, {"neednum", "3"}}},
            {"3_3", {{"power", "20"}, {"magic", "0"}, {"endurance", "0"}, {"armor", "2"}, {"neednum", "4"}}},
        });
        feed<Proto::horse_level_growup_proto>({{"3", {{"tostone", "7"}}}});
        // The row is the skill level and the column number is the skill slot, so slot 5 at level 1
        // costs 5 and slot 1 at level 2 costs 10 more than at level 1.
        feed<Proto::horse_skill_cost_proto>({
            {"1", {{"cost_1", "1"}, {"cost_2", "2"}, {"cost_3", "3"}, {"cost_4", "4"}, {"cost_5", "5"}}},
            {"2", {{"cost_1", "10"}, {"cost_2", "20"}, {"cost_3", "30"}, {"cost_4", "40"}, {"cost_5", "50"}}},
        });
        feed<Proto::horse_upgrade_proto>({{"2001_1", {{"modelid", "78"}}}});
        feed<Proto::hero_unpack_proto>({{"1002", {{"grade", "2"}}}});
        feed<Proto::title_contrast_proto>({{"7", {{"quality", "4"}}}, {"8", {{"quality", "7"}}}});
        feed<Proto::icon_proto>({{"5", {{"headicon", "head_5"}, {"frame", "new_frame"}}}});
        feed<Proto::frame_proto>({{"9", {{"path", "new_frame"}}}, {"10", {{"path", "no_size"}}}});
        // Rows 13 here and 5 in the next table do have pictures, so a badge that hides for them
        // does so because of its number and not for want of a row.
        feed<Proto::mainland_pos_proto>({{"2", {{"tag_icon", "ml_2"}}}, {"13", {{"tag_icon", "ml_13"}}}});
        feed<Proto::force_pos_proto>({{"1", {{"tag_icon", "camp_1"}}}, {"5", {{"tag_icon", "camp_5"}}}});
    }
    void TearDown() override {
        // The hook is cleared before the tables it points into are destroyed, so no lookup can
        // reach a freed table.
        kt::Services<Proto::TableServices>::get().getTable = nullptr;
        m_tables.clear();
        Services<LanguageServices>::reset();
        Services<RoleServices>::reset();
        engine::ui::UIAtlas::unregisterAll();
        CoreTest::TearDown();
    }

    // A table of these rows, every column the rows leave out at its empty value.
    template <class T> void feed(const Rows& rows) {
        // Builds the JSON by walking the table's own column list, so a cell whose name is not a
        // column has no effect. Numbers go in bare and strings in quotes without escaping, so cell
        // texts must not contain quotes or backslashes.
        std::string json = "{";
        bool firstRow = true;
        for (const auto& [id, cells] : rows) {
            json += (firstRow ? "\"" : ",\"") + id + "\":{";
            firstRow = false;
            bool firstCell = true;
            for (const Proto::ColumnDesc& c : T::s_desc.columns) {
                std::string name(c.name);
                auto it = cells.find(name);
                std::string v;
                if (it != cells.end()) {
                    v = c.type == Proto::ColumnType::String ? "\"" + it->second + "\"" : it->second;
                } else if (c.type == Proto::ColumnType::String) {
                    v = "\"\"";
                } else if (c.type == Proto::ColumnType::Int32 || c.type == Proto::ColumnType::Int64 ||
                           c.type == Proto::ColumnType::Float) {
                    v = "0";
                } else {
                    // The remaining column types are written as empty arrays.
                    v = "[]";
                }
                json += (firstCell ? "\"" : ",\"") + name + "\":" + v;
                firstCell = false;
            }
            json += "}";
        }
        json += "}";
        // A reference into the map, so the new table is owned by the fixture at once, and feeding
        // the same table again replaces the earlier one.
        auto& t = m_tables[std::string(T::kName)];
        t = Proto::createTableByName(T::kName);
        // A fatal assertion leaves this function only; the SetUp that called it carries on with
        // its next table.
        ASSERT_TRUE(t->LoadFromJson(json)) << T::kName;
    }

    // A square widget showing the 80 x 80 picture, so the width argument sets the scale: 40 is
    // half size. The name old_frame also serves as the mark of a picture that was left alone.
    UISprite* sprite(int width = 40) {
        auto* s = engine::GameObject::Create("sp")->AddComponent<UISprite>();
        s->setAtlasName("Head");
        s->setSpriteName("old_frame");
        s->setWidth(width);
        s->setHeight(width);
        return s;
    }
    UILabel* label() { return engine::GameObject::Create("lb")->AddComponent<UILabel>(); }

    // The least a hero needs for the cost rules: type 2, an upgrade level and a table id. Stars
    // and price then come from the servant_hero row.
    static Bag hero(const std::string& proto, int upgrade) {
        Bag b;
        b.ints[A::ATTR_HERO_TYPE] = 2;
        b.ints[A::ATTR_UPGRADE_LEVEL] = upgrade;
        b.texts[A::ATTR_PROTOID] = proto;
        return b;
    }

    // Owns the fed tables; the table hook hands out raw pointers into it.
    std::map<std::string, std::unique_ptr<Proto::Iproto>> m_tables;
};

// Quality 7 reads white as a code but is drawn orange on a label, so the two functions can't
// replace each other. Titles go through title_contrast first: title 7 has quality 4, hence B277E3.
TEST_F(RoleUtilTest, QualityCodesAndQualityStylesDisagreeOnlyAtQuality7) {
    EXPECT_EQ(RoleUtil::getRoleNameByQuality(7), "FFF1DA");
    EXPECT_EQ(RoleUtil::getRoleNameByQuality(4), "B277E3");
    for (int q : {0, 8}) {
        EXPECT_EQ(RoleUtil::getRoleNameByQuality(q), "FFF1DA") << q;
        UILabel* l = label();
        RoleUtil::setRoleNameByQuality(l, q);
        EXPECT_EQ(l->color(), ColorDefine::WHITE) << q;
    }
    UILabel* l = label();
    RoleUtil::setRoleNameByQuality(l, 7);
    EXPECT_EQ(l->color(), ColorDefine::ORANGE);
    EXPECT_EQ(l->effectStyle(), UILabel::Effect::Outline8);
    EXPECT_EQ(l->effectDistance(), engine::Vector2(1, 1));
    EXPECT_EQ(l->effectColor(), engine::Color(0, 0, 0, 1));

    EXPECT_EQ(RoleUtil::getRoleNameByTitleWithHtml("Ann", 7), "[B277E3]Ann[-]");
    EXPECT_EQ(RoleUtil::getRoleNameColorByTitle(999), "FFF1DA") << "an unknown title has quality 1's colour";
    // The colour sits one quality below the star count here: 6 stars give the orange of quality 5,
    // and 4 stars the blue of quality 3.
    EXPECT_EQ(RoleUtil::getHeroNameColorByProto(1002), "F7B528");
    EXPECT_EQ(RoleUtil::getHeroNameColorByProto(1001), "4F7DB6");
    EXPECT_EQ(RoleUtil::getHeroNameColorByProto(42), "FFF1DA");
}

TEST_F(RoleUtilTest, TitleZeroShowsTheLabelsOwnLookAndStarsGiveGradients) {
    UILabel* l = label();
    // Kept from the untouched label, since the later checks are about returning to this look and
    // not to some fixed colour.
    const engine::Color before = l->color();
    RoleUtil::setRoleNameByTitle(l, 0);
    EXPECT_EQ(l->color(), before);
    EXPECT_EQ(l->effectStyle(), UILabel::Effect::None);
    // Title 8 has quality 7 in title_contrast, which a label shows in orange with an outline.
    RoleUtil::setRoleNameByTitle(l, 8);
    EXPECT_EQ(l->color(), ColorDefine::ORANGE);
    EXPECT_EQ(l->effectStyle(), UILabel::Effect::Outline8);
    // The label reused for a name without a title (a list cell given another row) shows its own
    // look again, not the earlier title's colour.
    RoleUtil::setRoleNameByTitle(l, 0);
    EXPECT_EQ(l->color(), before);
    EXPECT_EQ(l->effectStyle(), UILabel::Effect::None);
    RoleUtil::setRoleNameByTitle(l, 7);
    EXPECT_EQ(l->color(), ColorDefine::PURPUSE);
    RoleUtil::setRoleNameByTitle(l, 0);
    EXPECT_EQ(l->color(), before) << "the look before the first title, not the last title's";

    UISprite* tag = sprite();
    // Title 0 leaves the picture as it was; another title puts its number at the end of the sprite
    // name.
    RoleUtil::setRoleTitleTagByTitle(tag, 0);
    EXPECT_EQ(tag->spriteName(), "old_frame");
    RoleUtil::setRoleTitleTagByTitle(tag, 7);
    EXPECT_EQ(tag->spriteName(), "1zjm_huizhang7");

    UILabel* star = label();
    RoleUtil::setRoleNameTwoColorByStar(star, 6, 1.5f);
    EXPECT_TRUE(star->applyGradient());
    EXPECT_EQ(star->gradientTop(), detail::colorRgb(0xFFF071));
    EXPECT_EQ(star->gradientBottom(), detail::colorRgb(0xFFBA00));
    EXPECT_EQ(star->effectDistance(), engine::Vector2(1.5f, 1.5f));
    EXPECT_EQ(star->effectColor(), detail::colorRgb(0x00093C));
    // Nine stars is outside the known counts and gets the white to grey gradient.
    RoleUtil::setRoleNameTwoColorByStar(star, 9, 1.0f);
    EXPECT_EQ(star->gradientTop(), detail::colorRgb(0xFFFFFF));
    EXPECT_EQ(star->gradientBottom(), detail::colorRgb(0xD9D9D9));
}

// The new width is the old width times the new picture's width over the old one's: 40 x 120 / 80 =
// 60. The height then follows from the new picture, 60 x 100 / 120 = 50. The old picture's size
// therefore has to be read before the sprite name is changed.
TEST_F(RoleUtilTest, FramesKeepTheWidgetsScaleAndUnknownIdsLeaveThePicture) {
    UISprite* s = sprite(40); // the 80-wide picture shown at half its size
    RoleUtil::setRoleIconBgSp(s, 5);
    EXPECT_EQ(s->spriteName(), "new_frame");
    EXPECT_EQ(s->width(), 60);
    EXPECT_EQ(s->height(), 50) << "the height follows the picture's ratio";
    EXPECT_EQ(s->type(), UISprite::Type::Simple);

    UISprite* f = sprite(30);
    RoleUtil::setRoleIconFrameSp(f, 9);
    EXPECT_EQ(f->width(), 45); // ceil(30 * 120 / 80)

    UISprite* zero = sprite(30);
    // The widget starts on a picture of width 0, so the ratio would divide by zero; the name may
    // change but the width must not.
    zero->setSpriteName("no_size");
    RoleUtil::setRoleIconFrameSp(zero, 9);
    EXPECT_EQ(zero->width(), 30) << "no size to scale by: the width stays";

    UISprite* unknown = sprite(30);
    // Id 404 has no row in either table. Both setters leave the widget as it is, so the old
    // picture stays instead of a blank one.
    RoleUtil::setRoleIconFrameSp(unknown, 404);
    RoleUtil::setRoleIconSp(unknown, 404);
    EXPECT_EQ(unknown->spriteName(), "old_frame");
    RoleUtil::setRoleIconSp(unknown, 5);
    EXPECT_EQ(unknown->spriteName(), "head_5");
    RoleUtil::setHeroIconBgSp(unknown, 5);
    EXPECT_EQ(unknown->spriteName(), "gaojizi");
    RoleUtil::setHeroIconBgSp(unknown, 1);
    EXPECT_EQ(unknown->spriteName(), "chuqi");
}

// Each setter decides both visibility and picture. A hidden badge keeps its old sprite name, and
// the guild king tag changes visibility alone, so it is shown with old_frame.
TEST_F(RoleUtilTest, BadgesShowWithTheirPictureOrHide) {
    struct Case {
        std::function<void(UISprite*)> set;
        bool shown;
        std::string picture;
    };
    const std::vector<Case> cases = {
        {[](UISprite* s) { RoleUtil::setRoleLegend(s, 2); }, true, "yinhuangguan"},
        {[](UISprite* s) { RoleUtil::setRoleLegend(s, 4); }, false, "old_frame"},
        {[](UISprite* s) { RoleUtil::setRoleLikeTag(s, 3); }, true, "dianzan_tong"},
        {[](UISprite* s) { RoleUtil::setRoleHateTag(s, 1); }, true, "xiaogui_jin"},
        {[](UISprite* s) { RoleUtil::setRoleMainLandPosTag(s, 2); }, true, "ml_2"},
        {[](UISprite* s) { RoleUtil::setRoleMainLandPosTag(s, 13); }, false, "old_frame"},
        {[](UISprite* s) { RoleUtil::setRoleMainLandPosTag(s, 3); }, false, "old_frame"},
        {[](UISprite* s) { RoleUtil::setRoleForcePosTag(s, 1); }, true, "camp_1"},
        {[](UISprite* s) { RoleUtil::setRoleForcePosTag(s, 5); }, false, "old_frame"},
        {[](UISprite* s) { RoleUtil::setRoleGuildKingTag(s, 1); }, true, "old_frame"},
        {[](UISprite* s) { RoleUtil::setRoleGuildKingTag(s, 2); }, false, "old_frame"},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        UISprite* s = sprite();
        // Starts from the opposite state, so a setter that does nothing fails whether the badge
        // should be shown or hidden.
        s->gameObject()->SetActive(!cases[i].shown);
        cases[i].set(s);
        EXPECT_EQ(s->gameObject()->activeSelf(), cases[i].shown) << i;
        EXPECT_EQ(s->spriteName(), cases[i].picture) << i;
    }
}

TEST_F(RoleUtilTest, ModelIdsAndSpecialSkillsFollowTheUpgradeLevels) {
    // Level 0 takes resId 61 from the hero's own row, not the 610 of its level-0 upgrade row.
    // Later levels use the upgrade rows, and a level past them gives 0.
    EXPECT_EQ(RoleUtil::getHeroOrRideModelId(1002, 0), 61);
    EXPECT_EQ(RoleUtil::getHeroOrRideModelId(1002, 3), 613);
    EXPECT_EQ(RoleUtil::getHeroOrRideModelId(1002, 9), 0);
    EXPECT_EQ(RoleUtil::getHeroOrRideModelId(2001, 1), 78) << "a mount's model follows its own table";
    // The mount has an upgrade row for level 1 only. At level 2 it falls back to its resId 77,
    // where a hero would get 0.
    EXPECT_EQ(RoleUtil::getHeroOrRideModelId(2001, 2), 77);
    EXPECT_EQ(RoleUtil::getHeroOrRideModelId(31337, 0), 0);

    // The levels are walked upwards from 0 and collected where isspecial is 1, so level 2 with
    // skill 502 is left out. Hero 1001 has a special skill at level 1, but without a level-0 row
    // it yields nothing.
    auto skills = RoleUtil::getHeroSpecialSkills(1002);
    std::vector<std::pair<int32_t, int32_t>> got;
    skills.forEach([&](const int32_t& k, int32_t& v) { got.emplace_back(k, v); });
    EXPECT_EQ(got, (std::vector<std::pair<int32_t, int32_t>>{{1, 501}, {3, 503}}));
    EXPECT_TRUE(RoleUtil::getHeroSpecialSkills(1001).empty()) << "no level-0 row";
    EXPECT_EQ(RoleUtil::getHeroBloodPath(3), "");
}

// The attribute key decides how the raw number is read. A cooldown is in thousandths, so 1500
// becomes 1.5s, and key 3918 is in tenths of a percent, so 125 becomes +12.5%. Other values print
// unchanged and without a plus.
TEST_F(RoleUtilTest, AttributeTextsUseSecondsPercentsOrPlainNumbers) {
    EXPECT_EQ(RoleUtil::getFinalAttrStr(1500, A::ATTR_ATTACK_CD), "1.5s");
    EXPECT_EQ(RoleUtil::getFinalAttrStr(2000, A::ATTR_ATTACK_CD), "2s");
    EXPECT_EQ(RoleUtil::getFinalAttrStr(125, 3918), "+12.5%");
    EXPECT_EQ(RoleUtil::getFinalAttrStr(7, A::ATTR_FORCE), "7");
    EXPECT_EQ(RoleUtil::getFinalAttrStr(-3, A::ATTR_FORCE), "-3");
    EXPECT_TRUE(RoleUtil::getAttrIsNeedShowAdd(A::ATTR_MAGIC));
    EXPECT_FALSE(RoleUtil::getAttrIsNeedShowAdd(A::ATTR_ARMOR));
}

// A plain TEST, because the language direction and the sign come in as arguments and no table or
// service is asked. The sign text is used for zero and above; a negative number carries its minus
// in front in both directions.
TEST(RoleUtilText, PercentTextsShowTenthsWithTheirSignOnTheReadingSide) {
    struct Case {
        int64_t tenths;
        bool arabic;
        std::string_view rtlSign;
        const char* text;
    } cases[] = {
        {155, false, "+", "+15.5%"},
        {155, true, "+", "15.5%+"},
        {155, true, " +", "15.5% +"}, // the skill tab's right-to-left form
        {150, false, "+", "+15%"},    // a whole number shows no decimals
        {3, false, "+", "+0.3%"},     // a tenth that binary cannot hold exactly still reads as one
        {123457, false, "+", "+12345.7%"},
        {2147483647, false, "+", "+214748364.7%"},
        {0, false, "+", "+0%"},
        {0, true, " +", "0% +"},
        {-5, false, "+", "-0.5%"}, // a negative value keeps only its own sign
        {-5, true, " +", "-0.5%"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RoleUtil::getPercentStr(c.tenths, c.arabic, c.rtlSign), c.text) << c.tenths << " " << c.arabic;
    }
}

// A hero is worth its price, and above five stars also its advances: the cards spent, counted at
// the same price, plus the stones. Hero 1001 has 4 stars, so its three advances add nothing.
TEST_F(RoleUtilTest, HeroesRecycleForTheirPriceAndTheirAdvances) {
    EXPECT_EQ(RoleUtil::getHeroOrRideCostStone(hero("1001", 3)), 100) << "a 4-star hero: its price only";
    EXPECT_EQ(RoleUtil::getHeroOrRideCostStone(hero("1002", 0)), 100);
    // Six stars, three advances: 100 x (1 + 2 + 3 + 1) + 10 + 20 + 30.
    EXPECT_EQ(RoleUtil::getHeroOrRideCostStone(hero("1002", 3)), 760);
    // A level from the server beyond every row counts the rows there are.
    EXPECT_EQ(RoleUtil::getHeroOrRideCostStone(hero("1002", 2000000000)), 100 * 11 + 100);
    // An id without a row has no price and gives 0.
    EXPECT_EQ(RoleUtil::getHeroOrRideCostStone(hero("555", 3)), 0);
}

TEST_F(RoleUtilTest, UnpackingCountsLevelsAboveTheLimitAndCardBoughtLevels) {
    // The outputs start at -1, so a value that was not written can't pass for a real 0.
    int32_t stones = -1, cards = -1, upCards = -1;
    const std::vector<int16_t> bought = {4};
    RoleUtil::getHeroUpgradeCostNum(hero("1002", 4), &bought, stones, cards, upCards);
    EXPECT_EQ(stones, 30) << "level 3 only: 1 and 2 are kept, 4 was bought with a card";
    EXPECT_EQ(cards, 3);
    EXPECT_EQ(upCards, 1);

    // Null means that no level was bought with a card, so levels 3 and 4 both count: 30 + 40
    // stones and 3 + 4 cards. The outputs are overwritten, not added to, or the earlier 30 would
    // show in the total.
    RoleUtil::getHeroUpgradeCostNum(hero("1002", 4), nullptr, stones, cards, upCards);
    EXPECT_EQ(stones, 70);
    EXPECT_EQ(cards, 7);
    EXPECT_EQ(upCards, 0);

    // Five stars read the _4 columns for levels 1 and 2: 1 + 2 stones and 1 + 1 cards.
    RoleUtil::getHeroUpgradeCostNum(hero("1003", 2), nullptr, stones, cards, upCards);
    EXPECT_EQ(stones, 3) << "five stars, no limit";
    EXPECT_EQ(cards, 2);

    RoleServices s;
    s.getUnpackLimitLevel = [](const std::string&) { return 3; };
    // Installing replaces the whole set of hooks. The limit now comes from this lambda and not
    // from hero_unpack, so level 4 alone is counted.
    Services<RoleServices>::install(s);
    RoleUtil::getHeroUpgradeCostNum(hero("1002", 4), nullptr, stones, cards, upCards);
    EXPECT_EQ(stones, 40);
}

// The same mount is priced first without skill data and then with it, so the difference between
// the two totals shows what skills and feeding add.
TEST_F(RoleUtilTest, MountsRecycleForAdvancesAwakeningsSkillsAndFedHeroes) {
    Bag mount;
    mount.ints[A::ATTR_HERO_TYPE] = 3;
    mount.ints[A::ATTR_ID] = 77;
    mount.ints[A::ATTR_UPGRADE_LEVEL] = 2;
    mount.ints[A::ATTR_WEAK] = 1;
    mount.ints[A::ATTR_SUPER_WEAK] = 1;
    mount.ints[A::ATTR_LEVEL] = 1;
    mount.texts[A::ATTR_PROTOID] = "2001";
    // 40 x (2 + 3 + 5) + (2 heroes + 0 experience) x 7.
    EXPECT_EQ(RoleUtil::getHeroOrRideCostStone(mount), 414);
    // With no upgrade levels and no skill costs there is nothing to give back, although the copied
    // mount still has its awakenings and its level. The copy leaves the shared mount unchanged for
    // the checks below.
    EXPECT_FALSE(RoleUtil::getRideIsCanUnPack([&] {
        Bag b = mount;
        b.ints[A::ATTR_UPGRADE_LEVEL] = 0;
        return b;
    }()));

    RoleServices s;
    s.getOneRideData = [](int64_t id) -> std::optional<std::vector<RoleUtil::RideSkill>> {
        if (id != 77) {
            return std::nullopt;
        }
        // Pairs of slot and level. Slot 3 at level 0 is there to show that an unlearned skill
        // costs nothing.
        return std::vector<RoleUtil::RideSkill>{{1, 2}, {5, 1}, {3, 0}};
    };
    Services<RoleServices>::install(s);
    mount.ints[A::ATTR_LEVEL] = 3;
    mount.ints[A::ATTR_SELF_EXP] = 1;
    // Skills: slot 1 levels 1-2 (1 + 10), slot 5 level 1 (5); heroes fed 2 + 3 + 4, plus 1.
    EXPECT_EQ(RoleUtil::getHeroOrRideCostStone(mount), 400 + 16 + 10 * 7);
    // Counts heroes alone, 2 + 3 + 4 = 9; the point of experience that entered the price above is
    // left out.
    EXPECT_EQ(RoleUtil::getRideLevelUpCostHeroNums(mount), 9);

    int32_t stones = 0, cards = 0, upCards = -1;
    // The stones are the skill costs, 1 + 10 + 5, without the 70 for feeding. The third output is
    // set to 0 for a mount, which the starting -1 makes visible.
    RoleUtil::getRideUpgradeCostNum(mount, stones, cards, upCards);
    EXPECT_EQ(stones, 16);
    EXPECT_EQ(cards, 2);
    EXPECT_EQ(upCards, 0);
    Bag fresh = mount;
    fresh.ints[A::ATTR_UPGRADE_LEVEL] = 0;
    EXPECT_TRUE(RoleUtil::getRideIsCanUnPack(fresh)) << "its skills cost stones";

    mount.ints[A::ATTR_LEVEL] = 1;
    // The gains are the sums of rows 3_2 and 3_3, and the present level's own row is left out:
    // power 10 + 20 = 30 and armour 1 + 2 = 3. The table ends at 3_3, so nothing further is added.
    auto gains = RoleUtil::getRideLevelUpAddAttrs(mount, 5);
    EXPECT_EQ(*gains.find(A::ATTR_FORCE), 30);
    EXPECT_EQ(*gains.find(A::ATTR_MAGIC), 0);
    EXPECT_EQ(*gains.find(A::ATTR_ARMOR), 3);
    auto none = RoleUtil::getRideLevelUpAddAttrs(mount, 0);
    // With nothing gained the four keys are still present with 0, so a caller finds an entry for
    // each attribute.
    EXPECT_EQ(none.size(), 4u);
    EXPECT_EQ(*none.find(A::ATTR_FORCE), 0);
}

} // namespace
} // namespace kt::testing
