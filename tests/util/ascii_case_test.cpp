// ASCII case folding: only the capitals A-Z change.
#include "util/ascii_case.h"

#include <gtest/gtest.h>

#include "util/cp866.h"

using namespace morvelin::util;

TEST(FileUtilitiesTest, LowerCaseTouchesOnlyAsciiCapitals) {
    static constexpr auto kCyrillic = Cp866("ЁЖИК");
    EXPECT_EQ(LowerString("CXEFA"), "cxefa");
    EXPECT_EQ(LowerString("U~'^Z@["), "u~'^z@[");
    EXPECT_EQ(LowerString(kCyrillic.View()), kCyrillic.View());
}
