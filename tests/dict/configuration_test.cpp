// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the configuration file: which lines set which field, exactly as
// written, and the defaults when there is no file.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <utility>
#include <vector>

#include "dict/configuration.h"
#include "support/test_support.h"

using namespace morvelin::util;
using namespace morvelin::platform;
using namespace morvelin::dict;

namespace {

using Field = Text Configuration::*;

// changes pairs a pointer to a Configuration member with the value the file should give it. A
// field that is not listed must keep its default, so each case also checks that a line touches
// nothing else.
struct ConfigCase {
    std::string file;
    std::vector<std::pair<Field, std::string>> changes;  // from the defaults
};

// Compares field by field, so that a failure names the field and shows the file's text. A field
// added to Configuration goes unchecked in the Lines test until it gets a line here.
void ExpectConfiguration(const Configuration& actual, const Configuration& expected, const std::string& file) {
    EXPECT_EQ(actual.MainDictName.Str(), expected.MainDictName.Str()) << file;
    EXPECT_EQ(actual.PrefixDictName.Str(), expected.PrefixDictName.Str()) << file;
    EXPECT_EQ(actual.SuffixDictName.Str(), expected.SuffixDictName.Str()) << file;
    EXPECT_EQ(actual.AdditionDictName.Str(), expected.AdditionDictName.Str()) << file;
    EXPECT_EQ(actual.FurtherDictName.Str(), expected.FurtherDictName.Str()) << file;
    EXPECT_EQ(actual.RootCapacity.Str(), expected.RootCapacity.Str()) << file;
    EXPECT_EQ(actual.LinkingVowels.Str(), expected.LinkingVowels.Str()) << file;
    EXPECT_EQ(actual.SubstitutionRules.Str(), expected.SubstitutionRules.Str()) << file;
    EXPECT_EQ(actual.AnalysisMode.Str(), expected.AnalysisMode.Str()) << file;
}

class ConfigurationTest : public ::testing::Test {
protected:
    ScratchDir dir;
    // Must stay before files, which is built from it.
    CapturedConsole console;
    FileUtilities files{console};
};

// A missing configuration file is no error: the defaults come back and nothing is said. Compare
// MissingFileStops in the affix tests, where a missing dictionary ends the run.
TEST_F(ConfigurationTest, Defaults) {
    Configuration defaults = ReadConfiguration(dir.File("absent.ini"), files);
    EXPECT_EQ(defaults.MainDictName, "cxefa.dic");
    EXPECT_EQ(defaults.PrefixDictName, "prefikso.dic");
    EXPECT_EQ(defaults.SuffixDictName, "sufikso.dic");
    EXPECT_EQ(defaults.AdditionDictName, "");
    EXPECT_EQ(defaults.FurtherDictName, "");
    // The field holds the value's text, not a number; empty stands for the 6000 roots that the
    // RootCapacity test expects.
    EXPECT_EQ(defaults.RootCapacity, "");
    EXPECT_EQ(defaults.LinkingVowels, "aeo");
    EXPECT_EQ(defaults.SubstitutionRules, "^/x&u~/ux&w/ux");
    EXPECT_EQ(defaults.AnalysisMode, "");
    EXPECT_FALSE(UsesGrammarMode(defaults));
    EXPECT_EQ(console.Bytes(), "");
}

TEST_F(ConfigurationTest, Lines) {
    // Keys match in any case and values keep theirs, except the substitution rules, which are
    // lowered in ASCII letters only: C^/CX becomes c^/cx, while the bytes 80 and 81, capitals in
    // CP866, stay. The long line shows the limit in numbers: of 255 bytes kept, "cxefa=" takes 6,
    // which leaves 249 for the name.
    const std::vector<ConfigCase> cases = {
        {"CXEFA=MAIN.DIC\r\n", {{&Configuration::MainDictName, "MAIN.DIC"}}},
        {"cxefa = main.dic\r\n", {}},                          // the key holds a blank
        {" cxefa=main.dic\r\n", {}},
        {"cxefa main.dic\r\n", {}},                            // no "="
        {"\r\n\r\n", {}},
        {"separiloj=\r\n", {{&Configuration::LinkingVowels, ""}}},
        {"SEPARILOJ=AEO\r\n", {{&Configuration::LinkingVowels, "AEO"}}},
        {"SUBSTUTUOJ=X/Y\r\n", {{&Configuration::SubstitutionRules, "x/y"}}},
        {"SUBSTITUOJ=X/Y\r\n", {{&Configuration::SubstitutionRules, "x/y"}}},  // the key's present spelling
        {"substituoj=a/b\r\nsubstutuoj=c/d\r\n", {{&Configuration::SubstitutionRules, "c/d"}}},
        {"substutuoj=C^/CX&\x80/\x81\r\n", {{&Configuration::SubstitutionRules, "c^/cx&\x80/\x81"}}},
        {"cxefa=a.dic\r\ncxefa=b.dic\r\n", {{&Configuration::MainDictName, "b.dic"}}},  // the later line wins
        {"cxefa=main.dic \r\n", {{&Configuration::MainDictName, "main.dic "}}},        // trailing blank kept
        {"cxefa= main.dic\r\n", {{&Configuration::MainDictName, " main.dic"}}},
        {"cxefa=\r\n", {{&Configuration::MainDictName, ""}}},
        {"aldono=Extra.Dic\r\nprefiksoj=p=q\r\nsufiksoj=S.DIC", {
             {&Configuration::AdditionDictName, "Extra.Dic"},
             {&Configuration::PrefixDictName, "p=q"},       // further "=" belong to the value
             {&Configuration::SuffixDictName, "S.DIC"}}},   // a last line without line end
        {"KROMA=Kroma.dic\r\nradikoj=20000\r\n",
         {{&Configuration::FurtherDictName, "Kroma.dic"}, {&Configuration::RootCapacity, "20000"}}},
        {"substitutoj=x\r\ncxefaa=x\r\n#cxefa=x\r\n", {}},  // unknown keys
        {"cxefa=a.dic\x1a\r\ncxefa=b.dic\r\n", {{&Configuration::MainDictName, "a.dic"}}},  // Ctrl-Z ends it
        {"cxefa=" + std::string(300, 'n') + "\r\nsufiksoj=s\r\n",
         {{&Configuration::MainDictName, std::string(249, 'n')},   // the line keeps 255 bytes
          {&Configuration::SuffixDictName, "s"}}},
    };
    for (const ConfigCase& c : cases) {
        dir.Write("morvelin.ini", c.file);
        // Starts from a default-constructed Configuration, so the member defaults have to agree
        // with what ReadConfiguration gives for keys the file does not set.
        Configuration expected;
        // Assigns through the member pointer, so one loop serves whichever fields a case names.
        for (const auto& [field, value] : c.changes) expected.*field = value;
        ExpectConfiguration(ReadConfiguration(dir.File("morvelin.ini"), files), expected, c.file);
    }
    // Checked once for all cases together: unknown keys, lines without "=" and cut lines pass
    // without a warning.
    EXPECT_EQ(console.Bytes(), "");
}

// The value gramatiko, in any case, turns the grammar mode on; every other
// value, blanks included, keeps the rules' search.
TEST_F(ConfigurationTest, AnalysisMode) {
    // When the key comes twice, the later line wins, so gramatiko followed by reguloj leaves the
    // grammar mode off.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"analizo=gramatiko\r\n", true},   {"ANALIZO=Gramatiko\r\n", true},
        {"analizo=reguloj\r\n", false},    {"analizo=\r\n", false},
        {"analizo=gramatiko \r\n", false}, {"analizo=gramatiko\r\nanalizo=reguloj\r\n", false},
        {"sufiksoj=s.dic\r\n", false},
    };
    for (const auto& [file, grammar] : cases) {
        dir.Write("morvelin.ini", file);
        EXPECT_EQ(UsesGrammarMode(ReadConfiguration(dir.File("morvelin.ini"), files)), grammar) << file;
    }
}

