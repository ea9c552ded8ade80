// SPDX-License-Identifier: GPL-3.0-or-later
// The views beside the listing, run through the program and read back: TSV
// and JSON Lines parsed field by field (escaping, a word over 255 bytes, an
// unknown word, the grammar mode's other readings), the vocabulary, the
// unknown words on standard output, the choice of the view on the command
// line, and the HTML page's frame.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"

namespace {

// Roots whose glosses hold a tab, a backslash and quotes; an affix whose
// description does; the word-final o and the inner o before j.
void WriteViewDictionaries(const ScratchDir& dir) {
    dir.Write("cxefa.dic", CrLf({"hund\tbig\tdog \"x\" \\y", "kaj.\tand", "sxip ship", "vapor steam"}));
    dir.Write("sufikso.dic", CrLf({"0n.\t#9 accusative", "1j:\t#9 plural", "2o\t#9 noun before j", "3o.\t#9 noun\tending \\ end"}));
    dir.Write("prefikso.dic", CrLf({"mal # opposite"}));
}

const std::string kLong = "mal" + std::string(297, 'x');  // 300 bytes: never analysed

// The lines, each ended by LF.
std::string LfLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

std::vector<std::string> SplitOn(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : text) {
        if (c == separator) {
            parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    parts.push_back(part);
    return parts;
}

std::string UnescapeTsv(const std::string& field) {
    std::string text;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '\\' || i + 1 == field.size()) {
            text += field[i];
            continue;
        }
        const char next = field[++i];
        text += next == 't' ? '\t' : next == 'n' ? '\n' : next == 'r' ? '\r' : next;
    }
    return text;
}

// A JSON value, as much of JSON as the records use.
struct Json {
    enum class Type { Null, Bool, Number, String, Array, Object } Kind = Type::Null;
    bool Flag = false;
    double Number = 0;
    std::string Text;
    std::vector<Json> Items;
    std::map<std::string, Json> Fields;

    const Json& operator[](const std::string& name) const {
        static const Json missing;
        const auto found = Fields.find(name);
        return found == Fields.end() ? missing : found->second;
    }
};

// The strings of an array.
std::vector<std::string> Texts(const Json& array) {
    std::vector<std::string> texts;
    for (const Json& item : array.Items) texts.push_back(item.Text);
    return texts;
}

class JsonReader {
public:
    explicit JsonReader(const std::string& text) : text_(text) {}

    // The one value of the text; a fault of syntax fails the test.
    Json ReadWhole() {
        Json value = Read();
        Blanks();
        EXPECT_EQ(at_, text_.size()) << "trailing text in " << text_;
        return value;
    }

private:
    void Blanks() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t')) ++at_;
    }
    bool Take(char c) {
        Blanks();
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }
    Json Read() {
        Blanks();
        Json value;
        if (at_ >= text_.size()) {
            ADD_FAILURE() << "value missing in " << text_;
            return value;
        }
        const char c = text_[at_];
        if (c == '{') {
            ++at_;
            value.Kind = Json::Type::Object;
            if (Take('}')) return value;
            do {
                Blanks();
                const std::string name = ReadString();
                EXPECT_TRUE(Take(':')) << text_;
                value.Fields[name] = Read();
            } while (Take(','));
            EXPECT_TRUE(Take('}')) << text_;
        } else if (c == '[') {
            ++at_;
            value.Kind = Json::Type::Array;
            if (Take(']')) return value;
            do value.Items.push_back(Read());
            while (Take(','));
            EXPECT_TRUE(Take(']')) << text_;
        } else if (c == '"') {
            value.Kind = Json::Type::String;
            value.Text = ReadString();
        } else if (text_.compare(at_, 4, "true") == 0 || text_.compare(at_, 5, "false") == 0) {
            value.Kind = Json::Type::Bool;
            value.Flag = c == 't';
            at_ += value.Flag ? 4 : 5;
        } else {
            value.Kind = Json::Type::Number;
            std::size_t used = 0;
            value.Number = std::stod(text_.substr(at_), &used);
            at_ += used;
        }
        return value;
    }
    std::string ReadString() {
        std::string text;
        EXPECT_EQ(text_[at_], '"');
        ++at_;
        while (at_ < text_.size() && text_[at_] != '"') {
            char c = text_[at_++];
            EXPECT_GE(static_cast<unsigned char>(c), 0x20) << "raw control character in " << text_;
            if (c != '\\') {
                text += c;
                continue;
            }
            c = text_[at_++];
            if (c == 'u') {
                const unsigned code = static_cast<unsigned>(std::stoul(text_.substr(at_, 4), nullptr, 16));
                at_ += 4;
                EXPECT_LT(code, 0x80u);  // the records escape only control characters
                text += static_cast<char>(code);
            } else {
                text += c == 'n' ? '\n' : c == 't' ? '\t' : c == 'r' ? '\r' : c;
            }
        }
        ++at_;
        return text;
    }

    const std::string& text_;
    std::size_t at_ = 0;
};

