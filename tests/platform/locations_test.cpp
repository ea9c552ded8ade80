// SPDX-License-Identifier: GPL-3.0-or-later
// The user's configuration folder and the data folder from the environment.
#include "platform/locations.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace morvelin::platform;

namespace {

// Sets (or, for nullptr, unsets) the three variables for the test's length.
class Environment {
public:
    // Each old value is saved before it is replaced, and the destructor puts it back.
    Environment(const char* configHome, const char* home, const char* data) {
        Set("XDG_CONFIG_HOME", configHome);
        Set("HOME", home);
        Set("MORVELIN_DATA", data);
    }
    // A variable that was unset before is unset again rather than left empty, so the two states
    // stay distinct.
    ~Environment() {
        for (const auto& [name, value] : saved_) {
            if (value.has_value()) ::setenv(name.c_str(), value->c_str(), 1);
            else ::unsetenv(name.c_str());
        }
    }
    // A copy would restore the variables a second time, at the end of its own life.
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

private:
    void Set(const std::string& name, const char* value) {
        const char* old = std::getenv(name.c_str());
        // The old value is copied into a string at once, because the pointer from getenv may not
        // survive the setenv below.
        saved_.emplace_back(name, old == nullptr ? std::nullopt : std::optional<std::string>(old));
        if (value == nullptr) ::unsetenv(name.c_str());
        else ::setenv(name.c_str(), value, 1);
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace

TEST(LocationsTest, FoldersFromTheEnvironment) {
    struct Case {
        const char *configHome, *home, *data;
        std::string userConfig, dataFolder;
    };
    const std::string installed = MORVELIN_INSTALLED_DATA;
    // The two folders follow different rules: a relative XDG_CONFIG_HOME falls back to HOME, and a
    // relative HOME leaves the user folder empty, but a relative MORVELIN_DATA is taken as given.
    const std::vector<Case> cases = {
        {"/x/config", "/x/home", "/x/data", "/x/config/morvelin", "/x/data"},
        {nullptr, "/x/home", nullptr, "/x/home/.config/morvelin", installed},
        {"", "/x/home", "", "/x/home/.config/morvelin", installed},   // empty counts as unset
        {"config", "/x/home", nullptr, "/x/home/.config/morvelin", installed},  // a relative one is ignored
        {nullptr, "home", nullptr, "", installed},
        {nullptr, nullptr, "data", "", "data"},
    };
    for (const Case& c : cases) {
        // The object needs a name: an unnamed temporary would restore the variables before the
        // next line reads them. It ends with each pass, so every row starts from the original
        // environment.
        Environment environment(c.configHome, c.home, c.data);
        const Locations where = LocationsFromEnvironment();
        EXPECT_EQ(where.UserConfigFolder, c.userConfig) << c.userConfig;
        EXPECT_EQ(where.DataFolder, c.dataFolder) << c.userConfig;
    }
}
