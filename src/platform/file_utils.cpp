// SPDX-License-Identifier: GPL-3.0-or-later
// File opening with its console line and stop, existence, size and kind, and
// the folder search.
#include "platform/file_utils.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/errors.h"
#include "platform/fd.h"

namespace morvelin::platform {

int FileUtilities::OpenTextForReading(TextFile& file, const util::FileName& name) {
    if (!name.Fits()) {
        // The file is never opened here, but it still gets its name, and tooLong_ keeps the cause
        // for OpenTextOrFail.
        file.Bind(name);
        tooLong_ = true;
        return PathNotFound;
    }
    // Cleared on each attempt, or a later failed open would be reported as a name that is too
    // long.
    tooLong_ = false;
    const int error = file.OpenForReading(name);
    // Only a file that was really opened is recorded, and by its identity rather than its name.
    // CreateListing later hands this record to the creation as its guard, so inputs have to be
    // opened before the listing is created.
    if (FileIdentity identity; error == 0 && file.Identity(identity)) protected_.AddFileRead(identity);
    return error;
}

int FileUtilities::CreateTextForWriting(TextFile& file, const util::FileName& name) {
    return Create(file, name, nullptr);
}

int FileUtilities::CreateListing(TextFile& file, const util::FileName& name) {
    return Create(file, name, &protected_);
}

int FileUtilities::Create(TextFile& file, const util::FileName& name, ProtectedFiles* guard) {
    // A name that does not fit never reaches the file system; its reason is supplied below, as the
    // file has none to give.
    const int error = name.Fits() ? file.CreateForWriting(name, guard) : PathNotFound;
    if (error != 0) {
        file.Bind(name);
        ShowCreationFailure(name, name.Fits() ? file.FailureReason() : ENAMETOOLONG);
    }
    return error;
}

int FileUtilities::CreateReplacement(TextFile& file, std::string_view name, bool keepOnStop) {
    const int error = file.CreateReplacing(name, keepOnStop);
    // The failure is shown and returned but does not stop the run; that choice is left to the
    // caller.
    if (error != 0) ShowCreationFailure(name, file.FailureReason());
    return error;
}

void FileUtilities::ShowCreationFailure(std::string_view name, int reason) {
    if (console_.IsDosFace()) {
        console_.Write("File \"");
        console_.WriteVerbatim(name);
        console_.WriteLine("\" can't be created !");
        return;
    }
    console_.Write("morvelin: ");
    if (name.empty()) {  // the listing on standard output
        console_.Write(console_.Text(Msg::StandardOutput));
    } else {
        console_.Write(console_.Text(Msg::CannotCreateFile));
        console_.WriteVerbatim(name);
        console_.Write(console_.Text(Msg::SingleQuote));
    }
    console_.Write(": ");
    console_.Write(ReasonText(reason, console_.Lang()));
    console_.WriteLine();
}

void FileUtilities::OpenTextOrFail(TextFile& file, const util::FileName& name) {
    if (OpenTextForReading(file, name) == 0) return;
    if (console_.IsDosFace()) FatalError(Msg::CannotOpen, name, Msg::Quote);
    // After a name that was too long no open took place, so the reason is given directly instead
    // of being asked from the file.
    FatalError(Msg::CannotOpenFile, name, Msg::SingleQuote, tooLong_ ? ENAMETOOLONG : file.FailureReason());
}

namespace {

// Opens the name as a plain byte file (not a directory); the standard input
// for the names of the standard streams.
Fd OpenByteFile(std::string_view name) {
    if (IsStandardStreamName(name)) return Fd::Borrow(0);
    Fd fd = Fd::Open(name, O_RDONLY | O_CLOEXEC | O_NOCTTY);
    struct stat info {};
    // A directory can be opened read-only without an error, hence the extra test. It asks the open
    // descriptor, not the name, so it judges the very file that was opened; on refusal fd closes
    // it on return.
    if (fd.Valid() && (::fstat(fd.Get(), &info) != 0 || S_ISDIR(info.st_mode))) return Fd();
    return fd;
}

}  // namespace

// Existing here means that it can be opened for reading: a file without read permission counts as
// absent, while a standard stream's name always counts as present.
bool FileExists(std::string_view name) { return OpenByteFile(name).Valid(); }

std::int64_t FileSizeOf(std::string_view name) {
    const Fd fd = OpenByteFile(name);
    struct stat info {};
    // Zero stands for an empty file as well as for one that is missing or has no fixed size, such
    // as a pipe.
    if (!fd.Valid() || ::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode)) return 0;
    return info.st_size;
}

bool IsDirectory(std::string_view name) {
    struct stat info {};
    if (name.find('\0') != std::string_view::npos) return false;
    return ::stat(std::string(name).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool IsReadableFile(std::string_view name) {
    struct stat info {};
    if (name.find('\0') != std::string_view::npos) return false;
    const std::string path(name);
    return ::stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode) && ::access(path.c_str(), R_OK) == 0;
}

bool StandardInputIsEmpty() {
    struct stat input {};
    if (::fstat(0, &input) != 0) return false;
    // The current offset counts, not just the size: a 100-byte file already read to 100 is empty,
    // at 40 it is not, and a file of size 0 is empty from the start.
    if (S_ISREG(input.st_mode)) return ::lseek(0, 0, SEEK_CUR) >= input.st_size;
    struct stat null {};
    // Comparing device numbers recognises the null device under any name. A terminal or pipe gives
    // false, because only reading would show whether data comes.
    return S_ISCHR(input.st_mode) && ::stat("/dev/null", &null) == 0 && input.st_rdev == null.st_rdev;
}

std::string FindFile(std::string_view name, const std::vector<std::string>& folders) {
    if (IsStandardStreamName(name) || name.starts_with('/')) return std::string(name);
    for (const std::string& folder : folders) {
        // An empty folder entry means the current directory; joining it with "/" would turn the
        // name into one at the root.
        std::string candidate = folder.empty() ? std::string(name) : folder + "/" + std::string(name);
        if (IsReadableFile(candidate)) return candidate;
    }
    // With no match the name comes back as given, so a later open decides and any message shows
    // the name the user wrote.
    return std::string(name);
}

}  // namespace morvelin::platform
