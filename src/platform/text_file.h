// SPDX-License-Identifier: GPL-3.0-or-later
// Text files as the program sees them: byte-exact lines that end at CR LF, at
// CR or at LF (CR LF is one line end), a Ctrl-Z byte that ends the file; lines
// read whole up to a limit, or with their first 255 bytes kept; lines written
// with CR LF or, for a text whose lines end in LF, with LF. Reading and
// writing are buffered: no system call per line. The empty name, "con" and
// "-" denote the standard streams.
//
// Opening and creating return an error number (0 on success); every other
// failure ends the run through the I/O error stop, a failing close of a
// written file included. A file can also be created as the replacement of
// an old one: it is written under a temporary name beside it and renamed over
// the old name only when it is complete.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/fd.h"
#include "platform/protected_files.h"
#include "util/short_string.h"

namespace morvelin::platform {

// Error numbers of a failed open or creation.
enum OpenErrorNumber : int {
    FileNotFound = 2,
    PathNotFound = 3,
    TooManyOpenFiles = 4,
    AccessDenied = 5,
};

// How written lines end: CR LF (DOS texts and the default) or LF (Linux texts).
enum class LineEnd { CrLf, Lf };

// "con" (exactly these three lower-case letters), "-" and the empty name mean
// the standard stream: standard input when opening, standard output when
// creating.
bool IsStandardStreamName(std::string_view name);

class TextFile {
public:
    TextFile() = default;
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;
    ~TextFile();  // flushes pending output, ignoring errors; closes the file

    // Names a file that stays closed (its operations then stop the run
    // naming it).
    void Bind(std::string_view name) {
        if (!IsOpen()) name_ = std::string(name);
    }
    // Open for input, or create (emptied) for output; 0 or an
    // OpenErrorNumber. A file that is open is closed first, as Close does:
    // pending output is written, never dropped. With a guard, creating a file
    // that the guard refuses fails (AccessDenied) and leaves it as it was.
    int OpenForReading(std::string_view name);
    int CreateForWriting(std::string_view name, ProtectedFiles* guard = nullptr);
    // Creates a new temporary file (exclusively, mode from the umask) in the
    // directory of `name`; Close renames it over `name`, so the old file is
    // replaced only by a complete one and a link planted under the name is
    // replaced, never followed. If the run stops first the temporary is
    // renamed in place when keepOnStop is set (what was written is kept), and
    // removed otherwise.
    int CreateReplacing(std::string_view name, bool keepOnStop);
    // Why the last open or creation failed: its errno (EISDIR for a
    // directory opened as a text), 0 when a guard refused the file.
    int FailureReason() const { return failure_; }
    // A replacement (being written or still to be created) that a stop
    // removes, whatever keepOnStop said: the old file stays as it was.
    void DropOnStop();

    // The open input is standard input that a later reader goes on with:
    // nothing past the end mark is taken from it (a pipe is then read byte
    // by byte; a file's read position is set back at the close), and the
    // close consumes the end mark itself.
    void ShareWithNextReader() { sharedInput_ = true; }

    // Size in bytes of the open file, from its descriptor; 0 when it is no
    // regular file.
    std::int64_t Size() const;
    // The identity of the open file when it is a regular file.
    bool Identity(FileIdentity& identity) const;

    bool IsOpen() const { return mode_ != Mode::Closed; }

    // Input. End of file: the physical end or a Ctrl-Z byte.
    bool AtEnd();
    // Skips every byte up to 20 hex, then tests the end of the file.
    bool SkipBlanksAndTestEnd();
    // Reads the next line; keeps its first 255 bytes (whole characters of a
    // UTF-8 line) and skips the rest.
    void ReadLine(util::Text& line);
    // Appends the next bytes of the current line to `text` until it holds
    // `limit` bytes. True when the line ended there or before (its line end
    // is consumed; the end of the file also ends it); false when bytes of the
    // line are left to be read.
    bool ReadLinePart(std::string& text, std::size_t limit);
    // The line end that the last completed line had: "\r\n", "\r", "\n", or
    // "" for a last line ended by the end of the file.
    std::string_view LastLineEnd() const { return lastLineEnd_; }
    // The bytes consumed since the file was opened, line ends included.
    std::int64_t BytesRead() const { return bytesRead_; }

    // Output.
    void Write(std::string_view text);
    void WriteLine(std::string_view text);  // text, then the line end
    // The line end that WriteLine writes from now on (CR LF at first).
    void SetLineEnd(LineEnd lineEnd) { lineEnd_ = lineEnd; }

    // Writes pending output, then closes (and renames a replacement into
    // place); a closed file stops the run (103), a failing close or rename
    // of a written file too (101).
    void Close();

private:
    enum class Mode { Closed, Input, Output };

    bool Fill();          // input: refills the buffer; false at the physical end
    int Peek();           // input: next byte, or -1 at the physical end
    void ConsumeLineEnd();  // input: the CR, LF or CR LF at the read position
    void FlushBuffer();   // output: writes the buffer; stops the run on failure
    // Takes the opened descriptor in the mode, with an empty buffer.
    void Attach(Fd fd, Mode mode);
    // Shared input at its close: the end mark consumed, the bytes read ahead
    // of it given back to the descriptor.
    void GiveBackUnread();
    // A replacement that is not completed: closed, then renamed in place or removed.
    void AbandonReplacement();

    // Input is read 64 KiB at a time. Output goes out in blocks of 256 KiB:
    // the kernel takes a larger block for less per byte (a view of a long
    // text writes some 270 bytes per word), and the buffer still stays in the
    // core's cache.
    static constexpr std::size_t BufferSize = 1 << 16;
    static constexpr std::size_t OutputBufferSize = 1 << 18;

    Mode mode_ = Mode::Closed;
    Fd fd_;
    std::string name_;
    std::string temporaryName_;  // a replacement's temporary file, else empty
    int pendingSlot_ = -1;       // its entry in the table a stop settles
    bool keepOnStop_ = false;
    bool sharedInput_ = false;  // input: see ShareWithNextReader
    std::unique_ptr<char[]> buffer_;
    std::size_t capacity_ = 0;  // of the buffer: BufferSize or OutputBufferSize, by the mode
    std::size_t pos_ = 0;   // input: next byte; output: bytes buffered
    std::size_t end_ = 0;   // input: bytes in the buffer
    std::int64_t bytesRead_ = 0;
    std::string_view lastLineEnd_;
    int failure_ = 0;
    LineEnd lineEnd_ = LineEnd::CrLf;
};

}  // namespace morvelin::platform
