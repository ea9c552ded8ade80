// File utilities: the English console lines, existence and size, lower case.
#include "util/file_utils.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "app/errors.h"
#include "support/test_support.h"
#include "util/cp866.h"

TEST(FileUtilitiesTest, LinesWhenNotQuiet) {
    ScratchDir dir;
    dir.Write("in.txt", "x");
    CapturedConsole console;
    FileUtilities files(console);
    TextFile file;
    EXPECT_EQ(files.OpenTextForReading(file, dir.File("in.txt")), 0);
    // A failed open prints its own line in place of the "Reading" line, so three calls give three
    // lines.
    EXPECT_NE(files.OpenTextForReading(file, dir.File("none")), 0);
    TextFile out;
    EXPECT_EQ(files.CreateTextForWriting(out, dir.File("out.txt")), 0);
    EXPECT_EQ(console.Bytes(), CrLf({"Reading \"" + dir.File("in.txt") + "\" ...",
                                     "File \"" + dir.File("none") + "\" can't be open !",
                                     "Writing to " + dir.File("out.txt") + " ..."}));
}

TEST(FileUtilitiesTest, QuietShowsOnlyCreationFailures) {
    ScratchDir dir;
    CapturedConsole console;
    FileUtilities files(console);
    files.QuietFileMessages = true;
    TextFile file;
    EXPECT_NE(files.OpenTextForReading(file, dir.File("none")), 0);
    // The parent directory does not exist, so creation fails whatever the user's permissions are.
    // The failed read above must leave no line, which the exact console comparison below confirms.
    EXPECT_NE(files.CreateTextForWriting(file, dir.File("nodir/out.txt")), 0);
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(console.Bytes(), CrLf({"File \"" + dir.File("nodir/out.txt") + "\" can't be created !"}));
}

TEST(FileUtilitiesTest, OpenTextOrFailStopsWithTheRussianMessage) {
    CapturedConsole console;
    FileUtilities files(console);
    files.QuietFileMessages = true;
    TextFile file;
    try {
        files.OpenTextOrFail(file, "absent.dic");
        // Reached only if nothing was thrown; FAIL returns from the test at once, so the console
        // check at the end is then skipped.
        FAIL() << "no stop";
    } catch (const FatalStop& stop) {
        // The message carries CP866 bytes, so the expected text is encoded the same way before
        // comparing.
        static constexpr auto kExpected = Cp866("Не открыть файл \"absent.dic\"");
        EXPECT_EQ(stop.Message.View(), kExpected.View());
    }
    // In quiet mode the failure travels in the exception alone.
    EXPECT_EQ(console.Bytes(), "");
}

TEST(FileUtilitiesTest, ExistenceAndSize) {
    ScratchDir dir;
    dir.Write("five", "12345");
    ::chmod(dir.File("five").c_str(), 0444);
    // The file was just made read-only (0444), so the check must not depend on write permission.
    EXPECT_TRUE(FileExists(dir.File("five")));
    EXPECT_EQ(FileSizeOf(dir.File("five")), 5);
    EXPECT_FALSE(FileExists(dir.File("none")));
    // A missing file also gives 0, so size alone cannot tell it from an empty one; FileExists
    // makes that distinction.
    EXPECT_EQ(FileSizeOf(dir.File("none")), 0);
    EXPECT_FALSE(FileExists(dir.Path()));  // a directory is never an openable file
    EXPECT_EQ(FileSizeOf(dir.Path()), 0);
    EXPECT_TRUE(FileExists(""));           // the standard input
}

TEST(FileUtilitiesTest, LowerCaseTouchesOnlyAsciiCapitals) {
    // These capitals all lie above 7F in CP866 and must come back byte for byte.
    static constexpr auto kCyrillic = Cp866("ЁЖИК");
    EXPECT_EQ(LowerString("CXEFA"), "cxefa");
    // "@" (40) and "[" (5B) sit directly beside A (41) and Z (5A), so a range that is off by one
    // at either end would change them.
    EXPECT_EQ(LowerString("U~'^Z@["), "u~'^z@[");
    EXPECT_EQ(LowerString(kCyrillic.View()), kCyrillic.View());
}
