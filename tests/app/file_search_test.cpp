// SPDX-License-Identifier: GPL-3.0-or-later
// The configuration a run reads: the current directory, the user's folder,
// the system's folder once its file sets a key, then the data folder's of
// the gloss language; and the shipped system file, which sets nothing.
#include "app/file_search.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "dict/configuration.h"
#include "support/test_support.h"

using namespace morvelin;

TEST(FileSearchTest, SystemConfigurationCountsOnceItSetsAKey) {
    struct Case {
        std::string system;  // the system's morvelin.ini; "" for none
        bool user;           // the user's folder holds one
        std::string found;   // the folder of the configuration read
    };
    const std::string comments = "; nothing set\r\n;cxefa=en/cxefa.dic\r\n\r\nno key here\r\nkey=unknown\r\n";
    const Case cases[] = {
        {"", false, "data"},
        {comments, false, "data"},
        {"analizo=reguloj\r\n", false, "etc"},
        {"CXEFA=x.dic", false, "etc"},  // keys in any case, a last line without its end
        {"analizo=reguloj\r\n", true, "user"},
    };
    for (const Case& c : cases) {
        ScratchDir root;
        for (const char* folder : {"user", "etc", "data"}) std::filesystem::create_directories(root.File(folder));
        root.Write("data/morvelin.ini", "cxefa=cxefa.dic\r\n");
        if (!c.system.empty()) root.Write("etc/morvelin.ini", c.system);
        if (c.user) root.Write("user/morvelin.ini", "");
        const platform::Locations where{root.File("user"), root.File("etc"), root.File("data")};
        const util::FileName found = app::FindConfiguration(app::RunSettings{}, where, platform::Language::Russian);
        EXPECT_EQ(found, root.File(c.found + "/morvelin.ini")) << c.system;
    }
}

TEST(FileSearchTest, TheShippedSystemConfigurationSetsNothing) {
    const std::string shipped = std::string(MORVELIN_SOURCE_DIR) + "/packaging/morvelin.ini";
    ASSERT_TRUE(std::filesystem::exists(shipped));
    EXPECT_FALSE(dict::HoldsSettings(shipped));
    EXPECT_TRUE(dict::HoldsSettings(std::string(MORVELIN_SOURCE_DIR) + "/data/en.ini"));
    EXPECT_FALSE(dict::HoldsSettings("/nonexistent/morvelin.ini"));
}
