// SPDX-License-Identifier: GPL-3.0-or-later
// Runs from directories that do not hold the files: which configuration and
// which dictionary a run reads when several places hold one (the current
// directory, the user's configuration folder, the folder of the /i
// configuration, the data folder of MORVELIN_DATA), and the Unix
// conventions of the command line (--help, -h, --version, "-").
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"

using namespace morvelin::util;

namespace {

// A root dictionary whose one root hund carries the gloss, so that the
// listing of "hundo" tells which file was read.
std::string RootsGlossing(const std::string& gloss) { return CrLf({"hund\t" + gloss}); }

// A scratch tree with the folders a run may look in: run/ (the current
// directory), conf/ (for /i), user/morvelin/ (XDG_CONFIG_HOME=user),
// home/.config/morvelin/ (HOME=home) and data/ (MORVELIN_DATA). The affix
// files lie in data/ only.
class SearchTree {
public:
    SearchTree() {
        for (const char* folder : {"run", "conf", "user/morvelin", "home/.config/morvelin", "data"})
            std::filesystem::create_directories(root_.File(folder));
        root_.Write("data/sufikso.dic", CrLf({"o."}));
        root_.Write("data/prefikso.dic", "");
        root_.Write("run/text.txt", CrLf({"hundo"}));
    }
    void Write(const std::string& name, const std::string& bytes) const { root_.Write(name, bytes); }
    std::string File(const std::string& name) const { return root_.File(name); }
    // Runs in run/ with the listing of only the analyses on standard output.
    // The environment settings given come after the tree's own.
    RunResult Run(std::vector<std::string> args, const std::vector<std::string>& environment = {}) const {
        args.insert(args.begin(), "/1/a/p");
        args.emplace_back("text.txt");
        std::vector<std::string> settings = {"XDG_CONFIG_HOME=" + root_.File("user"), "HOME=" + root_.File("home"),
                                             "MORVELIN_DATA=" + root_.File("data")};
        settings.insert(settings.end(), environment.begin(), environment.end());
        return RunMorvelinWithEnvironment(root_.File("run"), args, settings);
    }

private:
    ScratchDir root_;
};

}  // namespace

TEST(FileSearchTest, DictionaryHereThenBesideTheConfigurationThenInTheDataFolder) {
    struct Case {
        std::vector<std::string> holders;  // the folders holding a cxefa.dic that glosses hund by their name
        std::string config;                // the /i argument; "" for none
        std::string gloss;                 // the one the listing shows
    };
    const std::vector<Case> cases = {
        {{"run", "conf", "data"}, "/i../conf/x.ini", "run"},
        {{"conf", "data"}, "/i../conf/x.ini", "conf"},
        {{"conf", "data"}, "ABSOLUTE", "conf"},
        {{"run", "data"}, "ABSOLUTE", "run"},
        {{"data"}, "/i../conf/x.ini", "data"},
        {{"data"}, "", "data"},
        {{"conf"}, "/i../conf/absent.ini", ""},  // no configuration read: conf/ is not searched
    };
    for (const Case& c : cases) {
        SearchTree tree;
        tree.Write("conf/x.ini", CrLf({"separiloj=aeo"}));
        for (const std::string& holder : c.holders) tree.Write(holder + "/cxefa.dic", RootsGlossing(holder));
        std::vector<std::string> args;
        if (c.config == "ABSOLUTE") args.push_back("/i" + tree.File("conf/x.ini"));
        else if (!c.config.empty()) args.push_back(c.config);
        RunResult r = tree.Run(args);
        const std::string label = c.config + " " + c.gloss;
        if (c.gloss.empty()) {
            static constexpr auto kNoMain = Cp866("Не открыть файл \"cxefa.dic\"");  // the name as given
            EXPECT_EQ(r.ExitCode, 1) << label;
            EXPECT_EQ(r.Err, std::string(kBanner) + ErrorLine(kNoMain.View())) << label;
            continue;
        }
        EXPECT_EQ(r.ExitCode, 0) << label;
        EXPECT_EQ(r.Out, CrLf({"[" + c.gloss + "]-o"})) << label;
        EXPECT_EQ(r.Err, std::string(kBanner) + SizesLine("1/0/1") + "1 / 0 (0) / 1\r\n") << label;
    }
}

