// SPDX-License-Identifier: GPL-3.0-or-later
// The run from the banner to the end of shutdown.
#include "app/run_morvelin.h"

#include <memory>

#include "app/command_line.h"
#include "app/file_search.h"
#include "app/annotation_run.h"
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

// The run after the banner, with the services that record the files it uses.
int RunWithFiles(platform::Console& console, const std::vector<std::string>& args, platform::FileUtilities& files) {
    const RunSettings settings = ParseCommandLine(args, console);
    if (settings.HelpRequested) {
        if (settings.HelpOnStandardOutput) {
            platform::Console out = console.OnStandardOutput();
            ShowHelp(out);
        } else {
            ShowHelp(console);
        }
        return 0;
    }
    if (settings.VersionRequested) {
        platform::Console out = console.OnStandardOutput();
        ShowVersion(out);
        return 0;
    }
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
    console.WriteLine(kBanner);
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
