// Small file services used all over the run: opening and creating text files
// with their English console lines, existence and size of a file, and the
// ASCII lower-casing of words and keys.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/console.h"
#include "platform/text_file.h"
#include "util/short_string.h"

class FileUtilities {
public:
    explicit FileUtilities(Console& console) : console_(console) {}

    // During a run only the creation-failure line may appear.
    bool QuietFileMessages = false;

    int OpenTextForReading(TextFile& file, std::string_view name);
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

constexpr char LowerChar(char c) {
    return static_cast<char>(c + (static_cast<unsigned char>(c - 'A') < 26 ? 32 : 0));
}
Text LowerString(std::string_view text);
