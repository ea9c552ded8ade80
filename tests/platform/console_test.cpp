// SPDX-License-Identifier: GPL-3.0-or-later
// The console: bytes as written, column tracking for the progress indicator,
// the UTF-8 console of a UTF-8 locale, verbatim bytes, colour only where
// asked for.
#include "platform/console.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "support/test_support.h"
#include "util/cp866.h"

using namespace morvelin::util;
using namespace morvelin::platform;

// Columns count from 1, so four characters leave the column at 5. The row length is the furthest
// extent reached: two backspaces and a carriage return take the column to 3 and then 1, yet the
// length stays 4 until the line is ended.
TEST(ConsoleTest, TracksColumnAndRowLength) {
    CapturedConsole captured;
    Console& console = captured;
    console.Write("abcd");
    EXPECT_EQ(console.Column(), 5);
    console.Write("\b\b");
    EXPECT_EQ(console.Column(), 3);
    EXPECT_EQ(console.RowLength(), 4);
    console.Write("\r");
    EXPECT_EQ(console.Column(), 1);
    EXPECT_EQ(console.RowLength(), 4);
    console.WriteLine();
    EXPECT_EQ(console.RowLength(), 0);
    EXPECT_EQ(captured.Bytes(), "abcd\b\b\r\r\n");
}

// The second argument is a minimum width: 7 gets two leading blanks, while 1234 is wider than 3
// and is written whole. Without a width there is no padding.
TEST(ConsoleTest, NumbersAreRightAligned) {
    CapturedConsole captured;
    captured.Get().WriteNumber(7, 3);
    captured.Get().WriteNumber(1234, 3);
    captured.Get().WriteNumber(-1);
    EXPECT_EQ(captured.Bytes(), "  71234-1");
}

// The colour is still remembered, so TextColour answers correctly although no escape sequence
// reaches the output.
TEST(ConsoleTest, ColourChangesWriteNothingToAPipe) {
    CapturedConsole captured;
    captured.Get().SetTextColour(Console::WarningColour);
    captured.Get().Write("x");
    captured.Get().SetTextColour(Console::DefaultColour);
    EXPECT_EQ(captured.Get().TextColour(), Console::DefaultColour);
    EXPECT_EQ(captured.Bytes(), "x");
}

TEST(ConsoleTest, Utf8ConsolesTranscodeProgramTextsAndEndLinesInLf) {
    ScratchDir dir;
    {
        int fd = ::open(dir.File("screen").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        Console console(fd, true, true);
        static constexpr auto kText = Cp866("Ошибка");
        console.SetTextColour(Console::WarningColour);
        console.WriteLine(kText);
        console.SetTextColour(Console::DefaultColour);
        // The CR LF pair shrinks to LF, but the lone CR after b stays as it is.
        console.Write("a\r\nb\r");
        console.WriteVerbatim("\x8e ĉ\r\n");  // a name's bytes as they are
        // The console outlives the close below, so anything it still holds has to reach the
        // descriptor first.
        console.Flush();
        EXPECT_FALSE(console.IsTerminal());
        ::close(fd);
    }
    // 0x8E is the CP866 code of О. Written verbatim it stays that single byte, and the CR LF after
    // it keeps its CR.
    EXPECT_EQ(dir.Read("screen"), "\x1b[1;31mОшибка\n\x1b[0ma\nb\r\x8e ĉ\r\n");
}

TEST(ConsoleTest, Cp866ConsolesWriteVerbatimBytesUnchangedToo) {
    CapturedConsole captured;
    captured.Get().Write("\x8e");
    captured.Get().WriteVerbatim("ĉ");
    captured.Get().WriteLine();
    EXPECT_EQ(captured.Bytes(), "\x8eĉ\r\n");
}

// The character set after the dot of the first name is decided first: a CP866 spelling gives the
// Dos face, whatever the messages locale says. Otherwise the language comes from the second name
// alone, Russian for ru and English for the rest, de_DE included.
TEST(ConsoleTest, TheFaceFollowsTheLocaleNames) {
    constexpr ConsoleFace Dos{false, Language::Russian};
    constexpr ConsoleFace Russian{true, Language::Russian};
    constexpr ConsoleFace English{true, Language::English};
    struct Case {
        const char* ctype;     // LC_ALL, else LC_CTYPE, else LANG
        const char* messages;  // LC_ALL, else LC_MESSAGES, else LANG
        ConsoleFace face;
    };
    // The set is compared as a whole, without regard to a modifier: 866@x matches, CP8660 does
    // not.
    const Case cases[] = {
        {"ru_RU.CP866", "ru_RU.CP866", Dos},        {"ru_RU.cp866", "en_US.UTF-8", Dos},  // DOS is Russian
        {"ru_RU.IBM866", "", Dos},                  {"ru_RU.866@x", "", Dos},
        {"ru_RU.UTF-8", "ru_RU.UTF-8", Russian},    {"ru_RU.KOI8-R", "ru_RU.KOI8-R", Russian},
        {"C", "C", English},                        {"POSIX", "POSIX", English},
        {"", "", English},                          {"C.UTF-8", "C.UTF-8", English},
        {"en_US.UTF-8", "en_US.UTF-8", English},    {"en_US.UTF-8", "ru_RU.UTF-8", Russian},
        {"ru_RU.UTF-8", "de_DE.UTF-8", English},    {"CP866", "C", English},  // no "." before the set
        {"ru_RU.CP8660", "ru", Russian},
    };
    for (const Case& c : cases) EXPECT_EQ(FaceOfLocales(c.ctype, c.messages), c.face) << c.ctype << " " << c.messages;
}