TEST(FileSearchTest, ConfigurationHereThenUserFolderThenDataFolder) {
    struct Case {
        std::vector<std::string> holders;       // folders holding a morvelin.ini that names <folder>.dic
        std::vector<std::string> environment;   // over the tree's settings
        std::vector<std::string> args;
        std::string gloss;
    };
    const std::vector<Case> cases = {
        {{"run", "user/morvelin", "home/.config/morvelin", "data"}, {}, {}, "run"},
        {{"user/morvelin", "home/.config/morvelin", "data"}, {}, {}, "user"},
        {{"user/morvelin", "home/.config/morvelin", "data"}, {"XDG_CONFIG_HOME"}, {}, "home"},
        {{"user/morvelin", "home/.config/morvelin", "data"}, {"XDG_CONFIG_HOME=relative"}, {}, "home"},
        {{"home/.config/morvelin", "data"}, {}, {}, "data"},  // XDG_CONFIG_HOME set: HOME is not asked
        {{"data"}, {"XDG_CONFIG_HOME", "HOME"}, {}, "data"},
        {{}, {}, {}, "default"},
        {{"run", "data"}, {}, {"/iabsent.ini"}, "default"},  // /i is not searched for
    };
    for (const Case& c : cases) {
        SearchTree tree;
        for (const char* dict : {"run", "user", "home", "data", "default"}) {
            const std::string name = std::string(dict) == "default" ? "cxefa.dic" : std::string(dict) + ".dic";
            tree.Write("data/" + name, RootsGlossing(dict));
        }
        for (const std::string& holder : c.holders) {
            const std::string dict = holder.substr(0, holder.find('/'));
            tree.Write(holder + "/morvelin.ini", CrLf({"cxefa=" + dict + ".dic"}));
        }
        RunResult r = tree.Run(c.args, c.environment);
        EXPECT_EQ(r.ExitCode, 0) << c.gloss;
        EXPECT_EQ(r.Out, CrLf({"[" + c.gloss + "]-o"})) << c.gloss;
    }
}

TEST(FileSearchTest, WhatTheRunWritesStaysInTheCurrentDirectory) {
    SearchTree tree;
    tree.Write("data/cxefa.dic", RootsGlossing("dog"));
    tree.Write("run/text.txt", CrLf({"hundo zeto"}));
    RunResult r = tree.Run({"/u/d"});
    EXPECT_EQ(r.ExitCode, 0);
    EXPECT_TRUE(std::filesystem::exists(tree.File("run/nekonata.dic")));
    EXPECT_TRUE(std::filesystem::exists(tree.File("run/debug.log")));
    EXPECT_FALSE(std::filesystem::exists(tree.File("data/nekonata.dic")));
    EXPECT_FALSE(std::filesystem::exists(tree.File("data/debug.log")));
}

TEST(CommandLineConventionsTest, HelpAndVersionOnStandardOutput) {
    ScratchDir dir;  // no configuration, no dictionaries
    const RunResult console = RunMorvelin(dir.Path(), {"/h"});
    const std::string help = console.Err.substr(std::string(kBanner).size());
    ASSERT_NE(help.find(" /h"), std::string::npos);
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"--help"}, {"-h"}, {"text.txt", "--help"}, {"/h", "-h"}}) {
        RunResult r = RunMorvelin(dir.Path(), args);
        EXPECT_EQ(r.ExitCode, 0) << args[0];
        EXPECT_EQ(r.Out, help) << args[0];
        EXPECT_EQ(r.Err, kBanner) << args[0];
    }
    RunResult version = RunMorvelin(dir.Path(), {"--version"});
    EXPECT_EQ(version.ExitCode, 0);
    EXPECT_EQ(version.Out, "Morvelin 1.20\r\n");
    EXPECT_EQ(version.Err, kBanner);

    // Every argument is read first: an unknown switch still stops the run.
    static constexpr auto kUnknownQ = Cp866("Неизвестный ключ /q");
    RunResult bad = RunMorvelin(dir.Path(), {"--help", "/q"});
    EXPECT_EQ(bad.ExitCode, 1);
    EXPECT_EQ(bad.Out, "");
    EXPECT_EQ(bad.Err, std::string(kBanner) + ErrorLine(kUnknownQ.View()));
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
}

