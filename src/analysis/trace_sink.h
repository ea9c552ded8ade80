// SPDX-License-Identifier: GPL-3.0-or-later
// TraceSink: where the debug trace of a run goes, one line at a time. The
// analysers and the spelling rules write to it; the run owns the file behind
// it (FileTraceSink) and the tests may collect the lines instead.
#pragma once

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
};

// The trace written to a text file (debug.log).
class FileTraceSink : public TraceSink {
public:
    explicit FileTraceSink(platform::TextFile& file) : file_(file) {}
    void WriteLine(std::string_view line) override { file_.WriteLine(line); }
    void SetLineEnd(platform::LineEnd lineEnd) override { file_.SetLineEnd(lineEnd); }

private:
    platform::TextFile& file_;
};

}  // namespace morvelin::analysis