class ViewsTest : public ::testing::Test {
protected:
    ViewsTest() {
        WriteViewDictionaries(dir);
        dir.Write("text.txt", CrLf({"Hundoj kaj Xyzzy.", "", "vaporsxipo " + kLong}));
    }
    // The output of the view (standard output), the run ending well.
    std::string Run(const std::vector<std::string>& options, const std::string& mode = "reguloj") {
        dir.Write("mode.ini", "analizo=" + mode + "\r\n");
        std::vector<std::string> args = {"/p", "/imode.ini"};
        args.insert(args.end(), options.begin(), options.end());
        args.push_back("text.txt");
        const RunResult r = RunMorvelin(dir.Path(), args);
        EXPECT_EQ(r.ExitCode, 0) << r.Err;
        return r.Out;
    }

    ScratchDir dir;
};

TEST_F(ViewsTest, TsvReadsBackFieldByField) {
    const std::vector<std::string> lines = SplitOn(Run({"--format=tsv"}), '\n');
    ASSERT_EQ(lines.size(), 7u);  // header, five words, the empty rest after the last LF
    EXPECT_EQ(lines[0], "line\tword\tform\tlisting\tmorphemes");
    EXPECT_EQ(lines[6], "");
    std::vector<std::vector<std::string>> rows;
    for (std::size_t i = 1; i < 6; ++i) {
        EXPECT_EQ(lines[i].find('\r'), std::string::npos);
        std::vector<std::string> fields = SplitOn(lines[i], '\t');
        for (std::string& field : fields) field = UnescapeTsv(field);
        rows.push_back(fields);
    }
    const std::string dog = "big\tdog \"x\" \\y";
    const std::vector<std::vector<std::string>> expected = {
        {"1", "Hundoj", "hundoj", "[" + dog + "]-o-j", "ending:o:noun before j", "ending:j:plural"},
        {"1", "kaj", "kaj", "[and]"},
        {"1", "Xyzzy", "xyzzy", "Xyzzy"},
        {"3", "vaporsxipo", "vaporsxipo", "[steam~ship]-o"},
        {"3", kLong, kLong.substr(0, 255), kLong},
    };
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_GE(rows[i].size(), 4u);
        for (std::size_t f = 0; f < 4; ++f) EXPECT_EQ(rows[i][f], expected[i][f]);
    }
    // The morphemes: kind:text:gloss, the gloss being everything after the second colon.
    EXPECT_EQ(rows[0], (std::vector<std::string>{"1", "Hundoj", "hundoj", "[" + dog + "]-o-j", "root:hund:" + dog,
                                                 "ending:o:noun before j", "ending:j:plural"}));
    EXPECT_EQ(rows[1].size(), 5u);
    EXPECT_EQ(rows[2].size(), 4u);  // an unknown word has no morphemes
    EXPECT_EQ(rows[3], (std::vector<std::string>{"3", "vaporsxipo", "vaporsxipo", "[steam~ship]-o", "root:vapor:steam",
                                                 "root:sxip:ship", "ending:o:noun\tending \\ end"}));
    EXPECT_EQ(rows[4].size(), 4u);
}

