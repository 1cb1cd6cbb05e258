/*
 * Checks the interface helpers in UIUtils, from plain number and time formatting to widget layout,
 * tweens, resource labels and configured textures. The formatting tests compare return values from
 * tables, while the widget tests build real widgets under a test layer and read back what a helper
 * changed. Tween tests step time in frames of a given number of milliseconds, so the expected
 * values can be worked out from the elapsed time. Texture tests go through a fake loader that
 * answers one frame late, which separates answers given at once from loaded ones. Configuration
 * and resource metadata are shared by the process, so the fixture clears them after each test.
 */
#include "ui/utils/UIUtils.h"

#include "core/assets/ResourceManager.h"
#include "core/config/ConfigFileParser.h"
#include "defs/AttrEffectDefine.h"
#include "defs/AttrKeyDefine.h"
#include "defs/ColorDefine.h"
#include "defs/EffectDefine.h"
#include "engine/Asset.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UITexture.h"
#include "ui/anim/QVTweenColor.h"
#include "ui/tests/ShippedTexts.h"
#include "ui/tests/WidgetTestSupport.h"
#include "ui/text/QVSpriteAnimation.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using engine::GameObject;
using engine::Vector3;
using engine::ui::TweenAlpha;
using engine::ui::TweenPosition;
using engine::ui::TweenRotation;
using engine::ui::TweenScale;
using engine::ui::UIAtlas;
using engine::ui::UILabel;
using engine::ui::UISprite;
using R = ResourceTypeDefine;

// Texture loads answered on the next frame from a table of sizes.
class FakeTextureAssets final {
public:
    // Width and height by full asset path. A path that is not listed here still gets an answer,
    // but an empty one, which is how a failed load is played.
    std::map<std::string, std::pair<int, int>> sizes;
    // Names are recorded before the lookup, so failed requests are listed too and an empty list
    // proves that no load was started.
    std::vector<std::string> requested;
    // Every asset hook: loads from the table of sizes, nothing else.
    UIAssets hooks() {
        // The getResource hook keeps a plain pointer to this object, so the object must outlive
        // any load made through the hooks. The batch hook drops its callback, so code waiting on
        // getResources would never get an answer here.
        UIAssets h;
        h.getResources = [](const std::vector<std::string>&, AssetsLoaded) {};
        h.getResource = [this](const std::string& name, AssetLoaded loaded) { getResource(name, std::move(loaded)); };
        h.releaseObject = [](const engine::Object*) {};
        h.release = [](const std::string&) {};
        h.unloadUnusedAssets = [] {};
        return h;
    }
    void getResource(const std::string& name, AssetLoaded loaded) {
        requested.push_back(name);
        AssetObject obj;
        if (auto it = sizes.find(name); it != sizes.end()) {
            // The store takes ownership of the texture, and the plain pointer that comes back is
            // what the answer carries.
            auto* t = engine::AssetStore::adopt(
                std::make_unique<engine::Texture2D>(name, std::vector<uint8_t>{}, it->second.first, it->second.second));
            obj = AssetObject(t);
        }
        // The callback and the result are captured by value, because this function has returned by
        // the time they are used. The answer is delayed for a missing asset as well, so success
        // and failure arrive at the same moment.
        runOnLaterFrame([obj, loaded] { loaded(obj); });
    }
};

class UIUtilsTest : public testing::WidgetTest {
protected:
    void TearDown() override {
        // Both are singletons, so a logo path or bundle list set by one test would otherwise
        // change the paths and loads seen by the next.
        ConfigFileParser::Instance().clear();
        ResourceManager::resetInstance();
        WidgetTest::TearDown();
    }
    UILabel* label(const char* name, const std::string& text, int fontSize = 16) {
        auto* lb = child(layer, name)->AddComponent<UILabel>();
        lb->setFontSize(fontSize);
        lb->setText(text);
        return lb;
    }
};

