// SPDX-License-Identifier: GPL-3.0-or-later
// The progress indicator: the exact console bytes of the label, the updates
// (stepped back over with BS, identical ones skipped) and the erasing end.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <string>

#include "annotate/progress.h"

using namespace morvelin::platform;
using namespace morvelin::annotate;

namespace {

// A console on an anonymous file; Written() reads what reached the file
// without flushing the console, so it shows what the user would see.
class ProgressTest : public ::testing::Test {
protected:
    ProgressTest() : fd_(::memfd_create("console", 0)), console_(fd_, false, false) {}
    ~ProgressTest() override { ::close(fd_); }

    std::string Written() const {
        std::string bytes(4096, '\0');
        ssize_t n = ::pread(fd_, bytes.data(), bytes.size(), 0);
        bytes.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
        return bytes;
    }

    int fd_;
    Console console_;
};

const std::string kLabel = "\x91\xA4\xA5\xAB\xA0\xAD\xAE: ";  // "Сделано: " in CP866
const std::string kBack = "\b\b\b\b";

TEST_F(ProgressTest, UpdatesInPlaceAndErasesTheRow) {
    Progress progress(console_, true);
    progress.ProgressStart();
    progress.ProgressUpdate(1, 3);
    EXPECT_EQ(Written(), kLabel + " 33%" + kBack);  // each update is flushed
    progress.ProgressUpdate(1, 3);                  // the same text: nothing written
    progress.ProgressUpdate(2, 3);
    progress.ProgressUpdate(2, 3);
    progress.ProgressUpdate(3, 3);
    progress.ProgressEnd();
    EXPECT_EQ(Written(), kLabel + " 33%" + kBack + " 66%" + kBack + "100%" + kBack + "\r" +
                             std::string(13, ' ') + "\r");
    EXPECT_EQ(console_.Column(), 1);
}

TEST_F(ProgressTest, ComputesWithoutOverflowOrDivisionByZero) {
    Progress progress(console_, true);
    progress.ProgressUpdate(0, 0);
    progress.ProgressUpdate(7, 0);                    // no size known: still 0%
    progress.ProgressUpdate(30'000'000, 40'000'000);  // done * 100 passes 32 bits
    progress.ProgressUpdate(5, 3);                    // more than the size: line ends counted
    EXPECT_EQ(Written(), "  0%" + kBack + " 75%" + kBack + "166%" + kBack);
}

TEST_F(ProgressTest, ShowsNothingWhenOff) {
    Progress progress(console_, false);
    progress.ProgressStart();
    progress.ProgressUpdate(1, 2);
    progress.ProgressEnd();
    console_.Flush();
    EXPECT_EQ(Written(), "");
}

}  // namespace