TEST_F(ViewsTest, JsonLinesReadBackFieldByField) {
    for (const std::string mode : {"reguloj", "gramatiko"}) {
        SCOPED_TRACE(mode);
        const std::vector<std::string> lines = SplitOn(Run({"--format=json"}, mode), '\n');
        ASSERT_EQ(lines.size(), 6u);
        std::vector<Json> records;
        for (std::size_t i = 0; i < 5; ++i) records.push_back(JsonReader(lines[i]).ReadWhole());
        const Json& hundoj = records[0];
        EXPECT_EQ(hundoj["line"].Number, 1);
        EXPECT_EQ(hundoj["word"].Text, "Hundoj");
        EXPECT_EQ(hundoj["form"].Text, "hundoj");
        EXPECT_EQ(hundoj["listing"].Text, "[big\tdog \"x\" \\y]-o-j");
        ASSERT_EQ(hundoj["morphemes"].Items.size(), 3u);
        // Each morpheme [kind, text, gloss]; the share of the stem only in a compound.
        EXPECT_EQ(Texts(hundoj["morphemes"].Items[0]),
                  (std::vector<std::string>{"root", "hund", "big\tdog \"x\" \\y"}));
        EXPECT_EQ(Texts(hundoj["morphemes"].Items[2]), (std::vector<std::string>{"ending", "j", "plural"}));

        const Json& unknown = records[2];
        EXPECT_EQ(unknown["word"].Text, "Xyzzy");
        EXPECT_EQ(unknown["listing"].Text, "Xyzzy");
        EXPECT_EQ(unknown["morphemes"].Kind, Json::Type::Array);
        EXPECT_TRUE(unknown["morphemes"].Items.empty());  // an unknown word has none

        const Json& steamship = records[3];
        EXPECT_EQ(steamship["line"].Number, 3);
        ASSERT_EQ(steamship["morphemes"].Items.size(), 3u);
        EXPECT_EQ(Texts(steamship["morphemes"].Items[0]),
                  (std::vector<std::string>{"root", "vapor", "steam", "first"}));
        EXPECT_EQ(Texts(steamship["morphemes"].Items[1]), (std::vector<std::string>{"root", "sxip", "ship", "second"}));
        EXPECT_EQ(Texts(steamship["morphemes"].Items[2]),
                  (std::vector<std::string>{"ending", "o", "noun\tending \\ end", "outside"}));

        const Json& longWord = records[4];
        EXPECT_EQ(longWord["word"].Text, kLong);
        EXPECT_EQ(longWord["form"].Text, kLong.substr(0, 255));
        EXPECT_EQ(longWord["listing"].Text, kLong);
        EXPECT_TRUE(longWord["morphemes"].Items.empty());

        // A word of one reading has no other readings to show.
        EXPECT_EQ(hundoj["others"].Kind, Json::Type::Null);
    }
}

// fier-a is the best reading; fi-er-a (with the suffix er) and the compound
// fi~er-a are the others, the one without a compound first.
TEST_F(ViewsTest, JsonShowsTheOtherReadingsBestFirst) {
    dir.Write("cxefa.dic", CrLf({"er particle", "fi fie", "fier proud", "hund dog"}));
    dir.Write("sufikso.dic", CrLf({"2o\t#9 noun before j", "3a.\t#9 adjective", "4er\t#3 part"}));
    dir.Write("text.txt", CrLf({"fiera"}));
    const Json record = JsonReader(SplitOn(Run({"--format=json"}, "gramatiko"), '\n')[0]).ReadWhole();
    EXPECT_EQ(record["listing"].Text, "[proud]-a");
    const std::vector<Json>& others = record["others"].Items;
    ASSERT_EQ(others.size(), 2u);
    EXPECT_EQ(others[0]["listing"].Text, "[fie]-er-a");
    EXPECT_EQ(others[1]["listing"].Text, "[fie~particle]-a");
    ASSERT_EQ(others[1]["morphemes"].Items.size(), 3u);
    EXPECT_EQ(Texts(others[1]["morphemes"].Items[1]), (std::vector<std::string>{"root", "er", "particle", "second"}));
    // The rules' search shows no other readings.
    EXPECT_EQ(JsonReader(SplitOn(Run({"--format=json"}), '\n')[0]).ReadWhole()["others"].Kind, Json::Type::Null);
}

TEST_F(ViewsTest, VocabularyAndUnknownWords) {
    dir.Write("text.txt", CrLf({"Hundo kaj hundoj, vaporsxipo kaj sxipo.", "Xyzzy kaj xyzzy " + kLong}));
    EXPECT_EQ(Run({"--vocabulary"}), LfLines({"root\tgloss\tcount\tfirst", "kaj\tand\t3\tkaj",
                                         "hund\tbig\\tdog \"x\" \\\\y\t2\tHundo", "sxip\tship\t2\tvaporsxipo",
                                         "vapor\tsteam\t1\tvaporsxipo"}));
    EXPECT_EQ(Run({"--unknown"}), LfLines({"Xyzzy", "xyzzy", kLong}));
    // /u still writes nekonata.dic beside the view.
    Run({"--unknown", "/u"});
    EXPECT_EQ(dir.Read("nekonata.dic"), CrLf({"mal" + std::string(13, 'x'), "xyzzy"}));
}

