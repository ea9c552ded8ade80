// The identities of the files a listing must not be written over.
#include "platform/protected_files.h"

#include <sys/stat.h>

#include <algorithm>

namespace morvelin::platform {

namespace {

// An inode number is unique only within its device, so the two are compared together.
FileIdentity IdentityOf(const struct stat& info) {
    return {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)};
}

}  // namespace

bool IdentityOfOpenFile(int fd, FileIdentity& identity) {
    struct stat info {};
    // On false the identity is left as it was; for a pipe or terminal on descriptor 1,
    // CreateForWriting then skips both the guard and the emptying.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return false;
    identity = IdentityOf(info);
    return true;
}

void ProtectedFiles::AddFileRead(const FileIdentity& identity) {
    if (std::find(filesRead_.begin(), filesRead_.end(), identity) == filesRead_.end()) filesRead_.push_back(identity);
}

void ProtectedFiles::AddOwnOutput(std::string_view name) { ownOutputs_.emplace_back(name); }

bool ProtectedFiles::Covers(const FileIdentity& identity) const {
    if (std::find(filesRead_.begin(), filesRead_.end(), identity) != filesRead_.end()) return true;
    for (const std::string& name : ownOutputs_) {
        struct stat info {};
        // Looked up afresh on each call, since a rename over the name gives it another inode; a
        // name that does not exist yet fails stat and matches nothing.
        if (::stat(name.c_str(), &info) == 0 && S_ISREG(info.st_mode) && IdentityOf(info) == identity) return true;
    }
    return false;
}

}  // namespace morvelin::platform
