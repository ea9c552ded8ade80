// SPDX-License-Identifier: GPL-3.0-or-later
// A preloaded library for the tests: an exclusive creation (O_CREAT|O_EXCL)
// of a file whose name contains the text of MORVELIN_TEST_DELAY_OPEN takes
// place at once, but the call returns only MORVELIN_TEST_DELAY_MS
// milliseconds later (300 by default). This widens the moment between the
// creation of a temporary and what the program does next, so that a test can
// send a signal right there.
#include <dlfcn.h>
#include <fcntl.h>
#include <time.h>

#include <cstdarg>
#include <cstdlib>
#include <cstring>

namespace {

using OpenFunction = int (*)(const char*, int, ...);

int DelayedOpen(OpenFunction real, const char* path, int flags, mode_t mode) {
    const int fd = real(path, flags, mode);
    const char* pattern = std::getenv("MORVELIN_TEST_DELAY_OPEN");
    const bool exclusive = (flags & (O_CREAT | O_EXCL)) == (O_CREAT | O_EXCL);
    if (fd < 0 || !exclusive || pattern == nullptr || *pattern == '\0' || std::strstr(path, pattern) == nullptr)
        return fd;
    const char* milliseconds = std::getenv("MORVELIN_TEST_DELAY_MS");
    const long delay = milliseconds != nullptr ? std::atol(milliseconds) : 300;
    timespec left{delay / 1000, delay % 1000 * 1000000};
    // The whole delay, whatever signals come meanwhile.
    while (nanosleep(&left, &left) != 0) {
    }
    return fd;
}

mode_t ModeOf(int flags, va_list arguments) {
    return (flags & O_CREAT) != 0 ? static_cast<mode_t>(va_arg(arguments, int)) : 0;
}

}  // namespace

extern "C" int open(const char* path, int flags, ...) {
    static const auto real = reinterpret_cast<OpenFunction>(dlsym(RTLD_NEXT, "open"));
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeOf(flags, arguments);
    va_end(arguments);
    return DelayedOpen(real, path, flags, mode);
}

extern "C" int open64(const char* path, int flags, ...) {
    static const auto real = reinterpret_cast<OpenFunction>(dlsym(RTLD_NEXT, "open64"));
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeOf(flags, arguments);
    va_end(arguments);
    return DelayedOpen(real, path, flags, mode);
}
