// SPDX-License-Identifier: GPL-3.0-or-later
// Text files: line ends, the Ctrl-Z end mark, the 255-byte cut, lines read in
// parts, buffering across the buffer's edge, the line end of written lines,
// the error numbers and the I/O error stops.
#include "platform/text_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/io_error.h"
#include "support/test_support.h"

using namespace morvelin::util;
using namespace morvelin::platform;

namespace {

std::vector<std::string> ReadAllLines(const std::string& path) {
    TextFile file;
    EXPECT_EQ(file.OpenForReading(path), 0);
    std::vector<std::string> lines;
    Text line;
    while (!file.AtEnd()) {
        file.ReadLine(line);
        lines.push_back(line.Str());
    }
    file.Close();
    return lines;
}

int StopNumber(auto&& action) {
    try {
        action();
    } catch (const IoStop& stop) {
        return stop.Number;
    }
    return 0;
}

}  // namespace

TEST(TextFileTest, SplitsLinesAtCrLfCrAndLf) {
    struct Case {
        std::string bytes;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb", {"a", "b"}},                   // CR alone ends a line; a last line needs no end
        {"a\nb\r\n", {"a", "b"}},                // a lone LF ends a line too
        {"a\n\rb\n\n", {"a", "", "b", ""}},     // LF CR is two line ends
        {"\r\r\n", {"", ""}},
        {"a\r\n\x1a" "after the end mark", {"a"}},
        {"ab\x1a" "cd\r\n", {"ab"}},
        {"", {}},
        {std::string("x\0y", 3) + "\r\n", {std::string("x\0y", 3)}},
    };
    ScratchDir dir;
    for (const Case& c : cases) {
        dir.Write("in.txt", c.bytes);
        EXPECT_EQ(ReadAllLines(dir.File("in.txt")), c.lines) << c.bytes;
    }
}

// Lines are scanned eight bytes at a time: each line end at each place of
// such a word, after other control bytes (those next to the line ends'
// values among them) that end no line.
TEST(TextFileTest, FindsTheLineEndAtEachPlaceOfAWord) {
    const std::string body = std::string("ab\t\x01\x0b\x0c\x0e\x19\x1b\x1f\x7f\x80\xff") + std::string(1, '\0') + "cdefghij";
    ScratchDir dir;
    for (const std::string end : {"\n", "\r", "\r\n", "\x1a"}) {
        for (std::size_t length = 0; length <= body.size(); ++length) {
            const std::string line = body.substr(0, length);
            dir.Write("in.txt", line + end + "next\n");
            // The end mark first in the file leaves no line at all.
            std::vector<std::string> expected{line, "next"};
            if (end == "\x1a") expected.resize(length == 0 ? 0 : 1);
            EXPECT_EQ(ReadAllLines(dir.File("in.txt")), expected) << length << " " << int{end[0]};
        }
    }
}

TEST(TextFileTest, KeepsTheFirst255BytesOfALongLine) {
    ScratchDir dir;
    std::string longLine(100000, 'q');
    dir.Write("in.txt", longLine + "\r\nnext\r\n");
    auto lines = ReadAllLines(dir.File("in.txt"));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], std::string(255, 'q'));
    EXPECT_EQ(lines[1], "next");
}

TEST(TextFileTest, KeepsWholeCharactersWhenAUtf8LineIsCut) {
    ScratchDir dir;
    // 254 letters a, then ĉ: its two bytes would be the 255th and 256th.
    dir.Write("in.txt", std::string(254, 'a') + "ĉĉĉ\nnext\n");
    auto lines = ReadAllLines(dir.File("in.txt"));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], std::string(254, 'a'));
    EXPECT_EQ(lines[1], "next");
}

