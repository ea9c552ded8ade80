// The run from the banner to the end of shutdown.
#include "app/run.h"

#include "app/command_line.h"
#include "app/start_up.h"
#include "dict/configuration.h"
#include "platform/file_utils.h"

namespace morvelin::app {

namespace {

// The pieces are joined at compile time, so MORVELIN_VERSION must expand to a string literal.
constexpr auto kBanner = "Morvelin, v." MORVELIN_VERSION ", 2002";

}  // namespace

int RunMorvelin(platform::Console& console, const std::vector<std::string>& args) {
    platform::FileUtilities files(console);
    console.WriteLine(kBanner);

    const RunSettings settings = ParseCommandLine(args, console);
    // Answered before the configuration is read, so a missing or faulty one cannot keep the help
    // from showing.
    if (settings.HelpRequested) {
        ShowHelp(console);
        return 0;
    }
    const dict::Configuration config = dict::ReadConfiguration(settings.ConfigName, files);
    // Declared last, so it is destroyed before the settings, configuration and file services
    // passed to it.
    Run run(settings, config, files, console);
    run.AnnotateAndShutDown();
    return 0;
}

}  // namespace morvelin::app
