// File opening with console lines, existence and size tests, lower-casing.
#include "util/file_utils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>

#include "app/errors.h"
#include "util/cp866.h"

// Opens text files through TextFile with console messages, and tests files by name through a
// short-lived descriptor. The opening methods return TextFile's error code, 0 for success,
// whatever they print; OpenTextOrFail turns any other code into a fatal stop. FileExists and
// FileSizeOf share OpenByteFile and close its descriptor only when it is reported as owned, so
// standard input stays open.
int FileUtilities::OpenTextForReading(TextFile& file, std::string_view name) {
    int error = file.OpenForReading(name);
    if (QuietFileMessages) return error;
    std::string line = error != 0 ? "File \"" + std::string(name) + "\" can't be open !"
                                  : "Reading \"" + std::string(name) + "\" ...";
    console_.WriteLine(line);
    return error;
}

int FileUtilities::CreateTextForWriting(TextFile& file, std::string_view name) {
    int error = file.CreateForWriting(name);
    if (error != 0) ShowCreationFailure(name);
    else if (!QuietFileMessages) console_.WriteLine("Writing to " + std::string(name) + " ...");
    return error;
}

void FileUtilities::ShowCreationFailure(std::string_view name) {
    console_.WriteLine("File \"" + std::string(name) + "\" can't be created !");
}

void FileUtilities::OpenTextOrFail(TextFile& file, std::string_view name) {
    if (OpenTextForReading(file, name) == 0) return;
    static constexpr auto kCannotOpen = Cp866("Не открыть файл ");
    Text message(kCannotOpen.View());
    message.Append("\"").Append(name).Append("\"");
    FatalError(message);
}

namespace {

// Opens the name as a plain byte file; the standard input for the empty name.
int OpenByteFile(std::string_view name, bool& owned) {
    owned = false;
    if (IsStandardStreamName(name)) return 0;
    // c_str() ends at the first zero byte for open, so a name "a\0b" would reach the file "a".
    if (name.find('\0') != std::string_view::npos) return -1;
    int fd = ::open(std::string(name).c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return -1;
    owned = true;
    struct stat info {};
    // A directory opens read-only without error, so fstat has to reject it. The flag owned is
    // already true here, so callers test for -1 first.
    if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

bool FileExists(std::string_view name) {
    bool owned = false;
    int fd = OpenByteFile(name, owned);
    if (fd < 0) return false;
    if (owned) ::close(fd);
    return true;
}

std::int64_t FileSizeOf(std::string_view name) {
    bool owned = false;
    int fd = OpenByteFile(name, owned);
    if (fd < 0) return 0;
    struct stat info {};
    std::int64_t size = 0;
    // Pipes and terminals have no stored length to report, so their size stays 0.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) size = info.st_size;
    if (owned) ::close(fd);
    return size;
}

Text LowerString(std::string_view text) {
    Text lowered(text);
    // 'Q' is 81, and 81 - 65 = 16 is below 26, so it becomes 113, 'q'; byte C4 hex gives 131 and
    // stays.
    for (std::size_t i = 0; i < lowered.Size(); ++i) lowered[i] = LowerChar(lowered[i]);
    return lowered;
}