// The trace is the analysis's, whatever the view: the other readings of the
// JSON view are never traced, and the views show the same with /d.
TEST_F(ViewsTest, TraceAndViewsDoNotTouch) {
    dir.Write("text.txt", CrLf({"Hundoj kaj vaporsxipoj, hundo kaj Xyzzy."}));
    for (const std::string mode : {"reguloj", "gramatiko"}) {
        SCOPED_TRACE(mode);
        Run({"/d"}, mode);
        const std::string trace = dir.Read("debug.log");
        ASSERT_FALSE(trace.empty());
        for (const std::string view : {"--format=json", "--format=html", "--format=tsv", "--vocabulary"}) {
            const std::string traced = Run({"/d", view}, mode);
            EXPECT_EQ(dir.Read("debug.log"), trace) << view;
            EXPECT_EQ(Run({view}, mode), traced) << view;
        }
    }
}

TEST_F(ViewsTest, TheViewIsChosenOnce) {
    dir.Write("mode.ini", "analizo=reguloj\r\n");
    for (const std::vector<std::string>& options :
         std::vector<std::vector<std::string>>{{"--format=xml"}, {"--format=tsv", "--format=json"},
                                               {"--vocabulary", "--unknown"}, {"--format=html", "--format=listing"}}) {
        std::vector<std::string> args = {"/p", "/imode.ini"};
        args.insert(args.end(), options.begin(), options.end());
        args.push_back("text.txt");
        const RunResult r = RunMorvelin(dir.Path(), args);
        EXPECT_NE(r.ExitCode, 0) << options[0];
        EXPECT_EQ(r.Out, "") << options[0];
    }
    // The same view twice, and the listing named, are no conflict.
    EXPECT_EQ(Run({"--format=tsv", "--format=tsv"}), Run({"--format=tsv"}));
    EXPECT_EQ(Run({"--format=listing"}), Run({}));
}

TEST_F(ViewsTest, HtmlPageInTheGlossesLanguage) {
    const std::string page = Run({"--format=html"});
    EXPECT_EQ(page.rfind("<!DOCTYPE html>\n<html lang=\"en\">", 0), 0u);
    EXPECT_NE(page.find("<span class=\"w unknown\"><span class=s>Xyzzy</span>"), std::string::npos);
    // Each gloss once, in the style sheet that shows it on hover and focus.
    EXPECT_NE(page.find(":focus::after{content:\"hund: big\\09 dog \\\"x\\\" \\\\y\"}"), std::string::npos);
    EXPECT_EQ(page.find("<script"), std::string::npos);
    EXPECT_EQ(page.find("http"), std::string::npos);  // nothing to fetch
    EXPECT_EQ(page.substr(page.size() - 8), "</html>\n");
    dir.Write("cxefa.dic", CrLf({"hund собака", "kaj.\tи", "sxip корабль", "vapor пар"}));
    EXPECT_NE(Run({"--format=html"}).find("<html lang=\"ru\">"), std::string::npos);
}

// Each root of the stem joined by "~" on the page as in the listing: the
// three of a compound whose first member is a number.
TEST_F(ViewsTest, HtmlJoinsEveryRootOfTheStem) {
    dir.Write("cxefa.dic", CrLf({"dek:\tten", "du:\ttwo", "jar\tyear"}));
    dir.Write("sufikso.dic", CrLf({"3a.\t#9 adjective"}));
    dir.Write("text.txt", CrLf({"dudekjara"}));
    const std::string page = Run({"--format=html"}, "gramatiko");
    EXPECT_NE(page.find("<span class=a>[<span class=\"m r g0\" tabindex=0>two</span>~<span class=\"m r g1\" "
                        "tabindex=0>ten</span>~<span class=\"m r g2\" tabindex=0>year</span>]-"),
              std::string::npos)
        << page;
}

}  // namespace
