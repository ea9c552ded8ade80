// SPDX-License-Identifier: GPL-3.0-or-later
// File services used all over the run: opening and creating text files
// (a creation that fails shows its English console line; an input that must
// be there stops the run), the existence, size and kind of a file, and the
// search of a relative name through a list of folders.
// Every file opened for reading is recorded, so that the listing is never
// created over a file the run reads. A name too long for the program's
// capacity opens and creates nothing (PathNotFound).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"
#include "platform/protected_files.h"
#include "platform/text_file.h"
#include "util/file_name.h"

namespace morvelin::platform {

class FileUtilities {
public:
    explicit FileUtilities(Console& console) : console_(console) {}

    // Opens the file for reading and records it among the protected files;
    // the error number of TextFile, nothing shown.
    int OpenTextForReading(TextFile& file, const util::FileName& name);
    // Creates the file; on failure shows the creation-failure line.
    int CreateTextForWriting(TextFile& file, const util::FileName& name);
    // Creates the listing as CreateTextForWriting does, but fails like a file
    // that cannot be created when it is one of the protected files: that
    // file keeps its contents and the listing stays closed (and the run's
    // replacement of it, if it is the trace, is dropped at the stop).
    int CreateListing(TextFile& file, const util::FileName& name);
    // Creates a replacement of the file (TextFile::CreateReplacing); on
    // failure shows the creation-failure line.
    int CreateReplacement(TextFile& file, std::string_view name, bool keepOnStop);
    // Returns only when the file is open; otherwise stops the run with
    // "Не открыть файл "NAME"" (DOS face) or "cannot open 'NAME'" and the
    // reason (UTF-8 face).
    void OpenTextOrFail(TextFile& file, const util::FileName& name);
    // The creation-failure line: File "NAME" can't be created ! on the DOS
    // face; morvelin: cannot create 'NAME': REASON (from the errno) on the
    // UTF-8 face.
    void ShowCreationFailure(std::string_view name, int reason);

    // The files the listing must not be created over.
    ProtectedFiles& Protected() { return protected_; }

private:
    // Creates the file, failing for the files the guard covers (none without
    // one); on failure the file is bound to the name and the line is shown.
    int Create(TextFile& file, const util::FileName& name, ProtectedFiles* guard);

    Console& console_;
    ProtectedFiles protected_;
    bool tooLong_ = false;  // the last name opened was too long to be tried
};

// True when the name opens for reading as a file (a directory does not).
bool FileExists(std::string_view name);
// Size in bytes; 0 when the file cannot be opened.
std::int64_t FileSizeOf(std::string_view name);
// True when the name is an existing directory.
bool IsDirectory(std::string_view name);
// True when the name is a file (not a directory) that this process may read;
// the file is not opened, so a FIFO or a device is only looked at.
bool IsReadableFile(std::string_view name);

// True when standard input is known to hold nothing more: the null device,
// or a regular file read to its end. A pipe is never known to be empty.
bool StandardInputIsEmpty();

// Where a file named by a relative name is: the first of the folders (in
// order; "" is the current directory) in which the name exists as a file. An
// absolute name, a standard stream name and a name found nowhere come back as
// they are, so that opening it reports the name the user gave.
std::string FindFile(std::string_view name, const std::vector<std::string>& folders);

}  // namespace morvelin::platform
