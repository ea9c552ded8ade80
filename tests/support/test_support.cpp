// SPDX-License-Identifier: GPL-3.0-or-later
// Scratch directories and runs of the real program for the tests.
#include "support/test_support.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

using namespace morvelin::platform;

#ifndef MORVELIN_BINARY
// Used only when the build defines no path. execv searches no PATH, so a name without a slash is
// looked up in the run's directory, after the chdir.
#define MORVELIN_BINARY "morvelin"
#endif

ScratchDir::ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "morvelin-test-XXXXXX").string();
    // mkdtemp overwrites the six X's in place, so it needs the string's own writable bytes, and
    // `pattern` then holds the real name.
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

ScratchDir::~ScratchDir() {
    std::error_code ignored;
    // A test may have taken away the directory's permissions, and without them the entries could
    // not be removed. Errors go into `ignored`, since a destructor must not throw.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

void ScratchDir::Write(std::string_view name, std::string_view bytes) const { WriteFileBytes(File(name), bytes); }
std::string ScratchDir::Read(std::string_view name) const { return ReadFileBytes(File(name)); }
bool ScratchDir::Exists(std::string_view name) const { return std::filesystem::exists(File(name)); }

void WriteFileBytes(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failed open ends up here too: write does nothing on a stream that has already failed.
    if (!out) throw std::runtime_error("cannot write " + path);
}

// A file that cannot be opened gives an empty string, just as an empty file does;
// ScratchDir::Exists tells the two apart.
std::string ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

namespace {

// In the child: the folders a run searches besides the current directory
// point into `missing` (which does not exist), so that no configuration or
// data installed on the machine is read; then the test's own settings.
void IsolateEnvironment(const std::string& missing, const std::vector<std::string>& environment) {
    ::setenv("HOME", (missing + "/home").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (missing + "/config").c_str(), 1);
    ::setenv("MORVELIN_DATA", (missing + "/data").c_str(), 1);
    ::setenv("LC_ALL", "ru_RU.CP866", 1);  // the DOS face unless a test asks for another locale
    // Settings apply in order, so a later one wins. The split is at the first '=': "A=b=c" sets A
    // to "b=c", and "A=" sets it to empty instead of unsetting it.
    for (const std::string& setting : environment) {
        const std::size_t equals = setting.find('=');
        if (equals == std::string::npos) ::unsetenv(setting.c_str());
        else ::setenv(setting.substr(0, equals).c_str(), setting.substr(equals + 1).c_str(), 1);
    }
}

// The common path of the RunMorvelin functions: input goes through a file, a forked child sets
// itself up and becomes the program, and the parent waits before it reads the captures. Those
// files lie in a scratch directory of their own, so they do not show up in `dir`.
RunResult Run(const std::string& dir, const std::vector<std::string>& args, bool unprivileged,
              const RunOptions& options) {
    ScratchDir io;
    io.Write("stdin", options.Input);
    std::string outPath = io.File("stdout");
    std::string errPath = io.File("stderr");
    std::string inPath = io.File("stdin");

    std::string program = options.Program.empty() ? MORVELIN_BINARY : options.Program;
    // mkdtemp lets only the owner in, hence the wider mode on the directory. Without root there is
    // no user to switch to, and the program runs as the current one.
    if (unprivileged && ::geteuid() == 0) {
        // A copy that the unprivileged user can reach, wherever the build lies.
        program = io.File("morvelin");
        std::filesystem::copy_file(MORVELIN_BINARY, program);
        ::chmod(io.Path().c_str(), 0755);
    }
    pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) {
        ::setsid();
        // The streams are opened before the chdir, so a relative StdoutPath counts from the test's
        // directory, and before the user switch, while root may still create them.
        int in = ::open(inPath.c_str(), O_RDONLY);
        const std::string& stdoutPath = options.StdoutPath.empty() ? outPath : options.StdoutPath;
        const int keep = options.AppendToStdoutPath ? O_APPEND : O_TRUNC;
        int out = ::open(stdoutPath.c_str(), O_WRONLY | O_CREAT | keep, 0644);
        int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // A failed setup gives 127, as a failed execv does; 126 stands for a refused user switch
        // or limit.
        if (in < 0 || out < 0 || err < 0 || ::chdir(dir.c_str()) != 0) ::_exit(127);
        IsolateEnvironment(io.File("missing"), options.Environment);
        ::dup2(in, 0);
        ::dup2(out, 1);
        ::dup2(err, 2);
        // The group goes first: once the user is no longer root, setgid would be refused.
        if (unprivileged && ::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(126);
        for (const auto& [resource, value] : options.Limits) {
            struct rlimit limit {};
            // With the hard limit lowered as well, an unprivileged program cannot raise it again.
            limit.rlim_cur = limit.rlim_max = static_cast<rlim_t>(value);
            if (::setrlimit(resource, &limit) != 0) ::_exit(126);
        }
        // This must follow the dup2 calls, which would open these numbers again.
        for (int fd : options.ClosedDescriptors) ::close(fd);
        if (options.TimeoutSeconds > 0) ::alarm(options.TimeoutSeconds);  // kept across exec
        std::vector<char*> argv;
        argv.push_back(program.data());
        // execv takes pointers to writable chars, so the arguments are copied; `copies` must not
        // change once argv points into it.
        std::vector<std::string> copies(args);
        for (auto& arg : copies) argv.push_back(arg.data());
        argv.push_back(nullptr);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    int status = 0;
    struct rusage usage {};
    ::wait4(child, &status, 0, &usage);
    RunResult result;
    result.PeakKilobytes = usage.ru_maxrss;
    // An exit status of 3 gives 3; a run killed by SIGALRM (14) gives 128 + 14 = 142.
    result.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    // With StdoutPath set, the capture file is never created and Out stays empty.
    result.Out = ReadFileBytes(outPath);
    result.Err = ReadFileBytes(errPath);
    return result;
}

}  // namespace

RunResult RunMorvelin(const std::string& dir, const std::vector<std::string>& args, std::string_view input) {
    RunOptions options;
    // Input is only a view; Run writes its bytes to a file before returning, so the caller's
    // buffer need not live longer.
    options.Input = input;
    return Run(dir, args, false, options);
}

RunResult RunMorvelinWithEnvironment(const std::string& dir, const std::vector<std::string>& args,
                                     const std::vector<std::string>& environment, std::string_view input) {
    RunOptions options;
    options.Input = input;
    options.Environment = environment;
    return Run(dir, args, false, options);
}

RunResult RunMorvelinInLocale(const std::string& dir, const std::vector<std::string>& args, std::string_view input,
                               const char* locale) {
    // This setting is applied after the default LC_ALL and so replaces it.
    return RunMorvelinWithEnvironment(dir, args, {std::string("LC_ALL=") + locale}, input);
}

RunResult RunMorvelinUnprivileged(const std::string& dir, const std::vector<std::string>& args) {
    return Run(dir, args, true, {});
}

RunResult RunMorvelinWithMemoryLimit(const std::string& dir, const std::vector<std::string>& args, long kilobytes) {
    RunOptions options;
    // RLIMIT_AS counts bytes: 65536 kilobytes become 67108864.
    options.Limits = {{RLIMIT_AS, kilobytes * 1024}};
    return Run(dir, args, false, options);
}

RunResult RunMorvelinWith(const std::string& dir, const std::vector<std::string>& args, const RunOptions& options) {
    // Run goes by its parameter, not by the field in the options, so the flag has to be handed
    // over here.
    return Run(dir, args, options.Unprivileged, options);
}

std::string CrLf(const std::vector<std::string>& lines) {
    std::string joined;
    // The last line gets its end too, and an empty list gives an empty string.
    for (const auto& line : lines) joined += line + "\r\n";
    return joined;
}

CapturedConsole::CapturedConsole() : fd_(::memfd_create("console", 0)) {
    if (!fd_.Valid()) throw std::runtime_error("memfd_create failed");
    console_ = std::make_unique<Console>(fd_.Get(), false, false);
}

CapturedConsole::~CapturedConsole() = default;  // the console flushes before its file closes

std::string CapturedConsole::Bytes() {
    console_->Flush();
    std::string bytes;
    char chunk[4096];
    off_t offset = 0;
    for (;;) {
        // pread leaves the file position alone, so the console goes on writing at the end and each
        // call returns everything from the start.
        ssize_t n = ::pread(fd_.Get(), chunk, sizeof chunk, offset);
        if (n <= 0) break;
        bytes.append(chunk, static_cast<std::size_t>(n));
        offset += n;
    }
    return bytes;
}
