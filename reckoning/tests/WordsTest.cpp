#include "Words.h"

#include <gtest/gtest.h>

namespace orvanel {
namespace {

TEST(Say, FillsEachSlotInOrder) {
    EXPECT_EQ(Say("{}“{}”不在列表中{}，请从列表中选择{}。", {"月份", "闰六月", "", "月份"}),
              "月份“闰六月”不在列表中，请从列表中选择月份。");
    EXPECT_EQ(Say(words::kNoSuchDay, {"1987", "2", "29"}), "1987 年 2 月没有 29 日。");
    EXPECT_EQ(Say(words::kCopied, {}), "图片已复制");
}

TEST(Say, LeavesASlotWithNoValueAndIgnoresExtraValues) {
    EXPECT_EQ(Say("{} 至 {}", {"1900"}), "1900 至 {}");
    EXPECT_EQ(Say("骨重 {}", {"三两", "多余"}), "骨重 三两");
    // A value holding a slot is taken as it is, never filled again.
    EXPECT_EQ(Say("{}{}", {"{}", "x"}), "{}x");
}

}  // namespace
}  // namespace orvanel
