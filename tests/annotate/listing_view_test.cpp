// SPDX-License-Identifier: GPL-3.0-or-later
// The listing view keeps each word's padded pair with its shown word: the
// pair it writes, the first time and from what it kept, is the one the line
// pair pads itself (short pairs kept in the short string, long ones in the
// view's record; ASCII and UTF-8 of either width).
#include "annotate/listing_view.h"

#include <gtest/gtest.h>

#include <string>

#include "support/test_support.h"
#include "util/utf8.h"

using namespace morvelin::platform;
using namespace morvelin::annotate;

namespace {

struct Case {
    std::string word;
    std::string analysis;
};

// The listing that `write` makes into a file of its own, wrapped at 1000
// columns.
template <typename Write>
std::string ListingOf(Write write) {
    ScratchDir dir;
    TextFile listing;
    EXPECT_EQ(listing.CreateForWriting(dir.File("listing")), 0);
    AnnotateSettings settings;
    settings.WrapColumn = 1000;
    write(settings, listing);
    listing.Close();
    return dir.Read("listing");
}

// The word written three times (the last two from what the first kept), then
// flushed: the listing.
std::string ThroughView(const Case& c) {
    return ListingOf([&](const AnnotateSettings& settings, TextFile& listing) {
        ListingView view(settings, listing);
        ShownWord shown;
        shown.Analysis = c.analysis;
        shown.WordWidth = static_cast<std::int64_t>(morvelin::util::TextWidth(c.word));
        shown.AnalysisWidth = static_cast<std::int64_t>(morvelin::util::TextWidth(c.analysis));
        for (int i = 0; i < 3; ++i) view.Word(1, c.word, shown);
        view.EndPiece(true);
    });
}

// The same through the line pair's own padding.
std::string ThroughPair(const Case& c) {
    return ListingOf([&](const AnnotateSettings& settings, TextFile& listing) {
        LinePair pair(settings, listing);
        const auto wordWidth = static_cast<std::int64_t>(morvelin::util::TextWidth(c.word));
        const auto analysisWidth = static_cast<std::int64_t>(morvelin::util::TextWidth(c.analysis));
        for (int i = 0; i < 3; ++i) pair.AppendWord(c.word, wordWidth, c.analysis, analysisWidth);
        pair.FlushLinePair();
    });
}

TEST(ListingView, WritesTheKeptPairAsTheLinePairPadsIt) {
    const Case cases[] = {
        {"hundo", "[dog]-o"},                                    // analysis wider
        {"malbonegulo", "[bad]"},                                // word wider
        {"ĉu", "[ли]"},                                          // UTF-8, fewer characters than bytes
        {"domo", "[дом]-o"},                                     // padded by characters, not bytes
        {std::string(32, 'a'), std::string(32, 'b')},            // 64 bytes padded: the short string
        {std::string(31, 'a'), std::string(33, 'b')},            // 66: the view's record
        {"ŝipo", "[" + std::string(20, 'x') + "]-" + "корабль"},  // long UTF-8
    };
    for (const Case& c : cases) EXPECT_EQ(ThroughView(c), ThroughPair(c)) << c.word << " " << c.analysis;
}

}  // namespace
