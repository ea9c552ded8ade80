// SPDX-License-Identifier: GPL-3.0-or-later
// ASCII case folding: only the capitals A-Z change.
#include "util/ascii_case.h"

#include <gtest/gtest.h>

#include <string>

#include "util/cp866.h"

using namespace morvelin::util;

TEST(FileUtilitiesTest, LowerCaseTouchesOnlyAsciiCapitals) {
    static constexpr auto kCyrillic = Cp866("ЁЖИК");
    EXPECT_EQ(LowerString("CXEFA"), "cxefa");
    EXPECT_EQ(LowerString("U~'^Z@["), "u~'^z@[");
    EXPECT_EQ(LowerString(kCyrillic.View()), kCyrillic.View());
}

TEST(FileUtilitiesTest, EightBytesAtOnceFoldAsOneByOne) {
    // Every byte value, in every position of an eight-byte group.
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    for (std::size_t shift = 0; shift < 8; ++shift) {
        const std::string text = all.substr(shift, 250);
        std::string expected;
        for (char c : text) expected += LowerChar(c);
        EXPECT_EQ(LowerString(text), expected) << shift;
    }
}