TEST_F(UIUtilsTest, ShortNumberForms) {
    struct Case {
        int64_t n;
        const char* text;
    } cases[] = {
        {0, "0"},          {1000, "1000"},      {1001, "1K"},       {1099, "1K"},
        {1100, "1.1K"},    {999999, "999.9K"},  {1000000, "1000K"}, {1000001, "1M"},
        {1250000, "1.2M"}, {15999999, "15.9M"}, {-5000, "-5000"},   {INT64_MAX, "9223372036854.7M"},
    };
    // The short forms start strictly above their limits: 1000 stays whole and 1000000 is still
    // "1000K". One decimal is kept by cutting, not rounding, so 999999 gives "999.9K", and a zero
    // decimal is dropped, so 1099 gives "1K". Negative numbers are printed in full.
    for (const auto& c : cases) {
        EXPECT_EQ(UIUtils::getBigNumFormat(c.n), c.text) << c.n;
        EXPECT_EQ(UIUtils::getItemEffectCountShow(c.n), c.text) << c.n;
    }
    EXPECT_EQ(UIUtils::getBigNumFormatByType(R::MONEY, 5000), "5K");
    EXPECT_EQ(UIUtils::getBigNumFormatByType(R::CRYSTAL, 5000), "5K");
    // Gold is written out in full, where the same amount of money or crystal is shortened.
    EXPECT_EQ(UIUtils::getBigNumFormatByType(R::GOLD, 5000), "5000");
}

TEST_F(UIUtilsTest, DigitGroupingAndItemTimes) {
    struct Group {
        int64_t n;
        const char* text;
    } groups[] = {
        {0, "0"},
        {100, "100"},
        {1000, "1,000"},
        {1234567, "1,234,567"},
        {-123, "-123"},
        {-1234, "-1,234"},
        {INT64_MIN, "-9,223,372,036,854,775,808"},
    };
    // The minus sign must not count as a digit, or -123 would gain a comma. The smallest int64_t
    // has no positive counterpart, so code that simply negates its input would overflow on that
    // row.
    for (const auto& g : groups) {
        EXPECT_EQ(UIUtils::getBigDivisionNum(g.n), g.text) << g.n;
    }
    struct Time {
        int32_t s;
        const char* text;
    } times[] = {
        {86400, "1d"}, {129600, "1d12h"}, {90061, "1d1h1m"}, {7200, "2h"}, {3599, "59m"},
        {60, "1m"},    {59, ""},          {0, ""},           {-5, ""},
    };
    // Seconds are dropped and units of zero are left out: 90061 is 86400 + 3600 + 60 + 1 and gives
    // "1d1h1m", while 7200 gives just "2h". Below a minute nothing remains, so callers get an
    // empty string, as they do for negative times.
    for (const auto& t : times) {
        EXPECT_EQ(UIUtils::getItemTimeShow(t.s), t.text) << t.s;
    }
}

TEST_F(UIUtilsTest, CostsAndLayoutArithmetic) {
    // A started hour is charged whole. 3601 s counts as two hours at 100 / 4 = 25 each, which
    // makes 50, while exactly 3600 s is one hour. A total of 0 hours gives a cost of 0 instead of
    // a division by zero.
    EXPECT_EQ(UIUtils::GetCostByTime(100, 4, 3601), 50);
    EXPECT_EQ(UIUtils::GetCostByTime(100, 4, 3600), 25);
    EXPECT_EQ(UIUtils::GetCostByTime(100, 0, 3600), 0);
    // A third of the hours of a cost of 3 is 1, not the 2 that 3 * (1/3 in float) rounds up to.
    EXPECT_EQ(UIUtils::GetCostByTime(3, 3, 3600), 1);
    // The results are half the spacing times the difference of the two counts: 100 * (5 - 2) / 2 =
    // 150, and negative when the second is larger. 35 / 2 is cut to 17.
    EXPECT_EQ(UIUtils::getStartIndexPosx(100, 5, 2), 150);
    EXPECT_EQ(UIUtils::getStartIndexPosx(100, 2, 5), -150);
    EXPECT_EQ(UIUtils::getStartIndexPosx(35, 2, 1), 17);
    EXPECT_EQ(UIUtils::getStartXByWidht(10, 100, 301), 110);
    EXPECT_EQ(UIUtils::getSlGRes(), (std::vector<int32_t>{17, 14, 15, 16, 18}));
}

