// ProtectedFiles: the files a run's listing must never be written over.
// Every file the run reads (the input, the configuration, the dictionaries)
// is recorded by its identity (device and inode) when it is opened, so any
// spelling of its name and any link to it is recognised; the files the run
// writes itself (the trace, the unknown-word list) are named, since they are
// replaced at the end of the run and may not exist yet.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace morvelin::platform {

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
    void AddOwnOutput(std::string_view name);

    // True when the file with this identity is one the run reads or writes.
    bool Covers(const FileIdentity& identity) const;

private:
    std::vector<FileIdentity> filesRead_;
    std::vector<std::string> ownOutputs_;
};

}  // namespace morvelin::platform
