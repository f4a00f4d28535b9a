/*
 * Checks how WeightWords puts a number of qian into Chinese words, from single qian through whole
 * liang to the values it gives as digits.
 */
#include "Reckoning.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace orvanel {
namespace {

struct TWordsCase {
    const char* label;
    int qian;
    std::string_view words;
};

void PrintTo(const TWordsCase& c, std::ostream* os) {
    *os << c.label;
}

class WeightWordsTest : public testing::TestWithParam<TWordsCase> {};

TEST_P(WeightWordsTest, SaysTheWeightInLiangAndQian) {
    EXPECT_EQ(WeightWords(GetParam().qian), GetParam().words);
}

// Ten qian make one liang: 16 splits into 1 and 6, "一两六钱", while 20 leaves no remainder and so
// names no qian. Zero has a word of its own with no unit. The last two cases, -3 and 100, pin the
// fallback to plain digits followed by the unit.
INSTANTIATE_TEST_SUITE_P(
    Cases, WeightWordsTest,
    testing::Values(TWordsCase{"qian_only", 6, "六钱"},
                    TWordsCase{"liang_and_qian", 16, "一两六钱"},
                    TWordsCase{"score_of_33", 33, "三两三钱"},
                    TWordsCase{"whole_liang_says_no_qian", 20, "二两"},
                    TWordsCase{"smallest_score", 21, "二两一钱"},
                    TWordsCase{"largest_reachable_score", 71, "七两一钱"},
                    TWordsCase{"score_without_combination", 72, "七两二钱"},
                    TWordsCase{"unmatched_entry", 0, "零"},
                    TWordsCase{"one_qian", 1, "一钱"},
                    TWordsCase{"ten_qian", 10, "一两"},
                    TWordsCase{"negative_gives_digits", -3, "-3钱"},
                    TWordsCase{"hundred_gives_digits", 100, "100钱"}),
    [](const testing::TestParamInfo<TWordsCase>& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace orvanel
