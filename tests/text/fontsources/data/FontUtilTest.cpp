#include "text/fontsources/data/FontUtil.h"

#include <initializer_list>

#include <gtest/gtest.h>

namespace Quiren {
namespace {

TEST(FontUtilTest, AsianFontsByName) {
    for (const String& name : std::initializer_list<String>{u"ＭＳ ゴシック", u"맑은 고딕", u"宋体",
                                                            u"新細明體", u"ＭＳ 明朝", u"SimSun"})
        EXPECT_TRUE(FontUtil::IsAsianFont(name));
    // Ordinal and case-sensitive; unknown names are not Asian without font files.
    for (const String& name :
         std::initializer_list<String>{u"simsun", u"SimSun ", u"Arial", u"MS Gothic", u""})
        EXPECT_FALSE(FontUtil::IsAsianFont(name));
    EXPECT_FALSE(FontUtil::IsAsianFont(String()));
}

}  // namespace
}  // namespace Quiren
