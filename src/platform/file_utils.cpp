// File opening with its console line and stop, existence, size and kind, and
// the folder search.
#include "platform/file_utils.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <string>

#include "platform/errors.h"
#include "platform/fd.h"
#include "util/cp866.h"

namespace morvelin::platform {

int FileUtilities::OpenTextForReading(TextFile& file, std::string_view name) { return file.OpenForReading(name); }

int FileUtilities::CreateTextForWriting(TextFile& file, std::string_view name) {
    const int error = file.CreateForWriting(name);
    if (error != 0) ShowCreationFailure(name);
    return error;
}

void FileUtilities::ShowCreationFailure(std::string_view name) {
    console_.WriteLine("File \"" + std::string(name) + "\" can't be created !");
}

void FileUtilities::OpenTextOrFail(TextFile& file, std::string_view name) {
    if (OpenTextForReading(file, name) == 0) return;
    static constexpr auto kCannotOpen = util::Cp866("Не открыть файл ");
    util::Text message(kCannotOpen.View());
    message.Append("\"").Append(name).Append("\"");
    FatalError(message);
}

namespace {

// Opens the name as a plain byte file (not a directory); the standard input
// for the names of the standard streams.
Fd OpenByteFile(std::string_view name) {
    if (IsStandardStreamName(name)) return Fd::Borrow(0);
    Fd fd = Fd::Open(name, O_RDONLY | O_CLOEXEC | O_NOCTTY);
    struct stat info {};
    if (fd.Valid() && (::fstat(fd.Get(), &info) != 0 || S_ISDIR(info.st_mode))) return Fd();
    return fd;
}

}  // namespace

bool FileExists(std::string_view name) { return OpenByteFile(name).Valid(); }

std::int64_t FileSizeOf(std::string_view name) {
    const Fd fd = OpenByteFile(name);
    struct stat info {};
    if (!fd.Valid() || ::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode)) return 0;
    return info.st_size;
}

bool IsDirectory(std::string_view name) {
    struct stat info {};
    if (name.find('\0') != std::string_view::npos) return false;
    return ::stat(std::string(name).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string FindFile(std::string_view name, const std::vector<std::string>& folders) {
    if (IsStandardStreamName(name) || name.starts_with('/')) return std::string(name);
    for (const std::string& folder : folders) {
        std::string candidate = folder.empty() ? std::string(name) : folder + "/" + std::string(name);
        if (FileExists(candidate)) return candidate;
    }
    return std::string(name);
}

}  // namespace morvelin::platform
