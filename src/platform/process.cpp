// SPDX-License-Identifier: GPL-3.0-or-later
// Standard descriptors, signal dispositions and the pending-file table.
#include "platform/process.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "platform/fd.h"
#include "platform/messages.h"
#include "util/cp866.h"

namespace morvelin::platform {

namespace {

constexpr std::size_t PendingSlots = 4;
constexpr std::size_t PendingNameBytes = 512;

// One pending file; State is written last when a slot is taken and first
// when it is given back, so a handler never sees half-written names.
struct PendingFile {
    char TemporaryName[PendingNameBytes];
    char FinalName[PendingNameBytes];
    volatile std::sig_atomic_t State;  // Free, Removed or Kept
};

enum : int { Free = 0, RemovedOnStop = 1, KeptOnStop = 2 };

PendingFile pendingFiles[PendingSlots];

volatile std::sig_atomic_t arrivedSignal = 0;

// The console's face, as the stops that write straight to standard error
// need it: Ctrl-C ends a DOS-face run with "^C" and 255, and the out-of-memory
// line is written in the face's language and encoding.
volatile std::sig_atomic_t dosFace = 1;
char outOfMemoryLine[128] = "";
std::size_t outOfMemoryLength = 0;

// The first ending signal is noted; the run stops at its next check. A
// second one ends the process at once.
void OnStopSignal(int number) {
    if (arrivedSignal == 0) {
        arrivedSignal = number;
        return;
    }
    EndBySignal(number);
}

// The signal's default effect, after the pending files are settled.
void OnEndingSignal(int number) {
    SettlePendingFiles();
    ::signal(number, SIG_DFL);
    ::raise(number);
}

// The signals that stop a run.
sigset_t EndingSignals() {
    sigset_t set;
    sigemptyset(&set);
    for (int number : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) sigaddset(&set, number);
    return set;
}

void Install(int number, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    ::sigaction(number, &action, nullptr);
}

}  // namespace

void OpenMissingStandardDescriptors() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        // The lowest free number is the closed one.
        const int opened = ::open("/dev/null", O_RDWR);
        if (opened != fd && opened >= 0) ::close(opened);
    }
}

void InstallSignalHandlers() {
    Install(SIGXFSZ, SIG_IGN);
    Install(SIGPIPE, OnEndingSignal);
    for (int number : {SIGINT, SIGTERM, SIGHUP}) Install(number, OnStopSignal);
}

void StopIfSignalled() {
    if (arrivedSignal != 0) throw SignalStop{arrivedSignal};
}

int ArrivedSignal() { return arrivedSignal; }

void EndBySignal(int number) {
    SettlePendingFiles();
    if (number == SIGINT && dosFace) {
        WriteAll(2, "^C\r\n");
        ::_exit(255);
    }
    ::signal(number, SIG_DFL);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, number);
    ::sigprocmask(SIG_UNBLOCK, &set, nullptr);
    ::raise(number);
    ::_exit(128 + number);  // not reached: the signal ends the process
}

EndingSignalsHeld::EndingSignalsHeld() {
    const sigset_t ending = EndingSignals();
    ::sigprocmask(SIG_BLOCK, &ending, &before_);
}

EndingSignalsHeld::~EndingSignalsHeld() { ::sigprocmask(SIG_SETMASK, &before_, nullptr); }

int AddPendingFile(std::string_view temporaryName, std::string_view finalName, bool keepOnStop) {
    if (temporaryName.size() >= PendingNameBytes || finalName.size() >= PendingNameBytes) return -1;
    for (std::size_t slot = 0; slot < PendingSlots; ++slot) {
        PendingFile& file = pendingFiles[slot];
        if (file.State != Free) continue;
        std::memcpy(file.TemporaryName, temporaryName.data(), temporaryName.size());
        file.TemporaryName[temporaryName.size()] = '\0';
        std::memcpy(file.FinalName, finalName.data(), finalName.size());
        file.FinalName[finalName.size()] = '\0';
        std::atomic_signal_fence(std::memory_order_release);  // the names before the state
        file.State = keepOnStop ? KeptOnStop : RemovedOnStop;
        return static_cast<int>(slot);
    }
    return -1;
}

void KeepPendingFileOnStop(int slot, bool keep) {
    if (slot >= 0 && static_cast<std::size_t>(slot) < PendingSlots && pendingFiles[slot].State != Free)
        pendingFiles[slot].State = keep ? KeptOnStop : RemovedOnStop;
}

void RemovePendingFile(int slot) {
    if (slot >= 0 && static_cast<std::size_t>(slot) < PendingSlots) pendingFiles[slot].State = Free;
}

void SettlePendingFiles() {
    for (PendingFile& file : pendingFiles) {
        const int state = file.State;
        file.State = Free;
        std::atomic_signal_fence(std::memory_order_acquire);
        if (state == KeptOnStop) ::rename(file.TemporaryName, file.FinalName);
        else if (state == RemovedOnStop) ::unlink(file.TemporaryName);
    }
}

void SetStopFace(const ConsoleFace& face) {
    std::string line;
    if (!face.Utf8) {
        line = std::string(MessageText(Msg::Error, face.Lang)) + ": ";
        line += MessageText(Msg::OutOfMemory, face.Lang);
        line += "\r\n";
    } else {
        line = "morvelin: ";
        util::Cp866ToUtf8(MessageText(Msg::OutOfMemory, face.Lang), line);
        line += "\n";
    }
    outOfMemoryLength = std::min(line.size(), sizeof outOfMemoryLine);
    std::memcpy(outOfMemoryLine, line.data(), outOfMemoryLength);
    dosFace = face.Utf8 ? 0 : 1;
}

void StopOutOfMemory() {
    // Before the face is set (nothing is allocated here) the DOS face's line.
    static constexpr auto kDosLine = util::Cp866("Ошибка: Не хватает памяти\r\n");
    WriteAll(2, outOfMemoryLength == 0 ? kDosLine.View() : std::string_view(outOfMemoryLine, outOfMemoryLength));
    SettlePendingFiles();
    ::_exit(1);
}

}  // namespace morvelin::platform
