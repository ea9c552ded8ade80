// The console: bytes as written, column tracking for the progress indicator,
// display transcoding and colour only where asked for.
#include "platform/console.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "support/test_support.h"
#include "util/cp866.h"

using namespace morvelin::util;
using namespace morvelin::platform;

// Columns count from 1, so four bytes leave the column at 5 and two backspaces bring it to 3. The
// row length keeps the furthest extent, 4, while the column moves back, and drops to 0 at the line
// end.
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

TEST(ConsoleTest, NumbersAreRightAligned) {
    CapturedConsole captured;
    captured.Get().WriteNumber(7, 3);
    captured.Get().WriteNumber(1234, 3);
    captured.Get().WriteNumber(-1);
    // Width 3 pads 7 to "  7"; 1234 is wider than its field and is written whole, not cut; -1 has
    // no width and gets no padding.
    EXPECT_EQ(captured.Bytes(), "  71234-1");
}

TEST(ConsoleTest, ColourChangesWriteNothingToAPipe) {
    CapturedConsole captured;
    captured.Get().SetTextColour(Console::WarningColour);
    captured.Get().Write("x");
    captured.Get().SetTextColour(Console::DefaultColour);
    EXPECT_EQ(captured.Get().TextColour(), Console::DefaultColour);
    EXPECT_EQ(captured.Bytes(), "x");
}

TEST(ConsoleTest, TranscodesForAUtf8Terminal) {
    ScratchDir dir;
    {
        int fd = ::open(dir.File("screen").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        Console console(fd, true, true);
        static constexpr auto kText = Cp866("Ошибка");
        console.SetTextColour(Console::WarningColour);
        console.WriteLine(kText);
        console.SetTextColour(Console::DefaultColour);
        // The console outlives the descriptor in this block, so its buffered bytes must go out
        // before the close below.
        console.Flush();
        ::close(fd);
    }
    // The six letters become two UTF-8 bytes each, while the colour escapes and the CR LF pass
    // through unchanged.
    EXPECT_EQ(dir.Read("screen"), "\x1b[1;31m\xd0\x9e\xd1\x88\xd0\xb8\xd0\xb1\xd0\xba\xd0\xb0\r\n\x1b[0m");
}
