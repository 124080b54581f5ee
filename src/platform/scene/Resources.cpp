/*
 * Serves the game's built-in assets from a folder on disk. The current folder is one shared source
 * that loading and listing both go through, and changing the directory swaps the whole source,
 * along with what it has loaded.
 */
#include "platform/scene/Resources.h"

#include "platform/base/Exception.h"
#include "platform/base/Files.h"
#include "platform/base/Global.h"
#include "platform/base/TypeName.h"

namespace backline {
namespace {

struct ResourceFolder final : AssetSource {
    explicit ResourceFolder(std::filesystem::path root) : Root(std::move(root)) {}

    std::optional<std::string> ReadBytes(std::string_view name, std::string_view extension) override {
        // A rejected name reads as a missing file, and the disk is not touched. The extension must
        // bring its own dot, as none is added.
        return IsSafeRelativePath(name) ? TryReadFile(Root / fmt::format("{}{}", name, extension)) : std::nullopt;
    }

    std::string Describe(std::string_view name, std::string_view extension) const override {
        // Messages show this path even when SetDirectory has chosen another root.
        return fmt::format("content/resources/{}{}", name, extension);
    }

    std::filesystem::path Root;
};

struct Current {
    std::shared_ptr<ResourceFolder> Folder = std::make_shared<ResourceFolder>(ContentDirectory() / "resources");
};

} // namespace

std::shared_ptr<AssetSource> detail::ResourceSource() {
    return RunGlobal<Current>().Folder;
}

AssetSource& Resources::Source() {
    return *RunGlobal<Current>().Folder;
}

void Resources::SetDirectory(const std::filesystem::path& folder) {
    // Whoever still shares the old source keeps it alive, but a plain reference from Source() does
    // not.
    RunGlobal<Current>().Folder = std::make_shared<ResourceFolder>(folder);
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) {
    const auto& root = RunGlobal<Current>().Folder->Root;
    std::vector<std::string> paths;
    for (const auto& file : ListFiles(root / folder, extension)) {
        const std::string path = file.lexically_relative(root);
        // "Scenes/Harbour.xml" has 18 characters, and dropping the 4 of ".xml" leaves
        // "Scenes/Harbour", a path that TryLoad accepts.
        paths.push_back(path.substr(0, path.size() - extension.size()));
    }
    return paths;
}

void Resources::FailMissing(std::string_view path, const std::type_info& type) {
    Throw(ExceptionType::Content, "The resources hold no {} \"{}\"", TypeName(type), path);
}

} // namespace backline
