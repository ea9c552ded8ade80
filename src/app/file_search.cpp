// The search order of the configuration file and of the dictionary folders.
#include "app/file_search.h"

#include <utility>

#include "platform/file_utils.h"
#include "platform/text_file.h"

namespace morvelin::app {

namespace {

constexpr std::string_view kConfigFile = "morvelin.ini";

// The folder part of a file name: "" for a name without "/", "/" for a file
// at the root.
std::string FolderOf(std::string_view name) {
    const std::size_t slash = name.rfind('/');
    if (slash == std::string_view::npos) return {};
    return std::string(name.substr(0, slash == 0 ? 1 : slash));
}

}  // namespace

util::FileName FindConfiguration(const RunSettings& settings, const platform::Locations& where) {
    if (settings.ConfigGiven) return settings.ConfigName;
    std::vector<std::string> folders = {""};
    if (!where.UserConfigFolder.empty()) folders.push_back(where.UserConfigFolder);
    if (!where.DataFolder.empty()) folders.push_back(where.DataFolder);
    return platform::FindFile(kConfigFile, folders);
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
