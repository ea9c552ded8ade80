// SPDX-License-Identifier: GPL-3.0-or-later
// Loading affix dictionaries: what each kind of line gives (level digit,
// mark, description, blanks), the old-format rule, and the limit of 100
// affixes in the two files together.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dict/affix_loader.h"
#include "dict/affix_table.h"
#include "dict/configuration.h"
#include "dict/dict_test_helpers.h"
#include "support/test_support.h"

using namespace morvelin::util;
using namespace morvelin::platform;
using namespace morvelin::dict;

namespace {

// Message texts are kept as CP866 bytes because the tests compare them byte for byte with the
// console output and the stop message.
constexpr auto kOldFormat = Cp866("Используется устаревший словарь суффиксов (версии <=1.1xx)");
constexpr auto kTooMany = Cp866("Слишком много аффиксов");

// A plain copy of the AffixEntry fields the tests compare. The defaulted == covers all five, so
// comparing two vectors also checks count and order. Weight is left out here; WeightAfterTheHash
// reads it from the table itself.
struct Expected {
    std::string affix;
    int level;
    int mark;
    std::string description;
    int kind;
    bool operator==(const Expected&) const = default;
};

// Lets googletest print a failed comparison as readable fields. It has to stay in the namespace of
// Expected, where googletest finds it by argument-dependent lookup.
std::ostream& operator<<(std::ostream& out, const Expected& e) {
    return out << "{\"" << e.affix << "\", " << e.level << ", " << e.mark << ", \"" << e.description << "\", "
               << e.kind << "}";
}

class AffixTableTest : public ::testing::Test {
protected:

    // Writes both files, points the configuration at them and loads them into the fixture's table.
    // The table is not cleared here, yet AffixLines expects each case's entries alone, so a load
    // has to replace what an earlier one left.
    void LoadBoth(std::string_view suffixes, std::string_view prefixes) {
        dir.Write("sufikso.dic", suffixes);
        dir.Write("prefikso.dic", prefixes);
        config.SuffixDictName = dir.File("sufikso.dic");
        config.PrefixDictName = dir.File("prefikso.dic");
        LoadAffixDictionaries(table, config, files, console);
    }

    // Table positions run from 1 to Count() inclusive, while the returned vector starts at 0: the
    // entry at position p ends up at index p - 1.
    std::vector<Expected> Entries() const {
        std::vector<Expected> entries;
        for (int p = 1; p <= table.Count(); ++p) {
            const AffixEntry& e = table.At(p);
            entries.push_back({e.Affix.Str(), e.Level, e.Mark, e.Description.Str(), e.Kind});
        }
        return entries;
    }