// radikoj takes a whole number of 1 to 50000 in digits alone; without it, or
// with any other value (which start-up shows as a warning), 6000 roots.
TEST_F(ConfigurationTest, RootCapacity) {
    // known tells an accepted value from one that merely falls back: "" and "0" both give 6000
    // roots, but only "0" is reported as unknown.
    struct CapacityCase {
        std::string value;
        bool known;
        std::size_t capacity;
    };
    // 50000 and 50001 stand on either side of the limit, and leading zeros are allowed. Forty
    // nines exceed any built-in integer type, so the value must be refused and not wrap round to a
    // number that happens to be in range.
    const std::vector<CapacityCase> cases = {
        {"", true, 6000},         {"20000", true, 20000},   {"1", true, 1},
        {"50000", true, 50000},   {"007000", true, 7000},   {"50001", false, 6000},
        {"0", false, 6000},       {"-100", false, 6000},    {"+100", false, 6000},
        {" 100", false, 6000},    {"100 ", false, 6000},    {"1e4", false, 6000},
        {"zehn", false, 6000},    {std::string(40, '9'), false, 6000},
    };
    for (const CapacityCase& c : cases) {
        dir.Write("morvelin.ini", "radikoj=" + c.value + "\r\n");
        const Configuration config = ReadConfiguration(dir.File("morvelin.ini"), files);
        EXPECT_EQ(KnowsRootCapacity(config), c.known) << c.value;
        EXPECT_EQ(RootCapacity(config), c.capacity) << c.value;
    }
    // No file at all gives the same capacity as an empty value.
    EXPECT_EQ(RootCapacity(ReadConfiguration(dir.File("absent.ini"), files)), 6000u);
}

TEST_F(ConfigurationTest, EmptyNameReadsStandardInput) {
    dir.Write("stdin.ini", "cxefa=from-input.dic\r\n");
    // Keeps a copy of the real standard input, to be put back after the read; the tests that
    // follow run in the same process and share descriptor 0.
    int saved = ::dup(0);
    int input = ::open(dir.File("stdin.ini").c_str(), O_RDONLY);
    // Both assertions stand before the redirection, so a failure here leaves the test while
    // descriptor 0 is still untouched.
    ASSERT_GE(saved, 0);
    ASSERT_GE(input, 0);
    ::dup2(input, 0);
    ::close(input);
    Configuration config = ReadConfiguration("", files);
    ::dup2(saved, 0);
    ::close(saved);
    // Checked only after standard input is back in place, so a wrong value cannot leave it
    // redirected.
    EXPECT_EQ(config.MainDictName, "from-input.dic");
}

}  // namespace
