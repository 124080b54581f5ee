/*
 * Copies the .xml, .json and .txt assets to the output unchanged, and in a later stage checks the
 * templates among them. The check first reads the sources to learn which templates are fragments,
 * then declares the assets of each staged bundle, and only then loads the remaining templates,
 * from the resources and from the bundles. It works on what other steps have written and declared,
 * so it belongs in the Check stage, after Convert and Derive.
 */
#include "packer/Pack.h"

#include "platform/base/Files.h"
#include "platform/scene/Asset.h"
#include "platform/scene/Resources.h"

namespace backline {
namespace {

namespace fs = std::filesystem;

/// A bundle before it is packaged. Like the packaged one, it finds its files by stem, in any case.
class StagedBundle final : public AssetSource {
public:
    StagedBundle(const fs::path& folder, fs::path output) : _output(std::move(output)) {
        // Only the file name counts, in lower case, so of two files whose names differ only in
        // case the first one listed stays.
        for (const auto& file : ListFiles(folder))
            Files.emplace(ToLower(file.filename().native()), file);
    }

    std::optional<std::string> ReadBytes(std::string_view name, std::string_view extension) override {
        const auto file = Find(name, extension);
        return file == Files.end() ? std::nullopt : TryReadFile(file->second);
    }

    // Call it only for a file that the bundle has. Since outputs keep the place of their source,
    // "bundles/shop/Panel.xml" below the output folder is reported as
    // "content/bundles/shop/Panel.xml".
    std::string Describe(std::string_view name, std::string_view extension) const override {
        return "content" / Find(name, extension)->second.lexically_relative(_output);
    }

    std::map<std::string, fs::path> Files;

private:
    // The extension is appended as it is given, so it must come in lower case and with its dot:
    // "Panel" and ".xml" look up "panel.xml".
    decltype(Files)::const_iterator Find(std::string_view name, std::string_view extension) const {
        return Files.find(ToLower(name).append(extension));
    }

    fs::path _output;
};

void CopyPlainAssets(Pack& pack) {
    for (const auto extension : {".xml", ".json", ".txt"}) {
        for (const auto& source : pack.AssetSources(extension))
            pack.Write(pack.OutputOf(source, extension), ReadFile(source));
    }
}

// Looks at any depth, since a "from" element may sit anywhere below the root. Its text is the name
// of the included template.
void CollectInclusions(const Markup& markup, std::set<std::string>& included) {
    for (const Markup& child : markup.Children) {
        if (child.Name == "from")
            included.insert(child.Text);
        CollectInclusions(child, included);
    }
}

// A parameter without a default gets its value from an includer, so such a template cannot be
// loaded by itself.
bool NeedsParameters(const Markup& root) {
    return std::ranges::any_of(root.Children,
                               [](const Markup& child) { return child.Name == "Param" && !child.Find("default"); });
}

void CheckAsset(Pack& pack, AssetSource& source, const std::string& name) {
    // Turning the exception into a fault here lets the loop go on, so one run reports the faults
    // of several templates.
    try {
        pack.Check().CheckAsset(*source.TryLoad<Asset>(name), source.Describe(name, ".xml") + ":1");
    } catch (const std::exception& fault) {
        pack.Fail(fault.what());
    }
}

void CheckTemplates(Pack& pack) {
    // A fragment may name objects and members that only its includer has, so it is checked there.
    std::set<std::string> fragments;
    for (const auto& source : pack.AssetSources(".xml")) {
        const Markup root = Markup::Parse(ReadFile(source), pack.Describe(source));
        CollectInclusions(root, fragments);
        // The name must have the form that `Resources::List` gives, because the two are compared
        // below: "content/resources/UI/Shop.xml" becomes "UI/Shop".
        if (NeedsParameters(root))
            fragments.insert(source.lexically_relative(pack.Content() / "resources").replace_extension());
    }

    std::vector<std::shared_ptr<StagedBundle>> bundles;
    std::error_code none;
    // With the error code, a project without bundles gives an empty loop instead of an exception.
    for (const auto& folder : fs::directory_iterator(pack.Output() / "bundles", none)) {
        bundles.push_back(std::make_shared<StagedBundle>(folder, pack.Output()));
        for (const auto& [name, file] : bundles.back()->Files)
            pack.Check().Declare(ContentCheck::BundleAsset, fs::path(name).stem().native());
    }

    // Starts only after the bundles' assets are declared, so that a template can name an asset of
    // any bundle.
    for (const std::string& name : Resources::List("", ".xml")) {
        if (!fragments.contains(name))
            CheckAsset(pack, Resources::Source(), name);
    }
    for (const auto& bundle : bundles) {
        for (const auto& [name, file] : bundle->Files) {
            if (file.extension() == ".xml")
                CheckAsset(pack, *bundle, file.stem());
        }
    }
}

const PackStep copy(PackStage::Convert, CopyPlainAssets);
const PackStep check(PackStage::Check, CheckTemplates);

} // namespace
} // namespace backline