    ScratchDir dir;
    // Must be declared before files, whose initializer takes it: members are built in the order of
    // declaration.
    CapturedConsole console;
    FileUtilities files{console};
    Configuration config;
    AffixTable table;
};

// entries hold the marks as the line writes them. marksSeen tells whether a suffix line carries a
// mark; when it is false, the test itself turns the expected marks into AffixAny and expects a
// warning.
struct LineCase {
    std::string file;
    AffixKind kind;
    std::vector<Expected> entries;
    bool marksSeen;
};

TEST_F(AffixTableTest, AffixLines) {
    const int S = SuffixKind, P = PrefixKind;
    // The cut counts characters, not bytes: 49 letters d and two ĵ are 51 characters, so one ĵ
    // goes, and the 50 characters kept take 51 bytes. A longer affix is cut to 16 letters,
    // abcdefghijklmnopqrst to abcdefghijklmnop. In the Ctrl-Z case the "j." behind the end
    // character is not read, so its mark does not count either.
    const std::vector<LineCase> cases = {
        {"o\r\n", SuffixKind, {{"o", 0, AffixInner, "", S}}, false},
        {"2ig. # causative\r\n", SuffixKind, {{"ig", 2, AffixOuter, "causative", S}}, true},
        {"j:\r\n", SuffixKind, {{"j", 0, AffixAny, "", S}}, true},
        {"ig .\r\n", SuffixKind, {{"ig ", 0, AffixOuter, "", S}}, true},      // blank before the mark stays
        {"2 ig\r\n", SuffixKind, {{" ig", 2, AffixInner, "", S}}, false},     // ... and after the digit
        {"12ig\r\n", SuffixKind, {{"2ig", 1, AffixInner, "", S}}, false},     // one digit only
        {"ig#causative\r\n", SuffixKind, {{"ig", 0, AffixInner, "causative", S}}, false},
        {"ig # \tx\r\n", SuffixKind, {{"ig", 0, AffixInner, "\tx", S}}, false},  // tabs are not skipped
        {"ig #\tx\r\n", SuffixKind, {{"ig", 0, AffixInner, "\tx", S}}, false},
        {"ig # a b \t\r\n", SuffixKind, {{"ig", 0, AffixInner, "a b \t", S}}, false},
        {"ig \t #   \r\n", SuffixKind, {{"ig", 0, AffixInner, "", S}}, false},
        {"ig. #x#y\r\n", SuffixKind, {{"ig", 0, AffixOuter, "x#y", S}}, true},
        {"Ad\r\n", SuffixKind, {{"Ad", 0, AffixInner, "", S}}, false},
        {"\r\n   o\r\n\r\n\t\ta:  \r\n", SuffixKind,
         {{"o", 0, AffixInner, "", S}, {"a", 0, AffixAny, "", S}}, true},   // indentation and blank lines
        {"# nothing\r\n   #: nor this\r\n", SuffixKind, {}, false},
        {"o\r\n\x1aj.\r\n", SuffixKind, {{"o", 0, AffixInner, "", S}}, false},  // Ctrl-Z ends the file
        {"abcdefghijklmnopqrst\r\n", SuffixKind, {{"abcdefghijklmnop", 0, AffixInner, "", S}}, false},
        {"o # " + std::string(60, 'd') + "\r\n", SuffixKind, {{"o", 0, AffixInner, std::string(50, 'd'), S}}, false},
        // Lines that leave an empty affix are stored and counted.
        {"5.\r\n", SuffixKind, {{"", 5, AffixOuter, "", S}}, true},
        {"5\r\n", SuffixKind, {{"", 5, AffixInner, "", S}}, false},
        {":\r\n", SuffixKind, {{"", 0, AffixAny, "", S}}, true},
        // UTF-8 lines: affixes in the x-spelling, descriptions as written and
        // cut at 50 characters.
        {"2aĉ. # пренебрежительный\n", SuffixKind, {{"acx", 2, AffixOuter, "пренебрежительный", S}}, true},
        {"ĉef # " + std::string(49, 'd') + "ĵĵ\n", PrefixKind, {{"cxef", 0, AffixInner, std::string(49, 'd') + "ĵ", P}}, false},
        {"o # \x8f\xe0\n", SuffixKind, {{"o", 0, AffixInner, "\x8f\xe0", S}}, false},  // CP866 stays bytes
        // Prefix marks are stored but are not suffix marks.
        {"mal.\r\nre\r\n", PrefixKind, {{"mal", 0, AffixOuter, "", P}, {"re", 0, AffixInner, "", P}}, false},
    };
    // Each file is loaded as the suffix or the prefix file beside an empty
    // one; without a suffix mark the old-format rule then makes every mark
    // "any" and warns.
    for (const LineCase& c : cases) {
        // The console gathers the output of all cases, so only growth past this size belongs to
        // the present one.
        const std::size_t shown = console.Bytes().size();
        LoadBoth(c.kind == SuffixKind ? c.file : "", c.kind == PrefixKind ? c.file : "");
        std::vector<Expected> expected = c.entries;
        // For example, the line "o" is listed with AffixInner but has to load as AffixAny, since
        // its file has no suffix mark.
        if (!c.marksSeen)
            for (Expected& entry : expected) entry.mark = AffixAny;
        EXPECT_EQ(Entries(), expected) << c.file;
        // Checks only that something was said exactly when no suffix mark was seen; the wording is
        // checked in OldSuffixFormatMakesEveryMarkAny.
        EXPECT_EQ(console.Bytes().size() > shown, !c.marksSeen) << c.file;
    }
}

// A weight is the digits right after "#"; the rest of the line loads as a
// loader without weights reads it, description included.
TEST_F(AffixTableTest, WeightAfterTheHash) {
    const std::vector<std::pair<std::string, Expected>> lines = {
        {"4ist\t#8 professional", {"ist", 4, AffixInner, "8 professional", SuffixKind}},
        {"3o.\t#12", {"o", 3, AffixOuter, "12", SuffixKind}},
        {"ig #1234 x", {"ig", 0, AffixInner, "1234 x", SuffixKind}},  // three digits at most
        {"ig # 8 causative", {"ig", 0, AffixInner, "8 causative", SuffixKind}},  // a blank: no weight
        {"ig#x7", {"ig", 0, AffixInner, "x7", SuffixKind}},
    };
    // Parallel to lines, by index. For "#1234 x" the weight stops at 123, while the description
    // still keeps all four digits.
    const std::int16_t weights[] = {8, 12, 123, 0, 0};
    std::string file;
    for (const auto& line : lines) file += line.first + "\r\n";
    LoadBoth(file + "o.\r\n", "");  // a marked line: the marks stay as written
    // An assertion that ends the test, because the loop below indexes the entries and would run
    // past the end of a shorter table. Six are the five lines and the added "o.".
    ASSERT_EQ(table.Count(), 6);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Entries()[static_cast<std::size_t>(i)], lines[static_cast<std::size_t>(i)].second);
        EXPECT_EQ(table.At(i + 1).Weight, weights[i]) << lines[static_cast<std::size_t>(i)].first;
    }
}

