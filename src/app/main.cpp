// Program entry: the console, the Ctrl-Break handler, the run, and the three
// ways a run can be stopped (error stop, out of memory, I/O error stop).
#include <new>
#include <string>
#include <vector>

#include "app/run.h"
#include "platform/console.h"
#include "platform/errors.h"
#include "platform/io_error.h"
#include "util/cp866.h"

using morvelin::platform::Console;
using morvelin::platform::FatalStop;
using morvelin::platform::IoStop;

int main(int argc, char** argv) {
    Console console;
    morvelin::platform::InstallBreakHandler();
    std::vector<std::string> args(argv + 1, argv + argc);
    try {
        return morvelin::app::RunMorvelin(console, args);
    } catch (const FatalStop& stop) {
        morvelin::platform::ShowFatalError(console, stop.Message);
        return 1;
    } catch (const std::bad_alloc&) {
        static constexpr auto kOutOfMemory = morvelin::util::Cp866("Не хватает памяти");
        morvelin::platform::ShowFatalError(console, kOutOfMemory);
        return 1;
    } catch (const IoStop& stop) {
        console.Flush();
        morvelin::platform::WriteIoStopMessage(stop);
        return stop.Number;
    }
}
