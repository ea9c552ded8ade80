// SPDX-License-Identifier: GPL-3.0-or-later
// The descriptor holder and the write-all loop.
#include "platform/fd.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace morvelin::platform {

Fd Fd::Borrow(int fd) {
    Fd borrowed;
    borrowed.fd_ = fd;
    return borrowed;
}

Fd Fd::Open(std::string_view name, int flags, int mode) {
    // A name with a NUL byte could only ever open a shorter, different name.
    if (name.find('\0') != std::string_view::npos) {
        errno = ENOENT;
        return Fd();
    }
    return Fd(::open(std::string(name).c_str(), flags, mode));
}

Fd& Fd::operator=(Fd&& other) noexcept {
    if (this != &other) {
        Close();
        fd_ = std::exchange(other.fd_, -1);
        owned_ = std::exchange(other.owned_, false);
    }
    return *this;
}

bool Fd::Close() {
    // On Linux the descriptor is released even when close fails, also on
    // EINTR: it is never closed twice.
    const bool closed = !owned_ || fd_ < 0 || ::close(fd_) == 0 || errno == EINTR;
    fd_ = -1;
    owned_ = false;
    return closed;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace morvelin::platform
