// SPDX-License-Identifier: GPL-3.0-or-later
// The two faces of the console as the locale variables choose them: the
// language, the encoding and the line ends of what a run shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_support.h"

namespace {

// Every locale variable unset, then the given ones set.
std::vector<std::string> Locale(std::vector<std::string> settings) {
    std::vector<std::string> environment = {"LC_ALL", "LC_CTYPE", "LC_MESSAGES", "LANG"};
    environment.insert(environment.end(), settings.begin(), settings.end());
    return environment;
}

}  // namespace

TEST(FacesTest, TheConsoleFollowsTheLocaleVariables) {
    static constexpr auto kDosSizes = morvelin::util::Cp866("Размеры словарей: 6/1/5\r\n");
    const std::string dos = std::string(kBanner) + std::string(kDosSizes.View()) + "1 / 1 (1) / 2\r\n";
    const std::string russian = "Morvelin, v.1.20, 2002\nРазмеры словарей: 6/1/5\n1 / 1 (1) / 2\n";
    const std::string english = "Morvelin, v.1.20, 2002\nDictionary sizes: 6/1/5\n1 / 1 (1) / 2\n";
    struct Case {
        std::vector<std::string> settings;
        const std::string& console;
    };
    const std::vector<Case> cases = {
        {{"LC_ALL=ru_RU.CP866"}, dos},
        {{"LANG=ru_RU.IBM866"}, dos},
        {{"LC_CTYPE=ru_RU.cp866", "LC_MESSAGES=en_US.UTF-8"}, dos},  // the DOS face is Russian
        {{"LANG=ru_RU.UTF-8"}, russian},
        {{"LC_ALL=C"}, english},
        {{"LC_ALL=POSIX"}, english},
        {{}, english},  // no locale at all
        {{"LANG=C.UTF-8"}, english},
        {{"LANG=en_US.UTF-8"}, english},
        {{"LC_ALL=en_US.UTF-8", "LANG=ru_RU.CP866"}, english},  // LC_ALL over LANG
        {{"LC_ALL=", "LANG=ru_RU.UTF-8"}, russian},              // an empty one is not set
        {{"LANG=en_US.UTF-8", "LC_MESSAGES=ru_RU.UTF-8"}, russian},
        {{"LANG=ru_RU.UTF-8", "LC_MESSAGES=C"}, english},
    };
    ScratchDir dir;
    WriteSmallDictionaries(dir);
    dir.Write("text.txt", "mi zeto\n");
    for (const Case& c : cases) {
        const std::string label = c.settings.empty() ? "none" : c.settings[0];
        RunResult r = RunMorvelinWithEnvironment(dir.Path(), {"text.txt", "out.txt"}, Locale(c.settings));
        EXPECT_EQ(r.ExitCode, 0) << label;
        EXPECT_EQ(r.Err, c.console) << label;
    }
}
