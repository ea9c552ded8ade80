// SPDX-License-Identifier: GPL-3.0-or-later
// The search order of the configuration file and of the dictionary folders.
#include "app/file_search.h"

#include <utility>

#include "dict/configuration.h"
#include "platform/file_utils.h"
#include "platform/text_file.h"

namespace morvelin::app {

namespace {

constexpr std::string_view kConfigFile = "morvelin.ini";
constexpr std::string_view kEnglishConfigFile = "en.ini";  // the data folder's English set

// The folder part of a file name: "" for a name without "/", "/" for a file
// at the root.
std::string FolderOf(std::string_view name) {
    const std::size_t slash = name.rfind('/');
    if (slash == std::string_view::npos) return {};
    return std::string(name.substr(0, slash == 0 ? 1 : slash));
}

// The name in the folder ("" is the current directory).
std::string InFolder(std::string_view folder, std::string_view name) {
    return folder.empty() ? std::string(name) : std::string(folder) + "/" + std::string(name);
}

}  // namespace

util::FileName FindConfiguration(const RunSettings& settings, const platform::Locations& where,
                                 platform::Language consoleLanguage) {
    if (settings.ConfigGiven) return settings.ConfigName;
    // A configuration of the user's wins over the language.
    std::vector<std::string> userFolders = {""};
    if (!where.UserConfigFolder.empty()) userFolders.push_back(where.UserConfigFolder);
    for (const std::string& folder : userFolders) {
        std::string candidate = InFolder(folder, kConfigFile);
        if (platform::IsReadableFile(candidate)) return candidate;
    }
    // The system's configuration counts once it sets something: as shipped
    // it is all comments, and the data folder's of the language stands.
    if (!where.SystemConfigFolder.empty()) {
        std::string system = InFolder(where.SystemConfigFolder, kConfigFile);
        if (dict::HoldsSettings(system)) return system;
    }
    if (where.DataFolder.empty()) return kConfigFile;
    const platform::Language language = settings.GlossLanguage.value_or(consoleLanguage);
    if (language == platform::Language::English) {
        std::string english = InFolder(where.DataFolder, kEnglishConfigFile);
        if (platform::IsReadableFile(english)) return english;
    }
    return platform::FindFile(kConfigFile, {where.DataFolder});
}

std::vector<std::string> DictionaryFolders(std::string_view configName, const platform::Locations& where) {
    std::vector<std::string> folders = {""};
    if (!platform::IsStandardStreamName(configName) && platform::IsReadableFile(configName)) {
        std::string folder = FolderOf(configName);
        if (!folder.empty()) folders.push_back(std::move(folder));
    }
    if (!where.DataFolder.empty()) folders.push_back(where.DataFolder);
    return folders;
}

}  // namespace morvelin::app
