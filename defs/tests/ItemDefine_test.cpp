/*
 * Checks the frame picture chosen for an item quality, and pins numeric values of item and
 * attribute keys that coincide or stand apart from their neighbours.
 */
#include "defs/AttrKeyDefine.h"
#include "defs/ItemDefine.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

// Qualities outside 1 to 7 get the frame of quality 1, so 0, 8 and -1 all read wupinkuang_bai.
TEST(ItemDefineTest, QualityFrames) {
    const std::pair<int32_t, std::string_view> cases[] = {
        {1, "wupinkuang_bai"}, {2, "wupinkuang_lv"},   {3, "wupinkuang_lan"},  {4, "wupinkuang_zi"},
        {5, "wupinkuang_jin"}, {6, "wupinkuang_hong"}, {7, "wupinkuang_jin"}, // 7 shares the frame of 5
        {0, "wupinkuang_bai"}, {8, "wupinkuang_bai"},  {-1, "wupinkuang_bai"},
    };
    for (auto& [quality, frame] : cases) {
        EXPECT_EQ(ItemDefine::getQualityKuang(quality), frame) << quality;
    }
}

TEST(ItemDefineTest, KeysThatShareOrSkipValues) {
    using D = ItemDefine::Item_Cost_DetailType;
    // The casts compare the underlying numbers, so inserting an enumerator that shifts the later
    // ones fails here.
    EXPECT_EQ(static_cast<int32_t>(D::EXPITEM), 2);
    EXPECT_EQ(static_cast<int32_t>(D::BOX_TO_OBTAIN_ALL), 282);
    EXPECT_EQ(static_cast<int32_t>(ItemDefine::ItemType::RES), 999);
    EXPECT_EQ(static_cast<int32_t>(ItemDefine::Item_enchant_stone_type::NECKLACE),
              static_cast<int32_t>(ItemDefine::Item_EQUIP_Type::NECKLACE));
    // The model's parts run from 3008 to 3008, the weapon alone.
    EXPECT_EQ(AttrKeyDefine::ATTR_DISPLAYID_PART_INDEX, 3008);
    EXPECT_EQ(AttrKeyDefine::ATTR_ARM_DISPLAYID, 3008);
    EXPECT_EQ(AttrKeyDefine::ATTR_DISPLAYID_PART_END, 3008);
    // Only the first key of the list is pinned; the order of the rest is free as far as this test
    // goes.
    EXPECT_EQ(AttrKeyDefine::ATTRS_FLY_RECORD_KEYINT32.front(), AttrKeyDefine::ATTR_FIGHTFORCE);
}

} // namespace
} // namespace kt
