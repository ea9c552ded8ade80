// SPDX-License-Identifier: GPL-3.0-or-later
// The escaping of the views' texts: each syntax's special characters, and a
// text that is not UTF-8 read as CP866.
#include "annotate/escaping.h"

#include <gtest/gtest.h>

#include <string>

using namespace morvelin::annotate;

namespace {

template <typename Append>
std::string Escaped(Append append, std::string_view text) {
    std::string out = "<";
    append(out, text);
    return out + ">";
}

}  // namespace

TEST(EscapingTest, EachSyntaxEscapesItsOwnCharacters) {
    const std::string_view text = "a\tb\\c\"d\ne\rf<&>'\x01";
    EXPECT_EQ(Escaped(AppendTsvField, text), "<a\\tb\\\\c\"d\\ne\\rf<&>'\x01>");
    EXPECT_EQ(Escaped(AppendJsonString, text), "<\"a\\u0009b\\\\c\\\"d\\u000ae\\u000df<&>'\\u0001\">");
    EXPECT_EQ(Escaped(AppendHtml, text), "<a\tb\\c&quot;d\ne\rf&lt;&amp;&gt;&#39; >");
}

TEST(EscapingTest, UnicodeStaysAndCp866BecomesUtf8) {
    EXPECT_EQ(Escaped(AppendJsonString, "ĉevalo собака"), "<\"ĉevalo собака\">");
    // "собака" in CP866: not UTF-8, so read as CP866.
    EXPECT_EQ(Escaped(AppendTsvField, "\xE1\xAE\xA1\xA0\xAA\xA0"), "<собака>");
    EXPECT_EQ(Escaped(AppendUtf8, "dog \xAF\xA5\xE1"), "<dog пес>");
    // Escapes met before the byte that shows the text is not UTF-8 are made
    // once, over the CP866 reading.
    EXPECT_EQ(Escaped(AppendTsvField, "a\tb\xE1\xAE"), "<a\\tbсо>");
    EXPECT_EQ(Escaped(AppendJsonString, "\"\\\xE1\xAE"), "<\"\\\"\\\\со\">");
}