TEST_F(UIUtilsTest, WidgetSizingRules) {
    auto* bg = child(layer, "bg")->AddComponent<UISprite>();
    // The width steps up between 99 and 100, where the number gains a third digit.
    UIUtils::adjustLevelAndBg(bg, 99);
    EXPECT_EQ(bg->width(), 28);
    UIUtils::adjustLevelAndBg(bg, 100);
    EXPECT_EQ(bg->width(), 36);

    // Font size 20: ten units a digit.
    UILabel* fight = label("fight", "12345", 20);
    fight->transform()->setLocalPosition({10, 7, 3});
    bg->transform()->setLocalPosition({0, -4, 9});
    UIUtils::adjustFightLbBg(fight, bg);
    // The text is 50 wide, so the background's x is 10 + 50 / 2 = 35. It keeps its own y of -4
    // rather than the label's 7, and its z is reset to 0.
    EXPECT_EQ(bg->width(), 140);
    EXPECT_EQ(bg->transform()->localPosition(), Vector3(35, -4, 0));
    fight->setText("1234567890");
    UIUtils::adjustFightLbBg(fight, bg);
    EXPECT_EQ(bg->width(), 200);

    // A value starts `gap` past its caption's drawn end, whatever either's pivot ("Ann" prints
    // 30 units wide, "99" 20).
    UILabel* name = label("name", "Ann", 20);
    UILabel* level = label("level", "99", 20);
    // Each sum finds where the caption's text ends, adds the gap of 6, then adds the distance from
    // the value's left edge to its pivot. For two right pivots the caption ends at -50, the value
    // starts at -44 and its pivot lies 20 further on, at -24. For two centred ones the end is -50
    // + 15 = -35, the start -29 and the pivot -19.
    struct PivotCase {
        engine::ui::Pivot caption;
        engine::ui::Pivot value;
        float x;
    } pivots[] = {
        {engine::ui::Pivot::Left, engine::ui::Pivot::Left, -50 + 30 + 6},
        {engine::ui::Pivot::Right, engine::ui::Pivot::Left, -50 + 6},
        {engine::ui::Pivot::Right, engine::ui::Pivot::Right, -50 + 6 + 20},
        {engine::ui::Pivot::Center, engine::ui::Pivot::Center, -50 + 15 + 6 + 10},
    };
    for (const PivotCase& c : pivots) {
        name->setRawPivot(c.caption);
        level->setRawPivot(c.value);
        // Both positions are set again for each case, because the helper moves the value. Its y of
        // 12 must survive while its z of 5 becomes 0.
        name->transform()->setLocalPosition({-50, 0, 0});
        level->transform()->setLocalPosition({0, 12, 5});
        UIUtils::SetNameLevelPos(name, level, 6);
        EXPECT_EQ(level->transform()->localPosition(), Vector3(c.x, 12, 0))
            << static_cast<int>(c.caption) << " " << static_cast<int>(c.value);
    }
    // A value kept to a box 100 wide prints its text in the middle of the box: that text, not the
    // box, starts past the caption.
    name->setRawPivot(engine::ui::Pivot::Left);
    level->setRawPivot(engine::ui::Pivot::Center);
    level->setOverflowMethod(UILabel::Overflow::ShrinkContent);
    level->setDimensions(100, 30);
    name->transform()->setLocalPosition({-50, 0, 0});
    UIUtils::SetNameLevelPos(name, level, 6);
    // The pivot lands at -4, so the box itself begins at -54, well left of the caption's end at
    // -20. Measuring by the box instead of the printed text would push the value 40 units too far
    // right.
    EXPECT_EQ(level->transform()->localPosition(), Vector3(-50 + 30 + 6 + 10, 12, 0));

    // Changing sides keeps the row: a bottom pivot stays at the bottom. A centred pivot has no
    // side to swap and is left as it is.
    name->setRawPivot(engine::ui::Pivot::BottomLeft);
    UIUtils::ChangeLbToRight(name);
    EXPECT_EQ(name->pivot(), engine::ui::Pivot::BottomRight);
    UIUtils::ChangeLbToLeft(name);
    EXPECT_EQ(name->pivot(), engine::ui::Pivot::BottomLeft);
    name->setRawPivot(engine::ui::Pivot::Center);
    UIUtils::ChangeLbToRight(name);
    EXPECT_EQ(name->pivot(), engine::ui::Pivot::Center);
}

