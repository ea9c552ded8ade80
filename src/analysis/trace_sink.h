// SPDX-License-Identifier: GPL-3.0-or-later
// TraceSink: where the debug trace of a run goes, one line at a time. The
// analysers and the spelling rules write to it; the run owns the file behind
// it (FileTraceSink) and the tests may collect the lines instead.
//
// The trace of a run is bounded by the text it has read: it holds at most
// TraceBaseBytes plus TraceBytesPerTextByte for every byte of text read so
// far (Room tells what is left), which a trace of ordinary text (about a
// dozen bytes for each byte of text) never reaches; so a text of a few KB
// never writes more than a few MB of trace. A search that may cut its trace
// takes at most half of the room left, so words after it are still traced.
#pragma once

#include <cstdint>
#include <climits>
#include <string_view>

#include "platform/text_file.h"

namespace morvelin::analysis {

class TraceSink {
public:
    virtual ~TraceSink() = default;
    // One line of the trace; the sink ends it.
    virtual void WriteLine(std::string_view line) = 0;
    // The line end of the lines from now on, the input's (CR LF at first).
    virtual void SetLineEnd(platform::LineEnd) {}
    // The bytes the trace may still take within the run's bound.
    virtual std::int64_t Room() const { return INT64_MAX; }
    // The bytes of text the run has read so far (the bound grows with them).
    virtual void AllowForText(std::int64_t) {}
};

inline constexpr std::int64_t TraceBaseBytes = std::int64_t{4} << 20;
inline constexpr std::int64_t TraceBytesPerTextByte = 256;

// The trace written to a text file (debug.log).
class FileTraceSink : public TraceSink {
public:
    explicit FileTraceSink(platform::TextFile& file) : file_(file) {}
    void WriteLine(std::string_view line) override {
        file_.WriteLine(line);
        written_ += static_cast<std::int64_t>(line.size()) + 2;
    }
    void SetLineEnd(platform::LineEnd lineEnd) override { file_.SetLineEnd(lineEnd); }
    std::int64_t Room() const override { return TraceBaseBytes + TraceBytesPerTextByte * textRead_ - written_; }
    void AllowForText(std::int64_t bytesRead) override { textRead_ = bytesRead; }

private:
    platform::TextFile& file_;
    std::int64_t written_ = 0;   // bytes of the lines written, line ends counted as two
    std::int64_t textRead_ = 0;
};

}  // namespace morvelin::analysis