// Suffixes take the first positions and prefixes follow, each group in the order of its file. The
// single mark in "2j." is enough to keep the marks of both files as written and the console
// silent.
TEST_F(AffixTableTest, BothFilesInTableOrder) {
    LoadBoth("o\r\n2j.\r\n", "mal:\r\n3re\r\n");
    std::vector<Expected> expected = {
        {"o", 0, AffixInner, "", SuffixKind},
        {"j", 2, AffixOuter, "", SuffixKind},
        {"mal", 0, AffixAny, "", PrefixKind},
        {"re", 3, AffixInner, "", PrefixKind},
    };
    EXPECT_EQ(Entries(), expected);
    EXPECT_EQ(table.SuffixCount(), 2);
    EXPECT_EQ(table.PrefixCount(), 2);
    EXPECT_EQ(console.Bytes(), "");
}

// The mark of "mal." stands in the prefix file and so does not save the format. Comparing the
// whole console output also shows that the warning comes once, not once per affix.
TEST_F(AffixTableTest, OldSuffixFormatMakesEveryMarkAny) {
    LoadBoth("o\r\nj\r\n", "mal.\r\nre\r\n");
    EXPECT_EQ(console.Bytes(), WarningLine(kOldFormat));
    std::vector<Expected> expected = {
        {"o", 0, AffixAny, "", SuffixKind},
        {"j", 0, AffixAny, "", SuffixKind},
        {"mal", 0, AffixAny, "", PrefixKind},  // even a prefix that had a mark
        {"re", 0, AffixAny, "", PrefixKind},
    };
    EXPECT_EQ(Entries(), expected);
}

TEST_F(AffixTableTest, SuffixFileWithoutAffixesIsOldFormat) {
    // Both rounds load into the same table. The counts of 0 and 1 hold in the second round as well
    // only if that load starts afresh.
    for (std::string_view suffixes : {"", "# only a comment\r\n\r\n"}) {
        std::string before = console.Bytes();
        LoadBoth(suffixes, "mal.\r\n");
        EXPECT_EQ(console.Bytes().substr(before.size()), WarningLine(kOldFormat));
        EXPECT_EQ(table.SuffixCount(), 0);
        EXPECT_EQ(table.PrefixCount(), 1);
        // With no suffixes in the table, the first prefix stands at position 1.
        EXPECT_EQ(table.At(1).Mark, AffixAny);
    }
}

// The line "." gives an empty affix that still takes position 2 and counts among the suffixes. Its
// mark alone keeps the unmarked entries at AffixInner, the prefix at position 4 included.
TEST_F(AffixTableTest, OneMarkLineMeansCurrentFormat) {
    LoadBoth("o\r\n.\r\nj\r\n", "re\r\n");
    EXPECT_EQ(console.Bytes(), "");
    EXPECT_EQ(table.SuffixCount(), 3);
    EXPECT_EQ(table.At(1).Mark, AffixInner);
    EXPECT_EQ(table.At(2).Mark, AffixOuter);
    EXPECT_EQ(table.At(2).Affix, "");
    EXPECT_EQ(table.At(3).Mark, AffixInner);
    EXPECT_EQ(table.At(4).Mark, AffixInner);
}

// Gives the lines a0., a1. and so on, all different. The dot marks each one, so a suffix file made
// this way does not set off the old-format rule.
std::string Affixes(int count) {
    std::string lines;
    for (int i = 0; i < count; ++i) lines += "a" + std::to_string(i) + ".\r\n";
    return lines;
}

TEST_F(AffixTableTest, HundredAffixesAtMost) {
    // Comments and blank lines after the hundredth affix must not count as a further one.
    LoadBoth(Affixes(30), Affixes(70) + "# done\r\n\r\n  # done\r\n");
    EXPECT_EQ(table.Count(), 100);
    EXPECT_EQ(table.SuffixCount(), 30);
    EXPECT_EQ(table.PrefixCount(), 70);
    // The 30 suffixes fill positions 1 to 30, so prefix a0 stands at 31 and a69 at 100.
    EXPECT_EQ(table.At(100).Affix, "a69");

    // The stop arrives as an exception that FatalMessage catches, so the table can still be looked
    // at: the 100 entries that fit are in it, and the 101st is not.
    EXPECT_EQ(FatalMessage([&] { LoadBoth(Affixes(30), Affixes(71)); }), std::string(kTooMany.View()));
    EXPECT_EQ(table.Count(), 100);
    EXPECT_EQ(FatalMessage([&] { LoadBoth(Affixes(101), ""); }), std::string(kTooMany.View()));
}

// Calls the loader directly because LoadBoth would create both files. The suffix file exists and
// has a mark, so the missing prefix file is what stops the run, and the message quotes its name as
// configured.
TEST_F(AffixTableTest, MissingFileStops) {
    dir.Write("sufikso.dic", "o.\r\n");
    config.SuffixDictName = dir.File("sufikso.dic");
    config.PrefixDictName = dir.File("absent.dic");
    static constexpr auto kCannotOpen = Cp866("Не открыть файл \"");
    EXPECT_EQ(FatalMessage([&] { LoadAffixDictionaries(table, config, files, console); }),
              std::string(kCannotOpen.View()) + dir.File("absent.dic") + "\"");
}

}  // namespace