TEST(CommandLineConventionsTest, DashIsTheStandardStream) {
    ScratchDir dir;
    WriteSmallDictionaries(dir);
    dir.Write("text.txt", CrLf({"Mi vidas hundon."}));
    const std::string source = "Mi  vidas hundon   .";
    const std::string analysis = "[I] vidas [dog]-o-n.";

    RunResult toStdout = RunMorvelin(dir.Path(), {"text.txt", "-"});
    EXPECT_EQ(toStdout.ExitCode, 0);
    EXPECT_EQ(toStdout.Out, CrLf({source, analysis, ""}));
    EXPECT_FALSE(dir.Exists("-"));

    // Input "-" is read as "con" is: a text piped in keeps its source lines
    // (console input is a terminal).
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{{"-", "-"}, {"-", "out.txt"}}) {
        RunResult r = RunMorvelin(dir.Path(), args, CrLf({"Mi vidas hundon."}));
        EXPECT_EQ(r.ExitCode, 0) << args[1];
        const std::string listing = args[1] == "-" ? r.Out : dir.Read("out.txt");
        EXPECT_EQ(listing, CrLf({source, analysis, ""})) << args[1];
        EXPECT_EQ(r.Err, std::string(kBanner) + SizesLine("6/1/5") + "2 / 1 (1) / 3\r\n") << args[1];
    }
}

TEST(FileSearchTest, TheDataFolderGivesTheGlossSetOfTheLanguage) {
    struct Case {
        std::vector<std::string> args;
        std::string locale;      // LC_ALL
        std::string userConfig;  // the folder holding the user's morvelin.ini, if any
        std::string gloss;
    };
    const std::vector<Case> cases = {
        {{}, "ru_RU.UTF-8", "", "hundo"},
        {{}, "ru_RU.CP866", "", "hundo"},
        {{}, "en_US.UTF-8", "", "dog"},
        {{}, "C", "", "dog"},
        {{"--lang=ru"}, "C", "", "hundo"},
        {{"--lang=en"}, "ru_RU.CP866", "", "dog"},
        {{}, "C", "user/morvelin", "user"},          // a configuration of the user's wins
        {{"--lang=en"}, "C", "run", "user"},
        {{"/i../conf/x.ini"}, "C", "", "hundo"},     // so does one named on the command line
    };
    for (const Case& c : cases) {
        SearchTree tree;
        std::filesystem::create_directories(tree.File("data/en"));
        tree.Write("data/cxefa.dic", RootsGlossing("hundo"));
        tree.Write("data/en/cxefa.dic", RootsGlossing("dog"));
        tree.Write("data/morvelin.ini", CrLf({"cxefa=cxefa.dic"}));
        tree.Write("data/en.ini", CrLf({"cxefa=en/cxefa.dic"}));
        tree.Write("data/user.dic", RootsGlossing("user"));
        tree.Write("conf/x.ini", CrLf({"separiloj=aeo"}));
        if (!c.userConfig.empty()) tree.Write(c.userConfig + "/morvelin.ini", CrLf({"cxefa=user.dic"}));
        RunResult r = tree.Run(c.args, {"LC_ALL=" + c.locale});
        const std::string label = c.locale + " " + (c.args.empty() ? "" : c.args[0]);
        EXPECT_EQ(r.ExitCode, 0) << label << r.Err;
        EXPECT_EQ(r.Out, CrLf({"[" + c.gloss + "]-o"})) << label;
    }
    // Without an English configuration the data folder's own one stands.
    SearchTree tree;
    tree.Write("data/cxefa.dic", RootsGlossing("hundo"));
    EXPECT_EQ(tree.Run({"--lang=en"}).Out, CrLf({"[hundo]-o"}));
    RunResult bad = tree.Run({"--lang=eo"});
    EXPECT_EQ(bad.ExitCode, 1);
    EXPECT_EQ(bad.Out, "");
}
