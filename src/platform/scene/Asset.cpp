/*
 * Turns files into typed assets and keeps them for later requests. LoadAsset looks in the cache,
 * reads the bytes and passes them to a decoder; the general decoder chooses the type from the root
 * element's name, while text is taken as it is.
 */
#include "platform/scene/Asset.h"

#include "platform/base/TypeName.h"
#include "platform/scene/ContentCheck.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/TemplateExpansion.h"

namespace backline {

BACKLINE_MEMBERS(Asset);
BACKLINE_MEMBERS(TextAsset);

std::shared_ptr<Asset> Asset::Decode(AssetFile file) {
    // Templates are expanded first, since the root's name decides the type below.
    const Markup root = ExpandTemplate(Markup::Parse(file.Bytes, file.Path));
    if (root.Name == "Object")
        return std::make_shared<Prefab>(root, file.Source);

    const TypeInfo* type = TypeInfo::Named(root.Name);
    // The first shared pointer owns the new object, so one that is no Asset is freed when the cast
    // gives null. An unknown name ends in the same null.
    auto asset = std::dynamic_pointer_cast<Asset>(std::shared_ptr<Reflected>(type ? type->Create() : nullptr));
    if (!asset)
        root.Fail(fmt::format("{} is no kind of asset", root.Name));
    asset->AssetName = file.Name;
    asset->Read({.Source = file.Source}, root);
    return asset;
}

void Asset::Read(const FieldContext& context, const Markup& markup) {
    ReadMembers(*this, context, markup);
}

std::shared_ptr<Asset> TextAsset::Decode(AssetFile file) {
    auto asset = std::make_shared<TextAsset>();
    asset->Text = std::move(file.Bytes);
    return asset;
}

void AssetSource::UnloadUnused() {
    std::erase_if(_loaded, [](const auto& entry) {
        // A count of 1 means that the cache alone holds the asset. What Asset::Decode made stays
        // loaded even then.
        return entry.second.use_count() == 1 && entry.first.second != &Asset::Decode;
    });
}

std::string AssetSource::Describe(std::string_view name, std::string_view extension) const {
    return fmt::format("{}{}", name, extension);
}

std::shared_ptr<Asset> AssetSource::LoadAsset(std::string_view name, std::string_view extension, Decoder decode) {
    // The decoder is part of the key, so one name decoded in two ways gives two separate assets.
    std::pair key(std::string(name), decode);
    if (const auto loaded = _loaded.find(key); loaded != _loaded.end())
        return loaded->second;
    auto bytes = ReadBytes(name, extension);
    // A failed read is not remembered, so a later call tries again.
    if (!bytes)
        return nullptr;
    // The source must itself be owned by a shared pointer here. The key is still needed for the
    // name, so it is moved only after decoding.
    auto asset = decode({key.first, Describe(name, extension), std::move(*bytes), shared_from_this()});
    if (asset) {
        asset->AssetName = name;
        _loaded.emplace(std::move(key), asset);
    }
    return asset;
}

void detail::ReadInPlace(const FieldContext& context, const Markup& markup, Asset& asset) {
    asset.Read(context, markup);
    if (context.Check)
        context.Check->CheckAsset(asset, markup.Where());
}

void detail::FailAsset(const Markup& markup, const std::type_info& type) {
    markup.Fail(fmt::format("{}: there is no {} \"{}\"", markup.Name, TypeName(type), markup.Text));
}

} // namespace backline
