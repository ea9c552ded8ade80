// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers shared by the tests: a scratch directory, files written byte for
// byte, and a run of the real program with captured streams.
#pragma once

#include "platform/console.h"
#include "platform/fd.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A fresh directory under the system's temporary folder, removed at the end.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::string& Path() const { return path_; }
    std::string File(std::string_view name) const { return path_ + "/" + std::string(name); }
    void Write(std::string_view name, std::string_view bytes) const;
    std::string Read(std::string_view name) const;
    bool Exists(std::string_view name) const;

private:
    std::string path_;
};

void WriteFileBytes(const std::string& path, std::string_view bytes);
std::string ReadFileBytes(const std::string& path);

struct RunResult {
    int ExitCode = -1;  // the exit status, or 128 + signal
    std::string Out;    // standard output
    std::string Err;    // standard error (the console)
    long PeakKilobytes = 0;  // the run's peak resident memory
};

// Runs the program in `dir` with the arguments, in a session of its own (no
// controlling terminal), standard input from
// `input` (bytes), standard output and error captured. HOME,
// XDG_CONFIG_HOME and MORVELIN_DATA name missing folders, so the run reads
// nothing that is installed on the machine.
RunResult RunMorvelin(const std::string& dir, const std::vector<std::string>& args, std::string_view input = {});

// The same with the environment settings "NAME=value" (a bare "NAME" unsets
// the variable) applied over those.
RunResult RunMorvelinWithEnvironment(const std::string& dir, const std::vector<std::string>& args,
                                     const std::vector<std::string>& environment, std::string_view input = {});

// The same with LC_ALL set to `locale` (runs are in ru_RU.CP866 otherwise,
// with a CP866 console).
RunResult RunMorvelinInLocale(const std::string& dir, const std::vector<std::string>& args, std::string_view input,
                               const char* locale);

// The same, but when the tests run as root the program runs as the unprivileged
// user "nobody" (uid 65534), so that file permissions are really checked.
RunResult RunMorvelinUnprivileged(const std::string& dir, const std::vector<std::string>& args);

// The same with the address space of the run limited to `kilobytes`.
RunResult RunMorvelinWithMemoryLimit(const std::string& dir, const std::vector<std::string>& args, long kilobytes);

// How RunMorvelinWith sets up the run beyond RunMorvelin.
struct RunOptions {
    std::string Program;                     // the program to run instead of the built one
    std::string_view Input;                  // standard input's bytes
    std::string StdoutPath;                  // a file for standard output instead of the captured one
    bool AppendToStdoutPath = false;         // opened for appending (>>), not emptied
    std::vector<int> ClosedDescriptors;      // of 0, 1, 2: closed when the program starts
    std::vector<std::pair<int, long>> Limits;  // setrlimit resource and value in the child
    std::vector<std::string> Environment;    // NAME=VALUE added to the environment
    unsigned TimeoutSeconds = 0;             // a run still going then is killed (SIGALRM)
    bool Unprivileged = false;               // as RunMorvelinUnprivileged runs it
};
RunResult RunMorvelinWith(const std::string& dir, const std::vector<std::string>& args, const RunOptions& options);

// A console whose bytes land in an anonymous file, for checking them exactly.
// No transcoding and no colour escapes: the bytes are what a pipe would get.
class CapturedConsole {
public:
    CapturedConsole();
    ~CapturedConsole();
    CapturedConsole(const CapturedConsole&) = delete;
    CapturedConsole& operator=(const CapturedConsole&) = delete;

    morvelin::platform::Console& Get() { return *console_; }
    operator morvelin::platform::Console&() { return *console_; }  // NOLINT: implicit on purpose
    // Everything written so far (flushes first).
    std::string Bytes();

private:
    morvelin::platform::Fd fd_;  // declared first: closed after the console
    std::unique_ptr<morvelin::platform::Console> console_;
};

// Joins lines with CR LF after each (the listing's and the console's line end).
std::string CrLf(const std::vector<std::string>& lines);
