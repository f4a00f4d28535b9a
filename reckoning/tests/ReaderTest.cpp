/*
 * Checks which script ScriptOfLanguage picks for a language tag. One parameterised test runs over
 * a table of cases, each holding a tag and the script expected for it.
 */
#include "Reader.h"

#include <gtest/gtest.h>

#include <string_view>

namespace orvanel {
namespace {

// The tags as browsers give them (BCP 47) and as Qt and POSIX name locales;
// which script each means is CLDR's likely subtags (zh-TW is zh-Hant-TW).
struct TTagCase {
    // Becomes part of the test's name, so it must be unique and hold only ASCII letters, digits
    // and underscores.
    const char* label;
    std::string_view tag;
    TScript script;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TTagCase; without it a failure would show the struct's raw bytes.
void PrintTo(const TTagCase& c, std::ostream* out) { *out << c.label; }

class ScriptOfLanguageTest : public testing::TestWithParam<TTagCase> {};

TEST_P(ScriptOfLanguageTest, ReadsTheTag) {
    EXPECT_EQ(ScriptOfLanguage(GetParam().tag), GetParam().script);
}

// A script written in the tag outranks the region: zh-Hant-CN is traditional, zh-Hans-HK
// simplified. The region decides only when the language is exactly zh, so en-HK and zha-TW stay
// simplified, as does an empty tag.
INSTANTIATE_TEST_SUITE_P(
    Tags, ScriptOfLanguageTest,
    testing::Values(TTagCase{"taiwan", "zh-TW", TScript::Traditional},
                    TTagCase{"hong_kong_in_lower_case", "zh-hk", TScript::Traditional},
                    TTagCase{"macau_as_posix_writes_it", "zh_MO.UTF-8", TScript::Traditional},
                    TTagCase{"traditional_alone", "zh-Hant", TScript::Traditional},
                    TTagCase{"traditional_in_taiwan", "zh-Hant-TW", TScript::Traditional},
                    TTagCase{"traditional_on_the_mainland", "zh-Hant-CN", TScript::Traditional},
                    TTagCase{"simplified_in_hong_kong", "zh-Hans-HK", TScript::Simplified},
                    TTagCase{"the_mainland", "zh-CN", TScript::Simplified},
                    TTagCase{"singapore", "zh-SG", TScript::Simplified},
                    TTagCase{"chinese_alone", "zh", TScript::Simplified},
                    TTagCase{"english_of_hong_kong", "en-HK", TScript::Simplified},
                    TTagCase{"japanese", "ja-JP", TScript::Simplified},
                    TTagCase{"a_language_starting_with_zh", "zha-TW", TScript::Simplified},
                    TTagCase{"nothing", "", TScript::Simplified}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace orvanel