TEST(TextFileTest, ReadsLongLinesInPartsUpToTheLimit) {
    ScratchDir dir;
    dir.Write("in.txt", "abcdefg\r\nhij\rk");
    TextFile file;
    ASSERT_EQ(file.OpenForReading(dir.File("in.txt")), 0);
    std::string part = "x";
    EXPECT_FALSE(file.ReadLinePart(part, 4));  // fills up to 4 bytes
    EXPECT_EQ(part, "xabc");
    EXPECT_EQ(file.BytesRead(), 3);
    part.clear();
    EXPECT_TRUE(file.ReadLinePart(part, 4));  // the line end right after the limit
    EXPECT_EQ(part, "defg");
    EXPECT_EQ(file.LastLineEnd(), "\r\n");
    EXPECT_EQ(file.BytesRead(), 9);
    part.clear();
    EXPECT_TRUE(file.ReadLinePart(part, 5));  // a line shorter than the limit
    EXPECT_EQ(part, "hij");
    EXPECT_EQ(file.LastLineEnd(), "\r");
    part.clear();
    EXPECT_TRUE(file.ReadLinePart(part, 1));  // the end of the file at the limit
    EXPECT_EQ(part, "k");
    EXPECT_EQ(file.LastLineEnd(), "");
    EXPECT_EQ(file.BytesRead(), 14);
    EXPECT_TRUE(file.AtEnd());
}

TEST(TextFileTest, LineEndSplitAcrossTheReadBuffer) {
    ScratchDir dir;
    // The CR is the last byte of the first 64 KiB read, its LF the first of the next.
    std::string bytes(65535, 'a');
    bytes += "\r\nb\r\n";
    dir.Write("in.txt", bytes);
    auto lines = ReadAllLines(dir.File("in.txt"));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], "b");
}

TEST(TextFileTest, ShortLinesAtTheReadBufferEdge) {
    // A short line that crosses the edge of the first 64 KiB read, ends right
    // at it, or has its CR there and its LF beyond: the same lines, line ends
    // and byte counts wherever the edge falls.
    ScratchDir dir;
    for (std::size_t lead = 65524; lead <= 65536; ++lead) {
        dir.Write("in.txt", std::string(lead, 'a') + "\nxyz\r\nend");
        TextFile file;
        ASSERT_EQ(file.OpenForReading(dir.File("in.txt")), 0);
        Text line;
        file.ReadLine(line);
        EXPECT_EQ(line.Size(), 255u);
        file.ReadLine(line);
        EXPECT_EQ(line, "xyz") << lead;
        EXPECT_EQ(file.LastLineEnd(), "\r\n") << lead;
        EXPECT_EQ(file.BytesRead(), static_cast<std::int64_t>(lead + 6)) << lead;
        file.ReadLine(line);
        EXPECT_EQ(line, "end") << lead;
        EXPECT_EQ(file.LastLineEnd(), "") << lead;
        EXPECT_TRUE(file.AtEnd());
        file.Close();
    }
}

TEST(TextFileTest, SkipsControlBytesBeforeTheEndTest) {
    ScratchDir dir;
    dir.Write("in.txt", " \t\r\n  word\r\n \x01\x1a tail");
    TextFile file;
    ASSERT_EQ(file.OpenForReading(dir.File("in.txt")), 0);
    EXPECT_FALSE(file.SkipBlanksAndTestEnd());
    Text line;
    file.ReadLine(line);
    EXPECT_EQ(line, "word");
    EXPECT_TRUE(file.SkipBlanksAndTestEnd());
}

TEST(TextFileTest, WritesLinesWithCrLf) {
    ScratchDir dir;
    TextFile file;
    ASSERT_EQ(file.CreateForWriting(dir.File("out.txt")), 0);
    file.WriteLine("one");
    file.Write("tw");
    file.WriteLine("o");
    file.WriteLine("");
    file.Close();
    EXPECT_EQ(dir.Read("out.txt"), "one\r\ntwo\r\n\r\n");
}

TEST(TextFileTest, WritesLinesWithLfWhenAsked) {
    ScratchDir dir;
    TextFile file;
    ASSERT_EQ(file.CreateForWriting(dir.File("out.txt")), 0);
    file.WriteLine("dos");
    file.SetLineEnd(LineEnd::Lf);
    file.WriteLine("linux");
    file.WriteLine("");
    file.Close();
    EXPECT_EQ(dir.Read("out.txt"), "dos\r\nlinux\n\n");
}

