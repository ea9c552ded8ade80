// SPDX-License-Identifier: GPL-3.0-or-later
// The listing form of a recognised word is its bracketed reading: whole when
// it fits a line, cut to the line's 255 bytes as the reading's own form is
// when it does not (both sides of the boundary).
#include "annotate/listing_form.h"

#include <gtest/gtest.h>

#include <string>

#include "util/utf8.h"

using namespace morvelin::analysis;
using namespace morvelin::annotate;

namespace {

// mal-[gloss]-o for "malXo": a prefix, a root and an ending.
Reading WithGloss(const std::string& word, std::string_view gloss) {
    Reading reading;
    reading.Word = word;
    const auto rootLength = static_cast<std::uint8_t>(word.size() - 4);
    reading.Parts = {{PartKind::Prefix, StemShare::Outside, 0, 3, "bad"},
                     {PartKind::Root, StemShare::First, 3, rootLength, gloss},
                     {PartKind::Ending, StemShare::Outside, static_cast<std::uint8_t>(3 + rootLength), 1, "noun"}};
    return reading;
}

TEST(ListingFormTest, RecognisedWordShowsItsBracketedReadingWithinALine) {
    // 247, 248 and 249 bytes of gloss make forms of 254, 255 and 256 bytes.
    for (std::size_t glossBytes : {std::size_t{3}, std::size_t{247}, std::size_t{248}, std::size_t{249}}) {
        const std::string gloss(glossBytes, 'g');
        const Reading reading = WithGloss("malhundo", gloss);
        const ListingForm form = ListingFormOf(reading, "malhundo", "?");
        EXPECT_TRUE(form.Recognised);
        const std::string whole = "mal-[" + gloss + "]-o";
        EXPECT_EQ(form.Text, whole.substr(0, 255)) << glossBytes;
        EXPECT_EQ(form.Text, BracketedForm(FormOf(reading)).Str()) << glossBytes;
    }
    // A cut never splits a character of a translation.
    std::string cyrillic;
    for (int i = 0; i < 125; ++i) cyrillic += "д";
    const Reading reading = WithGloss("malhundo", cyrillic);
    const ListingForm form = ListingFormOf(reading, "malhundo", "?");
    EXPECT_LE(form.Text.size(), 255u);
    EXPECT_TRUE(morvelin::util::IsValidUtf8(form.Text));
    EXPECT_EQ(form.Text, BracketedForm(FormOf(reading)).Str());
}

TEST(ListingFormTest, UnknownWordIsShownWithItsMark) {
    EXPECT_EQ(ListingFormOf(Reading{}, "nekonato", "?").Text, "nekonato?");
    EXPECT_FALSE(ListingFormOf(Reading{}, "nekonato", "?").Recognised);
    const std::string longWord(300, 'x');
    EXPECT_EQ(ListingFormOf(Reading{}, longWord, "?").Text, longWord + "?");
}

}  // namespace
