// SPDX-License-Identifier: GPL-3.0-or-later
// Program entry: the standard descriptors and signal handlers, the console,
// the run, and the three ways a run can be stopped (error stop, out of
// memory, I/O error stop).
#include <cstdlib>
#include <exception>
#include <new>
#include <string>
#include <vector>

#include "app/run_morvelin.h"
#include "platform/console.h"
#include "platform/errors.h"
#include "platform/io_error.h"
#include "platform/process.h"

using morvelin::platform::Console;
using morvelin::platform::FatalStop;
using morvelin::platform::IoStop;

namespace {

// Reached when no exception could be raised (its own memory could not be had)
// or when memory ran out while a stop was being shown: both are the
// out-of-memory stop. Anything else that ends here is a fault of the program.
[[noreturn]] void OnTerminate() {
    const std::exception_ptr current = std::current_exception();
    if (current == nullptr) morvelin::platform::StopOutOfMemory();
    try {
        std::rethrow_exception(current);
    } catch (const std::bad_alloc&) {
        morvelin::platform::StopOutOfMemory();
    } catch (...) {
    }
    morvelin::platform::SettlePendingFiles();
    std::abort();
}

// The run and its stops; the exit code. A run stopped by a signal comes
// back with the signal still noted.
int RunAndShowStops(Console& console, int argc, char** argv) {
    try {
        std::vector<std::string> args(argv + 1, argv + argc);
        return morvelin::app::RunMorvelin(console, args);
    } catch (const morvelin::platform::SignalStop&) {
        return 0;
    } catch (const FatalStop& stop) {
        morvelin::platform::ShowFatalError(console, stop);
        return 1;
    } catch (const std::bad_alloc&) {
        morvelin::platform::ShowFatalError(console, FatalStop{morvelin::platform::Msg::OutOfMemory, {}, {}});
        return 1;
    } catch (const IoStop& stop) {
        console.Flush();
        // On the UTF-8 face the line is the console's alone: a listing piped
        // on never carries it.
        if (!console.IsDosFace()) {
            std::string line = morvelin::platform::IoStopMessage(stop);
            if (line.ends_with("\r\n")) line.resize(line.size() - 2);
            console.Write("morvelin: ");
            console.WriteVerbatim(line);
            console.WriteLine();
            return stop.Number;
        }
        const bool written = morvelin::platform::WriteIoStopMessage(stop);
        // Standard output that failed cannot be trusted to carry its own stop line.
        if (!written || stop.OnStandardOutput) console.WriteVerbatim(morvelin::platform::IoStopMessage(stop));
        return stop.Number;
    }
}

}  // namespace

int main(int argc, char** argv) {
    morvelin::platform::OpenMissingStandardDescriptors();
    morvelin::platform::InstallSignalHandlers();
    std::set_terminate(OnTerminate);
    Console console;
    morvelin::platform::SetStopFace(console.Face());
    const int code = RunAndShowStops(console, argc, argv);
    // Ctrl-C, SIGTERM or SIGHUP: the run is unwound (its files written out);
    // the process ends as the signal does, also when it came at the very end.
    if (const int signal = morvelin::platform::ArrivedSignal(); signal != 0) {
        console.Flush();
        morvelin::platform::EndBySignal(signal);
    }
    return code;
}
