// SPDX-License-Identifier: GPL-3.0-or-later
// A preloaded library for the tests: close() of a descriptor whose file name
// (read from /proc/self/fd) contains the text of MORVELIN_TEST_FAIL_CLOSE
// really closes the descriptor but reports EIO, as a network file system or
// a full quota may do when the last buffered bytes cannot be stored.
#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" int close(int fd) {
    using CloseFunction = int (*)(int);
    static CloseFunction realClose = reinterpret_cast<CloseFunction>(dlsym(RTLD_NEXT, "close"));
    const char* pattern = std::getenv("MORVELIN_TEST_FAIL_CLOSE");
    bool fail = false;
    if (pattern != nullptr && *pattern != '\0') {
        char link[64];
        char target[4096];
        std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
        const ssize_t length = readlink(link, target, sizeof target - 1);
        if (length > 0) {
            target[length] = '\0';
            fail = std::strstr(target, pattern) != nullptr;
        }
    }
    const int result = realClose(fd);
    if (!fail) return result;
    errno = EIO;
    return -1;
}
