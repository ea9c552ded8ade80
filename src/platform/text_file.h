// Text files as the program sees them: byte-exact lines that end at CR (an LF
// right after the CR belongs to the line end, a lone LF is an ordinary byte),
// a Ctrl-Z byte that ends the file, lines of at most 255 kept bytes, lines
// written with CR LF. Reading and writing are buffered: no system call per
// line. The empty name, "con" and "-" denote the standard streams.
//
// Opening and creating return an error number (0 on success); every other
// failure ends the run through the I/O error stop.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/fd.h"
#include "util/short_string.h"

namespace morvelin::platform {

// Error numbers of a failed open or creation.
enum OpenErrorNumber : int {
    FileNotFound = 2,
    PathNotFound = 3,
    TooManyOpenFiles = 4,
    AccessDenied = 5,
};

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
    // pending output is written, never dropped.
    int OpenForReading(std::string_view name);
    int CreateForWriting(std::string_view name);

    bool IsOpen() const { return mode_ != Mode::Closed; }

    // Input. End of file: the physical end or a Ctrl-Z byte.
    bool AtEnd();
    // Skips every byte up to 20 hex, then tests the end of the file.
    bool SkipBlanksAndTestEnd();
    // Reads the next line; keeps its first 255 bytes and skips the rest.
    void ReadLine(util::Text& line);

    // Output.
    void Write(std::string_view text);
    void WriteLine(std::string_view text);  // text, then CR LF

    // Writes pending output, then closes; a closed file stops the run (103).
    void Close();

    // True when both this open input and the file that creating `outputName`
    // would empty are the same regular file (by device and inode).
    bool IsSameFileAs(std::string_view outputName) const;

private:
    enum class Mode { Closed, Input, Output };

    bool Fill();          // input: refills the buffer; false at the physical end
    int Peek();           // input: next byte, or -1 at the physical end
    void FlushBuffer();   // output: writes the buffer; stops the run on failure
    // Takes the opened descriptor in the mode, with an empty buffer.
    void Attach(Fd fd, Mode mode);

    static constexpr std::size_t BufferSize = 1 << 16;

    Mode mode_ = Mode::Closed;
    Fd fd_;
    std::string name_;
    std::unique_ptr<char[]> buffer_;
    std::size_t pos_ = 0;   // input: next byte; output: bytes buffered
    std::size_t end_ = 0;   // input: bytes in the buffer
};

}  // namespace morvelin::platform
