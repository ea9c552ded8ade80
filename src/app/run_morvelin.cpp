// SPDX-License-Identifier: GPL-3.0-or-later
// The run from the banner to the end of shutdown.
#include "app/run_morvelin.h"

#include <memory>

#include "app/command_line.h"
#include "app/file_search.h"
#include "app/annotation_run.h"
#include "platform/errors.h"
#include "dict/configuration.h"
#include "platform/file_utils.h"
#include "platform/io_error.h"
#include "platform/locations.h"

namespace morvelin::app {

namespace {

constexpr auto kBanner = "Morvelin, v." MORVELIN_VERSION ", 2002";

// The configuration file found for the run, read, with the folders in which
// its dictionaries are looked for.
dict::Configuration FindAndReadConfiguration(const RunSettings& settings, platform::FileUtilities& files,
                                             platform::Language consoleLanguage) {
    const platform::Locations where = platform::LocationsFromEnvironment();
    const util::FileName configName = FindConfiguration(settings, where, consoleLanguage);
    dict::Configuration config = dict::ReadConfiguration(configName, files);
    config.SearchFolders = DictionaryFolders(configName, where);
    return config;
}

// The help or the version, written on standard output; a write that fails
// there (a full disk, /dev/full) is a write error, as for a listing.
void ShowOnStandardOutput(const platform::Console& console, void (*show)(platform::Console&)) {
    platform::Console out = console.OnStandardOutput();
    show(out);
    out.Flush();
    if (out.WriteFailed()) platform::IoErrorStop(platform::WriteError, "writing \"\"", true);
}

// The run with the services that record the files it uses. The DOS face
// shows its banner first, whatever follows; the UTF-8 face shows none before
// the help and the version on standard output, and neither face one when
// quiet.
int RunWithFiles(platform::Console& console, const std::vector<std::string>& args, platform::FileUtilities& files) {
    RunSettings settings;
    try {
        settings = ParseCommandLine(args, console);
    } catch (const platform::FatalStop&) {
        if (console.IsDosFace()) console.WriteLine(kBanner);
        throw;
    }
    const bool ownOutput = settings.HelpOnStandardOutput || settings.VersionRequested;
    if (!settings.Quiet && (console.IsDosFace() || !ownOutput)) console.WriteLine(kBanner);
    if (settings.HelpRequested) {
        if (settings.HelpOnStandardOutput) ShowOnStandardOutput(console, ShowHelp);
        else ShowHelp(console);
        return 0;
    }
    if (settings.VersionRequested) {
        ShowOnStandardOutput(console, ShowVersion);
        return 0;
    }
    if (settings.ConsoleInput) ShowConsoleInputMessage(console);
    const dict::Configuration config = FindAndReadConfiguration(settings, files, console.Lang());
    // The run's tables (the affix table alone takes 27 KB) are made once, on
    // the heap: the program runs in a small stack.
    const auto run = std::make_unique<AnnotationRun>(settings, config, files, console);
    run->AnnotateAndShutDown();
    return 0;
}

}  // namespace

int RunMorvelin(platform::Console& console, const std::vector<std::string>& args) {
    platform::FileUtilities files(console);
    try {
        return RunWithFiles(console, args, files);
    } catch (platform::IoStop& stop) {
        // Asked once the run is unwound: a stop line appended to the input,
        // a dictionary or the trace would damage the file.
        stop.StandardOutputGuarded = files.Protected().CoversStandardOutput();
        throw;
    }
}

}  // namespace morvelin::app
