// File services used all over the run: opening and creating text files
// (a creation that fails shows its English console line; an input that must
// be there stops the run), the existence, size and kind of a file, and the
// search of a relative name through a list of folders.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"
#include "platform/text_file.h"

namespace morvelin::platform {

class FileUtilities {
public:
    explicit FileUtilities(Console& console) : console_(console) {}

    // Opens the file for reading; the error number of TextFile, nothing shown.
    int OpenTextForReading(TextFile& file, std::string_view name);
    // Creates the file; on failure shows the creation-failure line.
    int CreateTextForWriting(TextFile& file, std::string_view name);
    // Returns only when the file is open; otherwise stops the run with
    // "Не открыть файл "NAME"".
    void OpenTextOrFail(TextFile& file, std::string_view name);
    // The creation-failure line: File "NAME" can't be created !
    void ShowCreationFailure(std::string_view name);

private:
    Console& console_;
};

// True when the name opens for reading as a file (a directory does not).
bool FileExists(std::string_view name);
// Size in bytes; 0 when the file cannot be opened.
std::int64_t FileSizeOf(std::string_view name);
// True when the name is an existing directory.
bool IsDirectory(std::string_view name);

// Where a file named by a relative name is: the first of the folders (in
// order; "" is the current directory) in which the name exists as a file. An
// absolute name, a standard stream name and a name found nowhere come back as
// they are, so that opening it reports the name the user gave.
std::string FindFile(std::string_view name, const std::vector<std::string>& folders);

}  // namespace morvelin::platform
