// SPDX-License-Identifier: GPL-3.0-or-later
// Loading root dictionaries: what each kind of line gives, the length and
// order warnings byte for byte, the sorted insertion of the addition file,
// and the limit of 6000 entries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dict/configuration.h"
#include "dict/dict_test_helpers.h"
#include "dict/root_dictionary.h"
#include "dict/root_loader.h"
#include "support/test_support.h"

using namespace morvelin::util;
using namespace morvelin::platform;
using namespace morvelin::dict;

namespace {

using namespace std::string_literals;

constexpr auto kRootLonger = Cp866("Корень \"");
constexpr auto kTranslationLonger = Cp866("Перевод корня \"");
constexpr auto kLonger16 = Cp866("\" длиннее  16 символов!");
constexpr auto kLonger32 = Cp866("\" длиннее  32 символов!");
constexpr auto kOrderBroken = Cp866("Алфавитный порядок в словаре ");
constexpr auto kAfterWord = Cp866(" нарушен после слова \"");
constexpr auto kNotFound = Cp866("\"\r\nНекоторые слова не будут найдены!");
constexpr auto kRootQuote = Cp866("Корень \"");
constexpr auto kWithoutTranslation = Cp866("\" без перевода");
constexpr auto kWithoutRoot = Cp866("\" без корня, строка пропущена");

// The warning about a root without a translation.
std::string NoTranslation(const std::string& root) {
    return WarningLine(std::string(kRootQuote.View()) + root + std::string(kWithoutTranslation.View()));
}
// The warning about a line whose root part is only a mark.
std::string NoRoot(const std::string& rootPart) {
    return WarningLine(std::string(kRootQuote.View()) + rootPart + std::string(kWithoutRoot.View()));
}
constexpr auto kTooLong = Cp866("Слишком длинный словарь");
constexpr auto kCannotOpen = Cp866("Не открыть файл \"");

// A RootEntry in plain types, so that the case tables can use brace lists. The usage is an int
// because a stream prints an eight-bit integer as a character.
struct Expected {
    std::string root;
    std::string translation;
    int usage;
    bool operator==(const Expected&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Expected. Without it a failed comparison would print raw object bytes.
std::ostream& operator<<(std::ostream& out, const Expected& e) {
    return out << "{\"" << e.root << "\", \"" << e.translation << "\", " << e.usage << "}";
}

// The quoted part is the root as the file spells it, before the cut and with its mark: a line
// "abcdefghijklmnopq: ..." is quoted with the colon.
std::string RootWarning(std::string_view rootPart) {
    return WarningLine(std::string(kRootLonger.View()) + std::string(rootPart) + std::string(kLonger16.View()));
}
// Quotes the root of the line, not the translation that was too long, so a line without a blank
// gives empty quotes.
std::string TranslationWarning(std::string_view rootPart) {
    return WarningLine(std::string(kTranslationLonger.View()) + std::string(rootPart) + std::string(kLonger32.View()));
}

struct LineCase {
    std::string file;
    std::vector<Expected> entries;
    std::string console;
};

class RootDictionaryTest : public ::testing::Test {
protected:

    // Loads main.dic with these bytes, and extra.dic when given.
    void Load(std::string_view main, const std::string* addition = nullptr) {
        dir.Write("main.dic", main);
        config.MainDictName = dir.File("main.dic");
        // With a null pointer the configured addition name stays as it is, which lets a test set
        // that name itself before calling Load.
        if (addition != nullptr) {
            dir.Write("extra.dic", *addition);
            config.AdditionDictName = dir.File("extra.dic");
        }
        LoadRootDictionaries(dictionary, config, files, console);
    }
    // Taking a reference lets a test pass a literal: the temporary string lives until the call
    // returns, so the pointer handed on stays valid for the whole load.
    void Load(std::string_view main, const std::string& addition) { Load(main, &addition); }

    // An empty table again, for the next file of a table of cases.
    void Reset() {
        // The console and the configuration keep their contents; callers that reset between files
        // must note the console length themselves.
        dictionary = RootDictionary{};
    }

    std::vector<Expected> Entries() const {
        std::vector<Expected> entries;
        // Positions run from 1 to RootCount() inclusive, so an empty table gives an empty vector.
        for (int p = 1; p <= dictionary.RootCount(); ++p) {
            const RootEntry& e = dictionary.At(p);
            entries.push_back({e.Root.Str(), e.Translation.Str(), e.Usage});
        }
        return entries;
    }

    // Loads each case's file into an empty table: its entries, and the
    // console lines that file alone added.
    void ExpectLoads(const std::vector<LineCase>& cases) {
        for (const LineCase& c : cases) {
            Reset();
            // Warnings of earlier cases are still in the buffer. Comparing the whole of it would
            // make every case after the first warning fail.
            std::string before = console.Bytes();
            Load(c.file);
            EXPECT_EQ(Entries(), c.entries) << c.file;
            EXPECT_EQ(console.Bytes().substr(before.size()), c.console) << c.file;
        }
    }

    // Uses the configured path as the loader saw it, so call it after Load has set MainDictName.
    std::string OrderWarning(std::string_view root) const {
        return WarningLine(std::string(kOrderBroken.View()) + config.MainDictName.Str() + std::string(kAfterWord.View()) +
                           std::string(root) + std::string(kNotFound.View()));
    }

    ScratchDir dir;
    CapturedConsole console;
    // Built from a reference to console, so console must stay declared above it: members are
    // initialised in declaration order.
    FileUtilities files{console};
    Configuration config;
    RootDictionary dictionary;
};


TEST_F(RootDictionaryTest, EntryLines) {
    const std::string a16 = "abcdefghijklmnop";
    const std::string t33 = "translation-of-thirty-three-chars";
    const std::vector<LineCase> cases = {
        {"hund dog\r\n", {{"hund", "dog", 1}}, ""},
        {"kaj.\tand\r\n", {{"kaj", "and", 2}}, ""},
        {"tag:  day # noun\r\n", {{"tag", "day", 3}}, ""},
        {"hund\r\n", {{"hund", "", 1}}, NoTranslation("hund")},        // no blank: no translation, said
        {"hund#dog\r\n", {{"hund#dog", "", 1}}, NoTranslation("hund#dog")},  // the whole line is the root
        {": x\r\n. y\r\n", {}, NoRoot(":") + NoRoot(".")},     // a mark alone: skipped, said
        {"  hund dog\r\n", {{"hund", "dog", 1}}, ""},               // indentation
        {"\r\n \t \r\n\t\thund dog", {{"hund", "dog", 1}}, ""},     // blank lines, no final line end
        {"  # hund dog\r\n#kato cat\r\n", {}, ""},                  // comments
        {"hund\t  big dog \t# a pet  \r\n", {{"hund", "big dog", 1}}, ""},
        {"hund #dog\r\n", {{"hund", "", 1}}, NoTranslation("hund")},
        {"hund dog # a # b\r\n", {{"hund", "dog", 1}}, ""},        // the first "#" starts the comment
        {"ho#me house\r\n", {{"ho#me", "house", 1}}, ""},           // "#" in the root stays
        {"Hund. Dog\r\n", {{"Hund", "Dog", 2}}, ""},                // case kept
        {"hund dog\r\n\x1akato cat\r\n", {{"hund", "dog", 1}}, ""}, // Ctrl-Z ends the file
        {a16 + " x\r\n", {{a16, "x", 1}}, ""},
        // The root's end at each place of the first eight bytes and beyond.
        {"abcdefg\tx\r\nabcdefgh y\r\nabcdefghi\tz\r\nabcdefghijk. w\r\n",
         {{"abcdefg", "x", 1}, {"abcdefgh", "y", 1}, {"abcdefghi", "z", 1}, {"abcdefghijk", "w", 2}}, ""},
        {"a\tb c\r\nab\x01\x7f\xff\x80" "cd dog\r\n", {{"a", "b c", 1}, {"ab\x01\x7f\xff\x80" "cd", "dog", 1}}, ""},
        {a16 + "q x\r\n", {{a16, "x", 1}}, RootWarning(a16 + "q")},
        {a16 + ". x\r\n", {{a16, "x", 2}}, RootWarning(a16 + ".")},  // mark counted, 16 letters kept
        {"hund " + t33 + "\r\n", {{"hund", t33.substr(0, 32), 1}}, TranslationWarning("hund")},
        {a16 + "q: " + t33 + "\r\n", {{a16, t33.substr(0, 32), 3}}, RootWarning(a16 + "q:") + TranslationWarning(a16 + "q:")},
        // A long line without a blank is a long root without a translation.
        {t33 + "\r\n", {{t33.substr(0, 16), "", 1}}, RootWarning(t33) + NoTranslation(t33)},
    };
    ExpectLoads(cases);
}

TEST_F(RootDictionaryTest, Utf8LinesStoreRootsInTheXSpellingAndCountCharacters) {
    // Leaves room for exactly one more character, so the two-byte letter added below separates a
    // limit counted in characters from one counted in bytes. For roots the count follows the x
    // spelling: eight "ĉ" and an "a" are nine characters as typed but 17 as stored, hence the
    // warning.
    const std::string j31 = std::string(31, 'a');
    const std::vector<LineCase> cases = {
        {"ĉeval лошадь\n", {{"cxeval", "лошадь", 1}}, ""},
        {"Ŝŭ. ŝŭ\n", {{"Sxux", "ŝŭ", 2}}, ""},  // translations as written, capitals kept
        {"ĉĉĉĉĉĉĉĉ x\n", {{"cxcxcxcxcxcxcxcx", "x", 1}}, ""},  // 16 characters once spelled
        {"ĉĉĉĉĉĉĉĉa x\n", {{"cxcxcxcxcxcxcxcx", "x", 1}}, RootWarning("ĉĉĉĉĉĉĉĉa")},
        {"hund " + j31 + "ж\n", {{"hund", j31 + "ж", 1}}, ""},  // 32 characters in 33 bytes: whole
        {"hund " + j31 + "жж\n", {{"hund", j31 + "ж", 1}}, TranslationWarning("hund")},  // cut after a character
        {"kraków Cracow\n", {{"kraków", "Cracow", 1}}, ""},
    };
    ExpectLoads(cases);
}

TEST_F(RootDictionaryTest, BadBytes) {
    // A 100,000-byte line keeps its first 255 bytes; the next line is read as usual.
    std::string longLine = "ab " + std::string(100000, 'x') + "\r\n";
    // The s suffix is essential: the literal begins with a NUL, and as a plain C string it would
    // end there and add nothing.
    Load(longLine + "\x00\x01hund\x80\xff d\x00g\r\n"s + "\xe0\xe3\xe1 \xa0\r\n");
    // After "ab " there is room for 252 of the x bytes in the 255 kept. That is still over 32, so
    // the translation is cut with one warning, and the dropped rest of the line must not show up
    // as further entries.
    std::vector<Expected> expected = {
        {"ab", std::string(32, 'x'), 1},
        {"hund\x80\xff", std::string("d\x00g", 3), 1},  // leading control bytes skipped, NUL inside kept
        {"\xe0\xe3\xe1", "\xa0", 1},
    };
    EXPECT_EQ(Entries(), expected);
    EXPECT_EQ(console.Bytes(), TranslationWarning("ab"));
}

// The root named is the one before the break, not the one out of place: "b" followed by "a" warns
// about "b".
struct OrderCase {
    std::string file;
    std::string warnedRoot;  // empty: no warning
};

TEST_F(RootDictionaryTest, OrderWarning) {
    const std::vector<OrderCase> cases = {
        {"a x\r\nb x\r\nb x\r\n", ""},
        {"tag x\r\ntag. y\r\n", ""},          // usage 1 before 2
        {"tag. y\r\ntag x\r\n", "tag"},
        {"tag: x\r\ntag y\r\n", ""},          // 3 and 1 are equal
        {"b x\r\na x\r\nd x\r\nc x\r\n", "b"},  // two places: one warning, naming the first
    };
    for (const OrderCase& c : cases) {
        Reset();
        std::string before = console.Bytes();
        Load(c.file);
        std::string shown = console.Bytes().substr(before.size());
        EXPECT_EQ(shown, c.warnedRoot.empty() ? "" : OrderWarning(c.warnedRoot)) << c.file;
    }
    // The table is not re-sorted.
    std::vector<Expected> fileOrder = {{"b", "x", 1}, {"a", "x", 1}, {"d", "x", 1}, {"c", "x", 1}};
    EXPECT_EQ(Entries(), fileOrder);
}

TEST_F(RootDictionaryTest, AdditionIsInsertedInOrder) {
    // The addition file is itself unsorted, yet no warning is expected, since its entries are put
    // in their places one by one. "hund hound" compares equal to "hund dog" and lands behind it;
    // "hund." has usage 2 and goes after both.
    Load("b x\r\nd x\r\nhund dog\r\n", "hund hound\r\ne x\r\nc x\r\na x\r\nhund. single\r\n");
    std::vector<Expected> expected = {
        {"a", "x", 1}, {"b", "x", 1}, {"c", "x", 1}, {"d", "x", 1}, {"e", "x", 1},
        {"hund", "dog", 1}, {"hund", "hound", 1},  // an equal entry goes after the one present
        {"hund", "single", 2},
    };
    EXPECT_EQ(Entries(), expected);
    EXPECT_EQ(console.Bytes(), "");
}

TEST_F(RootDictionaryTest, AdditionIntoEmptyMainDictionary) {
    // The comment line gives no entry, so "b" enters an empty table, "a" must then go before the
    // first entry and "c" after the last.
    Load("# nothing\r\n", "b x\r\na x\r\nc x\r\n");
    std::vector<Expected> expected = {{"a", "x", 1}, {"b", "x", 1}, {"c", "x", 1}};
    EXPECT_EQ(Entries(), expected);
}

TEST_F(RootDictionaryTest, MissingAdditionIsSkippedSilently) {
    // Set before Load, whose one-argument form leaves this name alone.
    config.AdditionDictName = dir.File("absent.dic");
    Load("hund dog\r\n");
    EXPECT_EQ(dictionary.RootCount(), 1);
    EXPECT_EQ(console.Bytes(), "");
}

TEST_F(RootDictionaryTest, MissingMainDictionaryStops) {
    config.MainDictName = dir.File("absent.dic");
    // Calls the loader directly, because Load would write main.dic and point the configuration at
    // it.
    std::string message = FatalMessage([&] { LoadRootDictionaries(dictionary, config, files, console); });
    EXPECT_EQ(message, std::string(kCannotOpen.View()) + dir.File("absent.dic") + "\"");
}

// Gives count lines with consecutive numbers, padded to five digits so that text order equals
// number order: "r00009" sorts before "r00010", while "r10" would sort before "r9" and bring an
// order warning. Numbers must stay below 100000, or the padding length wraps round.
std::string Roots(int from, int count) {
    std::string lines;
    for (int i = from; i < from + count; ++i) {
        std::string number = std::to_string(i);
        lines += "r" + std::string(5 - number.size(), '0') + number + " x\r\n";
    }
    return lines;
}

TEST_F(RootDictionaryTest, SixThousandEntriesAtMost) {
    // 6000 entries followed by comments and blank lines load.
    Load(Roots(0, 6000) + "# the end\r\n\r\n   \r\n  # really\r\n");
    EXPECT_EQ(dictionary.RootCount(), 6000);
    // The last position holds number 5999, since numbering starts at 0 and positions at 1.
    EXPECT_EQ(dictionary.At(6000).Root, "r05999");
    EXPECT_EQ(console.Bytes(), "");

    // A separate table, as the fixture's own already holds 6000 entries.
    RootDictionary full;
    config.MainDictName = dir.File("full.dic");
    dir.Write("full.dic", Roots(0, 6001));
    EXPECT_EQ(FatalMessage([&] { LoadRootDictionaries(full, config, files, console); }),
              std::string(kTooLong.View()));
    // The stop comes at entry 6001; those before it remain in the table.
    EXPECT_EQ(full.RootCount(), 6000);

    // Main and addition dictionaries count together.
    RootDictionary shared;
    dir.Write("main.dic", Roots(0, 5999));
    // 5999 + 2 is one too many: "r07000" takes the last free place and "r07001" stops the load.
    dir.Write("extra.dic", Roots(7000, 2));
    // The configuration still names full.dic from the step before.
    config.MainDictName = dir.File("main.dic");
    config.AdditionDictName = dir.File("extra.dic");
    EXPECT_EQ(FatalMessage([&] { LoadRootDictionaries(shared, config, files, console); }),
              std::string(kTooLong.View()));
    EXPECT_EQ(shared.RootCount(), 6000);
}

// A larger capacity lets that many entries load, main, further and addition
// together; the next entry line stops the run as the 6001st does.
TEST_F(RootDictionaryTest, CapacityOfTheTable) {
    dir.Write("main.dic", Roots(0, 5000));
    dir.Write("further.dic", Roots(5000, 2000));
    dir.Write("extra.dic", Roots(9000, 500));
    config.MainDictName = dir.File("main.dic");
    config.FurtherDictName = dir.File("further.dic");
    config.AdditionDictName = dir.File("extra.dic");
    RootDictionary large(7500);
    LoadRootDictionaries(large, config, files, console);
    EXPECT_EQ(large.RootCount(), 7500);
    EXPECT_EQ(large.At(7500).Root, "r09499");
    EXPECT_EQ(console.Bytes(), "");

    for (const auto& [file, lines] : {std::pair{"main.dic", Roots(0, 5001)}, std::pair{"further.dic", Roots(5000, 2001)},
                                      std::pair{"extra.dic", Roots(9000, 501)}}) {
        dir.Write("main.dic", Roots(0, 5000));
        dir.Write("further.dic", Roots(5000, 2000));
        dir.Write("extra.dic", Roots(9000, 500));
        dir.Write(file, lines + "# a comment\r\n");
        RootDictionary full(7500);
        EXPECT_EQ(FatalMessage([&] { LoadRootDictionaries(full, config, files, console); }),
                  std::string(kTooLong.View()))
            << file;
    }
}

// The further dictionary merges into the main one in one pass: each entry
// after the main entries that sort before it or equal it, so that an entry
// of a root the main dictionary has follows that root's entry, and the
// addition is inserted among both.
TEST_F(RootDictionaryTest, FurtherDictionaryMergesIntoTheMainOne) {
    dir.Write("further.dic", "# header\r\nb x\r\ntag. alone\r\ntag: nouns\r\nzz last\r\n");
    config.FurtherDictName = dir.File("further.dic");
    Load("a 1\r\ntag day\r\ntag. alone-main\r\nz 2\r\n", "c extra\r\n");
    const std::vector<Expected> merged = {
        {"a", "1", 1},          {"b", "x", 1},     {"c", "extra", 1},     {"tag", "day", 1}, {"tag", "alone-main", 2},
        {"tag", "alone", 2},    {"tag", "nouns", 3}, {"z", "2", 1},       {"zz", "last", 1}};
    EXPECT_EQ(Entries(), merged);
    EXPECT_EQ(console.Bytes(), "");
}

// The merge at the edges: into an empty table, all before or all after the
// main entries, and nothing to merge.
TEST_F(RootDictionaryTest, FurtherDictionaryMergesAtTheEdges) {
    struct Case {
        const char* main;
        const char* further;
        std::vector<std::string> roots;
    };
    const Case cases[] = {
        {"# none\r\n", "a 1\r\nb 2\r\n", {"a", "b"}},
        {"m 1\r\nn 2\r\n", "a x\r\nb y\r\n", {"a", "b", "m", "n"}},
        {"a 1\r\n", "x 2\r\ny 3\r\n", {"a", "x", "y"}},
        {"a 1\r\nc 2\r\n", "# none\r\n", {"a", "c"}},
    };
    for (const Case& c : cases) {
        Reset();
        dir.Write("further.dic", c.further);
        config.FurtherDictName = dir.File("further.dic");
        Load(c.main);
        std::vector<std::string> roots;
        for (const Expected& entry : Entries()) roots.push_back(entry.root);
        EXPECT_EQ(roots, c.roots) << c.main << " + " << c.further;
    }
}

// An unsorted further file is said once, naming the entry before the first
// place out of order, and loads sorted, so that all its roots are found.
TEST_F(RootDictionaryTest, UnsortedFurtherDictionaryIsSortedWithAWarning) {
    dir.Write("further.dic", "d 1\r\nb 2\r\nc 3\r\na 4\r\nb. 5\r\nb 6\r\n");
    config.FurtherDictName = dir.File("further.dic");
    Load("c main\r\n");
    const std::vector<Expected> expected = {{"a", "4", 1}, {"b", "2", 1},    {"b", "6", 1},
                                            {"b", "5", 2}, {"c", "main", 1}, {"c", "3", 1}, {"d", "1", 1}};
    EXPECT_EQ(Entries(), expected);
    static constexpr auto kSorted = Cp866("\"\r\nСловарь упорядочен при загрузке.");
    EXPECT_EQ(console.Bytes(), WarningLine(std::string(kOrderBroken.View()) + config.FurtherDictName.Str() +
                                           std::string(kAfterWord.View()) + "d" + std::string(kSorted.View())));

    // A further dictionary that cannot be opened stops the run, as the main one does.
    Reset();
    config.FurtherDictName = dir.File("absent.dic");
    EXPECT_EQ(FatalMessage([&] { LoadRootDictionaries(dictionary, config, files, console); }),
              std::string(kCannotOpen.View()) + dir.File("absent.dic") + "\"");
}

// The result is a 1-based position, with 0 for no match or an empty text. The nearest match wins
// whatever its place in the set: in "ab\tc d" the tab at 3 beats the blank at 6, although the
// blank is listed first.
TEST(FirstPosOfAnyTest, FirstOfTheSet) {
    EXPECT_EQ(FirstPosOfAny(" \t", "ab\tc d"), 3);
    EXPECT_EQ(FirstPosOfAny(" \t", "ab c\td"), 3);
    EXPECT_EQ(FirstPosOfAny(" \t", " x"), 1);
    EXPECT_EQ(FirstPosOfAny(" \t", "abc"), 0);
    EXPECT_EQ(FirstPosOfAny(" \t", ""), 0);
}

}  // namespace