// A file written over holds only what was written, whether it held more
// bytes, none, or did not exist.
TEST(TextFileTest, WritingOverAFileEmptiesItFirst) {
    ScratchDir dir;
    dir.Write("long.txt", "a longer line than the new one\r\n");
    dir.Write("empty.txt", "");
    for (const char* name : {"long.txt", "empty.txt", "new.txt"}) {
        TextFile file;
        ASSERT_EQ(file.CreateForWriting(dir.File(name)), 0) << name;
        file.WriteLine("new");
        file.Close();
        EXPECT_EQ(dir.Read(name), "new\r\n") << name;
    }
}

// One TextFile read from, then written to, then read again: each mode has a
// buffer of its own size, and the lines cross each one's bounds whole.
TEST(TextFileTest, ReadingThenWritingThenReadingAgain) {
    ScratchDir dir;
    dir.Write("in.txt", "first\r\n");
    const std::string longLine(300000, 'w');
    TextFile file;
    ASSERT_EQ(file.OpenForReading(dir.File("in.txt")), 0);
    Text line;
    file.ReadLine(line);
    EXPECT_EQ(line, "first");
    ASSERT_EQ(file.CreateForWriting(dir.File("out.txt")), 0);
    for (int i = 0; i < 3; ++i) file.WriteLine(longLine);
    file.Close();
    EXPECT_EQ(dir.Read("out.txt"), longLine + "\r\n" + longLine + "\r\n" + longLine + "\r\n");
    ASSERT_EQ(file.OpenForReading(dir.File("out.txt")), 0);
    std::string part;
    EXPECT_FALSE(file.ReadLinePart(part, 100000));
    EXPECT_EQ(part, std::string(100000, 'w'));
    file.Close();
}

TEST(TextFileTest, OpenErrorNumbers) {
    ScratchDir dir;
    dir.Write("plain", "x");
    TextFile file;
    EXPECT_EQ(file.OpenForReading(dir.File("missing")), FileNotFound);
    EXPECT_EQ(file.OpenForReading(dir.File("plain/below")), PathNotFound);
    EXPECT_EQ(file.OpenForReading(dir.Path()), AccessDenied);  // a directory is no text file
    EXPECT_EQ(file.OpenForReading(std::string("pla\0in", 6)), FileNotFound);
    EXPECT_EQ(file.CreateForWriting(dir.Path()), AccessDenied);
    EXPECT_EQ(file.CreateForWriting(dir.File("missing/out")), FileNotFound);
    EXPECT_FALSE(file.IsOpen());
}

TEST(TextFileTest, FailingOperationsStopWithTheirNumbers) {
    EXPECT_EQ(StopNumber([] { TextFile f; f.Close(); }), FileNotOpen);
    EXPECT_EQ(StopNumber([] { TextFile f; Text line; f.ReadLine(line); }), NotOpenForInput);
    EXPECT_EQ(StopNumber([] { TextFile f; f.WriteLine("x"); }), NotOpenForOutput);
    EXPECT_EQ(StopNumber([] {
                  TextFile f;
                  ASSERT_EQ(f.CreateForWriting("/dev/full"), 0);
                  f.WriteLine("lost");
                  f.Close();
              }),
              WriteError);
}

TEST(TextFileTest, FullDiskStopsOnceTheBufferSpills) {
    // Buffered output reaches the disk only when the buffer fills or at the close.
    EXPECT_EQ(StopNumber([] {
                  TextFile f;
                  ASSERT_EQ(f.CreateForWriting("/dev/full"), 0);
                  for (int i = 0; i < 100000; ++i) f.WriteLine("line");
              }),
              WriteError);
}

TEST(TextFileTest, StopMessageFormat) {
    EXPECT_EQ(IoStopMessage(IoStop{5, "x"}), "Runtime error 005 at x.\r\n");
    EXPECT_EQ(IoStopMessage(IoStop{101, "writing \"out\""}), "Runtime error 101 at writing \"out\".\r\n");
}