TEST_F(UIUtilsTest, SpritesKeepTheirProportionsWhenChangingPicture) {
    auto atlas = std::make_shared<UIAtlas>("Common");
    atlas->addSprite({"wide", 648, 324});
    atlas->addSprite({"small", 100, 50});
    atlas->addSprite({"big", 300, 150});
    UIAtlas::registerAtlas(atlas);
    auto* s = child(layer, "s")->AddComponent<UISprite>();
    s->setAtlasName("Common");
    s->setSpriteName("wide");
    s->setType(UISprite::Type::Sliced);
    // Both sides shrink by the same factor, 640 / 648, so the 2:1 shape is kept. The type goes
    // back to Simple, since a sliced sprite would not scale its picture evenly.
    UIUtils::changeSpriteToFixNormal(s, 1.0f);
    EXPECT_EQ(s->type(), UISprite::Type::Simple);
    EXPECT_EQ(s->width(), 640);
    EXPECT_EQ(s->height(), 320);

    s->setSpriteName("small");
    s->setKeepAspectRatio(engine::ui::UIWidget::AspectRatioSource::Free);
    s->setDimensions(50, 25); // shown at half its natural size
    // The current scale is taken from the old picture, 50 / 100 = 0.5, and applied to the new
    // one's natural size: 300 x 150 becomes 150 x 75. The old picture therefore has to be measured
    // before the name is changed.
    UIUtils::changeSpriteToNowFix(s, "big");
    EXPECT_EQ(s->spriteName(), "big");
    EXPECT_EQ(s->width(), 150);
    EXPECT_EQ(s->height(), 75);
    // An unknown picture gives no proportion: the shown width stays.
    UIUtils::changeSpriteToNowFix(s, "missing");
    EXPECT_EQ(s->width(), 150);

    UIUtils::setSpGray(s);
    // The grey state is stored as an opaque black tint, not as a mid grey, so code that tests for
    // it must compare with this value.
    EXPECT_EQ(s->color(), engine::Color(0, 0, 0, 1));
    UIUtils::setSpNormal(s);
    EXPECT_EQ(s->color(), engine::Color::white());
}

TEST_F(UIUtilsTest, ButtonGreyingSetsItsStateColours) {
    auto* btn = touchable<engine::ui::UIButton>("btn", {0, 0, 0});
    UIUtils::setBtnGrayOnly(btn);
    // The hover and pressed colours are set along with the default one; otherwise touching a grey
    // button would bring its normal colours back.
    EXPECT_EQ(btn->defaultColor(), engine::Color(0, 0, 0, 1));
    EXPECT_EQ(btn->hover, engine::Color(0, 0, 0, 1));
    EXPECT_EQ(btn->pressed, engine::Color(0, 0, 0, 1));
    UIUtils::setBtnNormalOnly(btn);
    EXPECT_EQ(btn->defaultColor(), engine::Color::white());
    EXPECT_EQ(btn->hover, engine::Color::white());
    EXPECT_EQ(btn->pressed, ColorDefine::NORBTN_PRESSED_COLOR);
}

