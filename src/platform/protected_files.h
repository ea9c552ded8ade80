// SPDX-License-Identifier: GPL-3.0-or-later
// ProtectedFiles: the files a run's listing must never be written over.
// Every file the run reads (the input, the configuration, the dictionaries)
// is recorded by its identity (device and inode) when it is opened, so any
// spelling of its name and any link to it is recognised; the files the run
// writes itself (the trace, the unknown-word list) are named, since they are
// replaced at the end of the run and may not exist yet, and the file found
// under such a name when it is recorded is remembered as well, and kept open
// for the run: another run that replaces it meanwhile frees its inode, which
// a new listing might otherwise be given and be refused for.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fd.h"

namespace morvelin::platform {

class TextFile;

struct FileIdentity {
    std::uint64_t Device = 0;
    std::uint64_t Inode = 0;
    bool operator==(const FileIdentity&) const = default;
};

// The identity of an open regular file; false for anything else.
bool IdentityOfOpenFile(int fd, FileIdentity& identity);

class ProtectedFiles {
public:
    // A file the run has opened for reading (recorded once).
    void AddFileRead(const FileIdentity& identity);
    // A name the run replaces itself, looked up when the guard is asked.
    // `replacement`, when given, is the run's file that is to replace it.
    void AddOwnOutput(std::string_view name, TextFile* replacement = nullptr);

    // True when the file with this identity is one the run reads or writes.
    bool Covers(const FileIdentity& identity) const;
    // Covers, for a file that is being refused: when it is one the run
    // replaces, the run's replacement of it is dropped at a stop (not
    // renamed over it), so the refused file keeps its bytes.
    bool Refuses(const FileIdentity& identity);
    // True when standard output is a regular file that Covers: nothing may
    // be written to it, a stop line neither.
    bool CoversStandardOutput() const;

private:
    struct OwnOutput {
        std::string Name;
        bool Found = false;        // a file was under the name when it was recorded
        FileIdentity Identity;     // that file
        Fd Held;                   // that file, open, so its inode stays its own
        TextFile* Replacement = nullptr;
    };
    // The own output that the identity is, or null.
    const OwnOutput* OwnOutputOf(const FileIdentity& identity) const;

    std::vector<FileIdentity> filesRead_;
    std::vector<OwnOutput> ownOutputs_;
};

}  // namespace morvelin::platform
