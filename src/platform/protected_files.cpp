// SPDX-License-Identifier: GPL-3.0-or-later
// The identities of the files a listing must not be written over.
#include "platform/protected_files.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>

#include "platform/text_file.h"

namespace morvelin::platform {

namespace {

// An inode number is unique only within its device, so both numbers go into the identity.
FileIdentity IdentityOf(const struct stat& info) {
    return {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)};
}

// The identity of the regular file under the name now.
bool IdentityOfName(const std::string& name, FileIdentity& identity) {
    struct stat info {};
    // stat follows links, so a link yields the identity of its target; on false `identity` is left
    // untouched.
    if (::stat(name.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    identity = IdentityOf(info);
    return true;
}

}  // namespace

bool IdentityOfOpenFile(int fd, FileIdentity& identity) {
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return false;
    identity = IdentityOf(info);
    return true;
}

void ProtectedFiles::AddFileRead(const FileIdentity& identity) {
    if (std::find(filesRead_.begin(), filesRead_.end(), identity) == filesRead_.end()) filesRead_.push_back(identity);
}

void ProtectedFiles::AddOwnOutput(std::string_view name, TextFile* replacement) {
    OwnOutput output{std::string(name), false, {}, {}, replacement};
    // O_NONBLOCK keeps the open from waiting when the name is a FIFO that has no writer.
    output.Held = Fd::Open(output.Name, O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    // A file that cannot be opened for reading may still be identified by its name, but then no
    // descriptor pins its inode.
    output.Found = output.Held.Valid() ? IdentityOfOpenFile(output.Held.Get(), output.Identity)
                                       : IdentityOfName(output.Name, output.Identity);
    if (!output.Found) output.Held = Fd();
    ownOutputs_.push_back(std::move(output));
}

const ProtectedFiles::OwnOutput* ProtectedFiles::OwnOutputOf(const FileIdentity& identity) const {
    for (const OwnOutput& output : ownOutputs_) {
        // Both tests are needed: if inode 10 was recorded and the name now leads to inode 20 on
        // that device, either one matches.
        if (output.Found && output.Identity == identity) return &output;
        if (FileIdentity now; IdentityOfName(output.Name, now) && now == identity) return &output;
    }
    return nullptr;
}

bool ProtectedFiles::Covers(const FileIdentity& identity) const {
    if (std::find(filesRead_.begin(), filesRead_.end(), identity) != filesRead_.end()) return true;
    return OwnOutputOf(identity) != nullptr;
}

bool ProtectedFiles::Refuses(const FileIdentity& identity) {
    const OwnOutput* own = OwnOutputOf(identity);
    // Only an own output can have a replacement; a file that was merely read is refused below with
    // nothing to drop.
    if (own != nullptr && own->Replacement != nullptr) own->Replacement->DropOnStop();
    return own != nullptr || Covers(identity);
}

bool ProtectedFiles::CoversStandardOutput() const {
    FileIdentity identity;
    // A terminal or a pipe on descriptor 1 has no identity here, so the answer is false.
    return IdentityOfOpenFile(1, identity) && Covers(identity);
}

}  // namespace morvelin::platform
