// SPDX-License-Identifier: GPL-3.0-or-later
// Fd: the one holder of a file descriptor. A descriptor the program opened is
// owned and closed when its Fd goes; a standard stream is only borrowed and
// never closed. Fd is move-only, so a descriptor has exactly one holder.
// WriteAll is the one loop that writes a whole buffer.
#pragma once

#include <string_view>
#include <utility>

namespace morvelin::platform {

class Fd {
public:
    Fd() = default;
    // Takes ownership of an open descriptor (or of -1: none).
    explicit Fd(int fd) : fd_(fd), owned_(true) {}
    // Refers to a descriptor held elsewhere (a standard stream, a test's
    // file) without ever closing it.
    static Fd Borrow(int fd);
    // Opens the name with the open(2) flags; an invalid Fd when that fails
    // (errno tells why) or when the name holds a NUL byte (ENOENT).
    static Fd Open(std::string_view name, int flags, int mode = 0);

    Fd(Fd&& other) noexcept : fd_(std::exchange(other.fd_, -1)), owned_(std::exchange(other.owned_, false)) {}
    Fd& operator=(Fd&& other) noexcept;
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() { Close(); }

    int Get() const { return fd_; }           // the descriptor, -1 for none
    bool Valid() const { return fd_ >= 0; }   // false for none
    // Closes an owned descriptor, forgets a borrowed one. False when closing
    // reported an error (buffered data of the file may then be lost).
    bool Close();

private:
    int fd_ = -1;
    bool owned_ = false;
};

// Writes all the bytes, retrying short and interrupted writes; false when the
// descriptor refuses them.
bool WriteAll(int fd, std::string_view bytes);

}  // namespace morvelin::platform
