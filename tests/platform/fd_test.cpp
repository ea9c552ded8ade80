// SPDX-License-Identifier: GPL-3.0-or-later
// The descriptor holder: an owned descriptor is closed exactly once, by its
// last holder; a borrowed one is never closed; a name with a NUL byte opens
// nothing.
#include "platform/fd.h"

#include <gtest/gtest.h>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include <utility>

#include "support/test_support.h"

using namespace morvelin::platform;

namespace {

bool IsOpenDescriptor(int fd) { return ::fcntl(fd, F_GETFD) != -1; }

TEST(FdTest, OwnedDescriptorClosesWithItsLastHolder) {
    ScratchDir dir;
    dir.Write("f", "x");
    int number = -1;
    {
        Fd first = Fd::Open(dir.File("f"), O_RDONLY | O_CLOEXEC);
        ASSERT_TRUE(first.Valid());
        number = first.Get();
        Fd second = std::move(first);
        EXPECT_FALSE(first.Valid());  // NOLINT: the moved-from holder is empty by contract
        EXPECT_EQ(second.Get(), number);
        Fd third;
        third = std::move(second);
        EXPECT_TRUE(IsOpenDescriptor(number));
    }
    EXPECT_FALSE(IsOpenDescriptor(number));
}

TEST(FdTest, BorrowedDescriptorStaysOpen) {
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    {
        Fd borrowed = Fd::Borrow(pipeEnds[1]);
        Fd moved = std::move(borrowed);
        moved.Close();
        EXPECT_FALSE(moved.Valid());
    }
    EXPECT_TRUE(IsOpenDescriptor(pipeEnds[1]));
    EXPECT_TRUE(WriteAll(pipeEnds[1], "ab"));
    char bytes[2] = {};
    EXPECT_EQ(::read(pipeEnds[0], bytes, 2), 2);
    EXPECT_EQ(std::string(bytes, 2), "ab");
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
}

TEST(FdTest, FailedOpensAreInvalid) {
    ScratchDir dir;
    dir.Write("f", "x");
    errno = 0;
    EXPECT_FALSE(Fd::Open(dir.File("f") + std::string(1, '\0') + "more", O_RDONLY).Valid());
    EXPECT_EQ(errno, ENOENT);
    EXPECT_FALSE(Fd::Open(dir.File("absent"), O_RDONLY).Valid());
    EXPECT_FALSE(WriteAll(-1, "x"));
}

}  // namespace
