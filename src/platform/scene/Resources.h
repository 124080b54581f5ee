#pragma once

#include "platform/scene/Asset.h"

#include <filesystem>

/// The assets that are built into the game, by their path below content/resources without the extension.
namespace backline::Resources {

AssetSource& Source();
/// For the packer and for tests. Forgets what was loaded.
void SetDirectory(const std::filesystem::path& folder);
/// The paths of the files with that extension in and below a folder, sorted.
std::vector<std::string> List(std::string_view folder, std::string_view extension);
[[noreturn]] void FailMissing(std::string_view path, const std::type_info& type);

template <class T>
std::shared_ptr<T> TryLoad(std::string_view path) {
    return Source().TryLoad<T>(path);
}

/// Throws Content when there is none.
template <class T>
std::shared_ptr<T> Load(std::string_view path) {
    auto asset = TryLoad<T>(path);
    if (!asset)
        FailMissing(path, typeid(T));
    return asset;
}

/// Every T in and below a folder.
template <class T>
std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
    std::vector<std::shared_ptr<T>> assets;
    for (const std::string& path : List(folder, T::Extension)) {
        if (auto asset = TryLoad<T>(path))
            assets.push_back(std::move(asset));
    }
    return assets;
}

} // namespace backline::Resources
