// SPDX-License-Identifier: GPL-3.0-or-later
// File utilities: the creation-failure line, the open-or-stop, existence and
// size, the folder search.
#include "platform/file_utils.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "support/test_support.h"
#include "util/cp866.h"

using namespace morvelin::util;
using namespace morvelin::platform;

// A failed open for reading only returns a nonzero code, as a missing file may be normal to the
// caller. A failed creation, here in a folder that does not exist, also writes the line.
TEST(FileUtilitiesTest, OnlyCreationFailuresShow) {
    ScratchDir dir;
    CapturedConsole console;
    FileUtilities files(console);
    TextFile file;
    EXPECT_NE(files.OpenTextForReading(file, dir.File("none")), 0);
    EXPECT_NE(files.CreateTextForWriting(file, dir.File("nodir/out.txt")), 0);
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(console.Bytes(), CrLf({"File \"" + dir.File("nodir/out.txt") + "\" can't be created !"}));
}

// The message travels in the exception and is rendered when a language is asked for, so the
// console stays empty. The name is relative: the working directory must hold no absent.dic.
TEST(FileUtilitiesTest, OpenTextOrFailStopsWithTheRussianMessage) {
    CapturedConsole console;
    FileUtilities files(console);
    TextFile file;
    try {
        files.OpenTextOrFail(file, "absent.dic");
        FAIL() << "no stop";
    } catch (const FatalStop& stop) {
        static constexpr auto kExpected = Cp866("Не открыть файл \"absent.dic\"");
        EXPECT_EQ(stop.Text(morvelin::platform::Language::Russian).View(), kExpected.View());
    }
    EXPECT_EQ(console.Bytes(), "");
}

// A size of 0 does not tell an empty file from a missing one or a directory; FileExists has to be
// asked for that. The file is made read-only to show that neither answer needs write permission.
TEST(FileUtilitiesTest, ExistenceAndSize) {
    ScratchDir dir;
    dir.Write("five", "12345");
    ::chmod(dir.File("five").c_str(), 0444);
    EXPECT_TRUE(FileExists(dir.File("five")));
    EXPECT_EQ(FileSizeOf(dir.File("five")), 5);
    EXPECT_FALSE(FileExists(dir.File("none")));
    EXPECT_EQ(FileSizeOf(dir.File("none")), 0);
    EXPECT_FALSE(FileExists(dir.Path()));  // a directory is never an openable file
    EXPECT_EQ(FileSizeOf(dir.Path()), 0);
    EXPECT_TRUE(FileExists(""));           // the standard input
}

// Folders are tried in the order given. For x.dic, c holds only a directory of that name and a
// holds nothing, so b answers; sub/y.dic is in both a and b, and a wins because it comes earlier.
TEST(FileUtilitiesTest, FindFileTakesTheFirstFolderThatHoldsTheName) {
    ScratchDir dir;
    std::filesystem::create_directories(dir.File("a/sub"));
    std::filesystem::create_directories(dir.File("b/sub"));
    std::filesystem::create_directories(dir.File("c/x.dic"));  // a directory is not the file
    dir.Write("a/sub/y.dic", "");
    dir.Write("b/x.dic", "");
    dir.Write("b/sub/y.dic", "");
    const std::vector<std::string> folders = {dir.File("c"), dir.File("a"), dir.File("b")};
    struct Case {
        std::string name, found;
    };
    const std::vector<Case> cases = {
        {"x.dic", dir.File("b/x.dic")},
        {"sub/y.dic", dir.File("a/sub/y.dic")},
        {"z.dic", "z.dic"},                       // found nowhere: the name as given
        {dir.File("z.dic"), dir.File("z.dic")},   // absolute: not searched
        {"", ""},
        {"con", "con"},
        {"-", "-"},
    };
    for (const Case& c : cases) EXPECT_EQ(FindFile(c.name, folders), c.found) << c.name;
    // With no folders there is nothing to search, so the name comes back unchanged although b
    // holds such a file.
    EXPECT_EQ(FindFile("x.dic", {}), "x.dic");
}