TEST_F(UIUtilsTest, TweensByIndexAreAddedOnceAndReused) {
    GameObject* go = child(layer, "tip");
    // Index 1 is asked for on an object that has no tween. A call adds at most one, so this one
    // really sits at index 0, and the next call still finds nothing at index 1 and adds another.
    // From the third call on, the existing tween is returned.
    TweenScale* first = UIUtils::addScaleTween(go, 1, 0.1f, 0, 1, 2, UIUtils::Method::Linear);
    TweenScale* second = UIUtils::addScaleTween(go, 1, 0.1f, 0, 1, 2, UIUtils::Method::Linear);
    EXPECT_NE(first, second);
    // Gives the tween a callback so that its reuse can be seen to clear it. A callback left over
    // from earlier use would fire again at the end of the new run.
    second->addOnFinished([] {});
    TweenScale* third = UIUtils::addScaleTween(go, 1, 0.1f, 0, 1, 2, UIUtils::Method::Linear);
    EXPECT_EQ(third, second);
    EXPECT_TRUE(third->onFinished.empty());
    std::vector<TweenScale*> all;
    go->GetComponents(all);
    EXPECT_EQ(all.size(), 2u);
    EXPECT_EQ(UIUtils::obtTweenOrCreate<TweenScale>(go, 0), first);
    // A null object gives null back rather than failing.
    EXPECT_EQ(UIUtils::obtTweenOrCreate<TweenScale>(nullptr, 0), nullptr);
}

TEST_F(UIUtilsTest, OnlyTheFirstTweenOfAKindTakesItsStartValueAtOnce) {
    // A tip: grows from 0.8 at once, then a second scale tween from 1.2 after 0.1 s.
    GameObject* go = child(layer, "tip");
    go->AddComponent<engine::ui::UIWidget>();
    UIUtils::addScaleTween(go, 0, 0.1f, 0, 0.8f, 1.0f, UIUtils::Method::Linear);
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 0.8f);
    // The second tween waits 0.1 s. If it applied its start value now, the tip would jump to 1.2
    // before the first tween had run.
    UIUtils::addScaleTween(go, 1, 0.1f, 0.1f, 1.2f, 1.0f, UIUtils::Method::Linear);
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 0.8f);
    // 50 of 100 ms: 0.8 + 0.2 * 0.5 = 0.9.
    frame(50);
    EXPECT_NEAR(go->transform()->localScale().x, 0.9f, 1e-5);
    frames(6, 20); // 0.17 s: the first has ended; the second is 0.07 s past its delay
    // 50 + 6 * 20 = 170 ms in all, of which 70 belong to the second tween, so the scale is 1.2 -
    // 0.2 * 0.7 = 1.06.
    EXPECT_NEAR(go->transform()->localScale().x, 1.2f - 0.2f * 0.7f, 1e-4);

    // The position form takes the y offset first.
    go->transform()->setLocalPosition({10, 20, 0});
    TweenPosition* up = UIUtils::addpositionTween(go, 0, 0, UIUtils::Method::Linear, 0.5f, 400, 7);
    EXPECT_EQ(up->from, Vector3(10, 20, 0));
    // The offsets are relative to where the object stands: 10 + 7 and 20 + 400. Swapping the last
    // two arguments would compile and send it sideways instead.
    EXPECT_EQ(up->to, Vector3(17, 420, 0));
    EXPECT_FALSE(up->ignoreTimeScale);

    TweenAlpha* fade = UIUtils::addAlphaTween(go, 0, 0, 1.0f, 1.0f, 0.0f);
    EXPECT_EQ(fade->from, 1.0f);
    EXPECT_EQ(fade->to, 0.0f);
}