// The guard knows a file by its identity: another spelling or a link to it
// is refused and the file keeps its bytes; a named own output that does not
// exist yet is refused too, and the empty file made for it is removed.
TEST(TextFileTest, GuardedCreationLeavesAProtectedFileAlone) {
    ScratchDir dir;
    dir.Write("text.txt", "x\r\n");
    ASSERT_EQ(::symlink(dir.File("text.txt").c_str(), dir.File("alias.txt").c_str()), 0);
    ProtectedFiles guard;
    {
        TextFile input;
        ASSERT_EQ(input.OpenForReading(dir.File("text.txt")), 0);
        FileIdentity identity;
        ASSERT_TRUE(input.Identity(identity));
        guard.AddFileRead(identity);
    }
    guard.AddOwnOutput(dir.File("own.log"));
    for (const std::string& name : {dir.File("alias.txt"), dir.Path() + "/./text.txt", dir.File("own.log")}) {
        TextFile out;
        EXPECT_EQ(out.CreateForWriting(name, &guard), AccessDenied) << name;
        EXPECT_FALSE(out.IsOpen());
    }
    EXPECT_EQ(dir.Read("text.txt"), "x\r\n");
    EXPECT_FALSE(dir.Exists("own.log"));
    TextFile other;
    EXPECT_EQ(other.CreateForWriting(dir.File("other.txt"), &guard), 0);
}

// A replacement leaves the old file as it is until its close renames it
// over; one that is never closed (a stop unwinds) is renamed in place when
// kept, removed otherwise. No temporary is left either way.
TEST(TextFileTest, ReplacementReplacesOnlyWhenComplete) {
    struct Case {
        bool Closed, KeepOnStop;
        const char* After;
    };
    for (const Case c : {Case{true, false, "new\r\n"}, Case{false, false, "old\r\n"}, Case{false, true, "new\r\n"}}) {
        SCOPED_TRACE(testing::Message() << c.Closed << c.KeepOnStop);
        ScratchDir dir;
        dir.Write("list.dic", "old\r\n");
        {
            TextFile file;
            ASSERT_EQ(file.CreateReplacing(dir.File("list.dic"), c.KeepOnStop), 0);
            file.WriteLine("new");
            EXPECT_EQ(dir.Read("list.dic"), "old\r\n");
            if (c.Closed) file.Close();
        }
        EXPECT_EQ(dir.Read("list.dic"), c.After);
        std::size_t entries = 0;
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
            EXPECT_EQ(entry.path().filename(), "list.dic");
            ++entries;
        }
        EXPECT_EQ(entries, 1u);
    }
}

TEST(TextFileTest, StandardStreamNames) {
    EXPECT_TRUE(IsStandardStreamName(""));
    EXPECT_TRUE(IsStandardStreamName("con"));
    EXPECT_TRUE(IsStandardStreamName("-"));
    EXPECT_FALSE(IsStandardStreamName("--"));
    EXPECT_FALSE(IsStandardStreamName("CON"));
    EXPECT_FALSE(IsStandardStreamName("con.txt"));
}

// Opening or creating a file that holds buffered output writes that output
// first, whichever way the file is reopened.
TEST(TextFileTest, ReopeningKeepsBufferedOutput) {
    ScratchDir dir;
    dir.Write("in.txt", "x\r\n");
    TextFile file;
    ASSERT_EQ(file.CreateForWriting(dir.File("a.txt")), 0);
    file.WriteLine("first");
    ASSERT_EQ(file.OpenForReading(dir.File("in.txt")), 0);
    EXPECT_EQ(dir.Read("a.txt"), "first\r\n");
    file.Close();

    ASSERT_EQ(file.CreateForWriting(dir.File("b.txt")), 0);
    file.WriteLine("second");
    ASSERT_EQ(file.CreateForWriting(dir.File("c.txt")), 0);
    EXPECT_EQ(dir.Read("b.txt"), "second\r\n");
    file.Close();
}
