// SPDX-License-Identifier: GPL-3.0-or-later
// Shared pieces of the fuzz targets: fuzz bytes as a file with a name (an
// in-memory file reached through /proc/self/fd), and a console that discards
// what it is told.
#pragma once

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "dict/configuration.h"
#include "platform/console.h"
#include "platform/fd.h"

class MemoryFile {
public:
    explicit MemoryFile(std::string_view bytes) : fd_(::memfd_create("fuzz", 0)) {
        if (fd_.Valid()) morvelin::platform::WriteAll(fd_.Get(), bytes);
        path_ = "/proc/self/fd/" + std::to_string(fd_.Get());
    }
    const std::string& Path() const { return path_; }

private:
    morvelin::platform::Fd fd_;
    std::string path_;
};

class NullConsole {
public:
    NullConsole()
        : fd_(morvelin::platform::Fd::Open("/dev/null", O_WRONLY | O_CLOEXEC)), console_(fd_.Get(), false, false) {}
    morvelin::platform::Console& Get() { return console_; }

private:
    morvelin::platform::Fd fd_;  // declared first: closed after the console
    morvelin::platform::Console console_;
};

// The two files of a loader target: the input up to its first form feed, and the rest.
inline std::pair<std::string_view, std::string_view> SplitAtFormFeed(std::string_view text) {
    std::size_t cut = text.find('\f');
    if (cut == std::string_view::npos) return {text, {}};
    return {text.substr(0, cut), text.substr(cut + 1)};
}

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A configuration that names the three dictionary files of a target.
inline morvelin::dict::Configuration DictionariesIn(const MemoryFile& roots, const MemoryFile& suffixes,
                                                    const MemoryFile& prefixes) {
    morvelin::dict::Configuration config;
    config.MainDictName = roots.Path();
    config.SuffixDictName = suffixes.Path();
    config.PrefixDictName = prefixes.Path();
    return config;
}