TEST_F(UIUtilsTest, AResultStampLandsStaysAndFades) {
    GameObject* stamp = child(layer, "stamp");
    auto* w = stamp->AddComponent<UISprite>();
    int ended = 0;
    UIUtils::addResultTween(
        stamp, 0, 1, [&] { ++ended; }, 5);
    // The stamp takes its large starting size within the call itself, so it is not seen at normal
    // size before it lands.
    EXPECT_FLOAT_EQ(stamp->transform()->localScale().x, 5.0f);
    EXPECT_FLOAT_EQ(w->alpha(), 1.0f);
    frames(25, 10); // 0.25 s
    EXPECT_FLOAT_EQ(stamp->transform()->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(w->alpha(), 1.0f);
    frames(100, 10); // 1.25 s: fading
    EXPECT_GT(w->alpha(), 0.0f);
    EXPECT_LT(w->alpha(), 1.0f);
    // The callback belongs to the end of the fade, not to the landing, so it has not run although
    // the scale finished long ago.
    EXPECT_EQ(ended, 0);
    frames(30, 10); // 1.55 s
    EXPECT_EQ(w->alpha(), 0.0f);
    EXPECT_EQ(ended, 1);
}

TEST_F(UIUtilsTest, ACardTurnsFromItsFrontToItsBack) {
    GameObject* front = child(layer, "front");
    GameObject* back = child(layer, "back");
    int ended = 0;
    UIUtils::addTurnTween(front, back, 0.4f, 5.0f, [&] { ++ended; });
    // One side is active at a time. The back is switched off at the start and does not appear
    // until the front has turned edge-on.
    EXPECT_TRUE(front->activeSelf());
    EXPECT_FALSE(back->activeSelf());
    frames(10, 10); // 0.1 s: halfway through the front's turn (no delay)
    // The 0.4 s are split in two halves of 0.2 s. The front turns through 90 degrees in the first,
    // so 0.1 s gives 45.
    EXPECT_NEAR(front->transform()->localEulerAngles().y, 45.0f, 1e-3);
    // 0.21 s in all, just past the change of sides. The back starts from a negative angle and
    // turns up to 0, so it seems to carry on the same movement.
    frames(11, 10);
    EXPECT_FALSE(front->activeSelf());
    EXPECT_TRUE(back->activeSelf());
    EXPECT_LT(back->transform()->localEulerAngles().y, 0.0f);
    frames(25, 10);
    // Must be exactly zero, as any angle left over would keep the card slightly skewed.
    EXPECT_EQ(back->transform()->localEulerAngles(), Vector3());
    EXPECT_EQ(ended, 1);
}

TEST_F(UIUtilsTest, ResourceLabelsShowThePlayersAmountsAndFlashGreen) {
    auto mc = useMainChar();
    mc->attrs[AttrKeyDefine::ATTR_SELF_PHYSICAL] = 37;
    mc->attrs[AttrKeyDefine::ATTR_SELF_COPPER] = 1250000;
    mc->attrs[AttrKeyDefine::ATTR_SELF_GOLD] = 5000;
    mc->attrs[AttrKeyDefine::ATTR_SELF_FUSHI] = 12;
    mc->attrs[R::getTabType(R::WOOD)] = 4321;
    mc->maxPhy = 150;
    UILabel* lb = label("res", "");
    // An unusual colour, so that the later check cannot pass by meeting a default one.
    const engine::Color before(0.2f, 0.3f, 0.4f, 1);
    lb->setColor(before);

    UIUtils::updatePhysical(lb);
    EXPECT_EQ(lb->text(), "37/150");
    auto* flash = lb->gameObject()->findComponent<QVTweenColor>();
    ASSERT_TRUE(flash);
    // The flash remembers the label's colour when it is made, because the label itself turns green
    // while it runs.
    EXPECT_EQ(flash->backcolor, before);
    EXPECT_EQ(flash->from, engine::Color(0, 1, 0, 1));
    EXPECT_FLOAT_EQ(flash->interval, 0.2f);
    EXPECT_FLOAT_EQ(flash->duration, 0.6f);
    UIUtils::updateMoney(lb);
    EXPECT_EQ(lb->text(), "1.2M");
    UIUtils::updateGold(lb);
    EXPECT_EQ(lb->text(), "5000");
    UIUtils::updateStone(lb);
    EXPECT_EQ(lb->text(), "12");
    UIUtils::updateType(lb, R::MONEY);
    EXPECT_EQ(lb->text(), "1.2M");
    UIUtils::updateType(lb, R::WOOD);
    EXPECT_EQ(lb->text(), "4321");
    std::vector<QVTweenColor*> flashes;
    lb->gameObject()->GetComponents(flashes);
    // Six updates in a row have shared one flash. A second one started in the middle could have
    // stored green as the colour to return to.
    EXPECT_EQ(flashes.size(), 1u);
    // 0.7 s is longer than the 0.6 s flash, so the label must be back to its first colour.
    frames(70, 10);
    EXPECT_EQ(lb->color(), before);

    EXPECT_EQ(UIUtils::getResShow(R::GOLD), "5000");
    // The same wood amount is shortened here, though updateType wrote it out as "4321" above.
    EXPECT_EQ(UIUtils::getResShow(R::WOOD), "4.3K");

    UIUtils::setResWithCompareLb(lb, R::WOOD, 5000);
    // 4321 is less than the 5000 needed, so the player's amount gets its own warning colour inside
    // the colour of the rest. Having exactly enough, as in the next call, counts as sufficient.
    EXPECT_EQ(lb->text(), "[78AACA][e60012]4,321[-] / 5,000[-]");
    // The label's own tint goes to white, so the colours come from the tags in the text and are
    // not mixed with the earlier tint.
    EXPECT_EQ(lb->color(), ColorDefine::WHITE);
    UIUtils::setResWithCompareLb(lb, R::WOOD, 4321);
    EXPECT_EQ(lb->text(), "[78AACA][78AACA]4,321[-] / 4,321[-]");
}

TEST_F(UIUtilsTest, LanguageTextsStarsAndAnimationRates) {
    // Has to exist before the first lookup, as the names below come from the language texts.
    testing::ShippedTexts texts;
    EXPECT_EQ(UIUtils::getAttrStr(AttrKeyDefine::ATTR_FIGHTFORCE), "Power:");
    EXPECT_EQ(UIUtils::getAttrEffectStr(AttrEffectDefine::ATTR_EFFECT_FORCE_POWER), "Physical Attack:");
    EXPECT_EQ(UIUtils::getAttrStr(1), ":") << "a key without a text names nothing";

    auto* star = child(layer, "star")->AddComponent<UISprite>();
    UILabel* lb = label("stars", "");
    // Three and four stars have a look of their own. The row for 1 shows that a count outside the
    // special ones gets the same sprite and colour as 5.
    struct Case {
        int count;
        const char* sprite;
        engine::Color color;
    } cases[] = {{3, "rwb_lanxingxing", ColorDefine::BLUE},
                 {4, "xingxingzi", ColorDefine::PURPUSE},
                 {5, "xingxing", ColorDefine::ORANGE},
                 {1, "xingxing", ColorDefine::ORANGE}};
    for (const auto& c : cases) {
        UIUtils::setTaskStar(c.count, star, lb);
        EXPECT_EQ(star->spriteName(), c.sprite) << c.count;
        EXPECT_EQ(lb->color(), c.color) << c.count;
        EXPECT_EQ(lb->text(), "x" + std::to_string(c.count));
    }

    auto* anim = child(layer, "fx")->AddComponent<QVSpriteAnimation>();
    using T = EffectDefine::EffectUIEffectType;
    UIUtils::setUIEffectShow(anim, static_cast<int32_t>(T::ICON), false);
    EXPECT_EQ(anim->framesPerSecond(), 8);
    UIUtils::setUIEffectShow(anim, static_cast<int32_t>(T::SEND_FOOD), true);
    EXPECT_EQ(anim->framesPerSecond(), 15);
    // 9 is outside the types used above, and the rate stays at the 15 set by the call before.
    UIUtils::setUIEffectShow(anim, 9, false);
    EXPECT_EQ(anim->framesPerSecond(), 15);
}

TEST_F(UIUtilsTest, LogoAndLoginBackgroundFollowTheConfiguration) {
    auto assets = std::make_shared<FakeTextureAssets>();
    Services<UIAssets>::install(assets->hooks());
    auto* logo = child(layer, "logo")->AddComponent<engine::ui::UITexture>();
    // Carries the name of the default logo, which is how the helper can tell that the wanted
    // picture is already shown.
    auto shown = std::make_shared<engine::ui::Texture>("logo_en", 10, 10);
    logo->setMainTexture(shown);
    std::vector<engine::ui::TexturePtr> got;
    // Answers are collected in order, so the size of `got` right after a call tells whether it
    // answered at once or is still waiting.
    auto completed = [&](engine::ui::TexturePtr t) { got.push_back(std::move(t)); };

    EXPECT_EQ(UIUtils::getLogoTexturePath(), "ArtResource/UI/texture/logo_duoyuyan/logo_en.png");
    // Without configuration there is a default logo but no default login background, so callers
    // must handle an empty path.
    EXPECT_EQ(UIUtils::getLoginBgTexturePath(), std::nullopt);
    // Nothing configured and the right logo shown: the current image, at once.
    UIUtils::setLogoTexture(logo, completed);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], shown);
    UIUtils::setLoginBgTexturePath(logo, completed);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[1], shown);

    ConfigFileParser& ini = ConfigFileParser::Instance();
    ini.addValue("SETTING", "CONFIG_OF_LOGO_PATH", "brand");
    ini.addValue("SETTING", "CONFIG_OF_LOGO_RES_NAME", "logo_x");
    ini.addValue("SETTING", "CONFIG_OF_LOGIN_BG_NAME", "login_bg");
    EXPECT_EQ(UIUtils::getLogoTexturePath(), "ArtResource/UI/texture/brand/logo_x.png");
    EXPECT_EQ(UIUtils::getLoginBgTexturePath(), "ArtResource/UI/texture/login_bg.png");
    // No bundle holds them yet: the current image, at once.
    UIUtils::setLogoTexture(logo, completed);
    EXPECT_EQ(got.size(), 3u);
    EXPECT_TRUE(assets->requested.empty());

    // The metadata lists the paths in lower case while the helpers build them in mixed case, so
    // the bundle lookup must not depend on case. The loader is still asked for the mixed-case
    // path, the one entered in `sizes` below.
    ASSERT_TRUE(ResourceManager::Instance()->initMetaOfResource(
        "<root><resource><r p='artresource/ui/texture/brand/logo_x.png' b='tex'/>"
        "<r p='artresource/ui/texture/login_bg.png' b='tex'/></resource><bundle><b f='tex'/></bundle></root>"));
    // Only the logo gets a size. The login background now has a bundle but no texture, which sets
    // up the failed load further down.
    assets->sizes["ArtResource/UI/texture/brand/logo_x.png"] = {256, 128};
    UIUtils::setLogoTexture(logo, completed);
    EXPECT_EQ(got.size(), 3u) << "a load answers on a later frame";
    frame();
    ASSERT_EQ(got.size(), 4u);
    ASSERT_TRUE(got[3]);
    // The texture comes back under its bare file name, not its full path. The check for a picture
    // that is already shown compares such names.
    EXPECT_EQ(got[3]->name(), "logo_x");
    EXPECT_EQ(got[3]->width(), 256);

    UIUtils::setLoginBgTexturePath(logo, completed);
    frame();
    ASSERT_EQ(got.size(), 5u);
    // Null tells a failed load apart from the early answers, which pass on the current image. The
    // callback therefore has to accept null.
    EXPECT_EQ(got[4], nullptr) << "a load that gives nothing still answers";

    // The wanted image already shown, or no bundle: at once.
    logo->setMainTexture(std::make_shared<engine::ui::Texture>("login_bg", 4, 4));
    UIUtils::setLoginBgByTexturePath(logo, "login_bg", completed);
    EXPECT_EQ(got.size(), 6u);
    // This path has no bundle, so no load is started and the current image is passed on, which is
    // why its name is still "login_bg".
    UIUtils::setLoginBgByTexturePath(logo, "elsewhere", completed);
    EXPECT_EQ(got.size(), 7u);
    EXPECT_EQ(got[6]->name(), "login_bg");
}

} // namespace
} // namespace kt
