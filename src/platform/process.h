// SPDX-License-Identifier: GPL-3.0-or-later
// Process-wide set-up and the files a stop must settle.
//
// At start the standard descriptors 0, 1 and 2 are made sure to be open (a
// closed one is opened on /dev/null, so that no file the run opens takes its
// number), and the signal dispositions are set: SIGXFSZ is ignored, so that a
// write past the file size limit fails as a write error; SIGPIPE keeps its
// default effect (the process ends by the signal) once the pending files are
// settled.
//
// Ctrl-C (SIGINT), SIGTERM and SIGHUP stop the run where it stands through
// its normal way out, so that nothing written or traced is lost in a buffer:
// the handler only notes the signal, a blocking read returns, and the run
// stops at its next read, trace line or word (SignalStop), unwinding to the
// program entry, which then ends the process as the signal does: Ctrl-C
// shows "^C" and exits with 255 on the DOS face and ends it by the signal on
// the UTF-8 face, SIGTERM and SIGHUP end it by the signal. A
// second such signal before the run has stopped ends the process at once.
//
// A pending file is one written under a temporary name that is renamed over
// its real name when complete. Whatever way the process ends, no temporary is
// left: one marked "kept" is renamed over its name (what was written so far
// is kept), any other is removed. The table of pending files is the one
// state the signal handlers share besides the signal noted; its names are
// stored before a file is marked pending, a temporary is created and marked
// pending while the signals are held back, and the handlers only rename and
// unlink.
#pragma once

#include <signal.h>

#include <string_view>

#include "platform/console.h"

namespace morvelin::platform {

// Opens /dev/null on each of the descriptors 0, 1 and 2 that is closed.
void OpenMissingStandardDescriptors();

// Installs the handlers and dispositions described above.
void InstallSignalHandlers();
// The console's face for the stops that write to standard error themselves:
// on the UTF-8 face Ctrl-C ends the process by the signal, as SIGTERM does
// (the shell shows 130), and the out-of-memory line is "morvelin: ..." in
// the face's language. The DOS face until this is called.
void SetStopFace(const ConsoleFace& face);

// The stop of a run by SIGINT, SIGTERM or SIGHUP: unwinds to the program
// entry, which calls EndBySignal.
struct SignalStop {
    int Number;
};

// Throws SignalStop when one of those signals has arrived.
void StopIfSignalled();
// The signal that has arrived, or 0.
int ArrivedSignal();
// Settles the pending files and ends the process as the signal does (see
// above); the console must be flushed first.
[[noreturn]] void EndBySignal(int number);

// While it lives, the ending signals wait (a temporary is created and
// recorded as pending in one step, as the handlers see it).
class EndingSignalsHeld {
public:
    EndingSignalsHeld();
    ~EndingSignalsHeld();
    EndingSignalsHeld(const EndingSignalsHeld&) = delete;
    EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

private:
    sigset_t before_;
};

// Records a temporary file and the name it replaces; returns its slot, or -1
// when the names are too long for the table or every slot is taken (the
// caller then does without). keepOnStop: a stopped run renames it in place.
int AddPendingFile(std::string_view temporaryName, std::string_view finalName, bool keepOnStop);
// From now on a stop renames the slot's file in place (keep) or removes it.
void KeepPendingFileOnStop(int slot, bool keep);
// The file of the slot was renamed or removed by its owner.
void RemovePendingFile(int slot);
// Renames or removes every pending file (async-signal-safe).
void SettlePendingFiles();

// The out-of-memory stop for the places where no exception can be raised or
// handled any more: the error line written straight to standard error, the
// pending files settled, exit code 1. Like every error stop it does not wait.
[[noreturn]] void StopOutOfMemory();

}  // namespace morvelin::platform
