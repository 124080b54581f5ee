#pragma once

#include "platform/base/Members.h"

#include <map>
#include <memory>

namespace backline {

class AssetSource;
class ContentCheck;
class Object;

struct FieldContext {
    /// The object whose component is being read; null inside an asset file.
    Object* Owner = nullptr;
    /// Where the XML came from. Assets that it names are sought there first, then in the resources.
    std::shared_ptr<AssetSource> Source;
    /// Set while the content build is checking.
    ContentCheck* Check = nullptr;
};

struct AssetFile {
    /// As it was asked for, without the extension.
    std::string Name;
    /// For messages.
    std::string Path;
    std::string Bytes;
    std::shared_ptr<AssetSource> Source;
};

/// Shared data loaded from a file. By default that is XML whose root names the class and gives its fields; a class
/// with another format hides `Extension` and `Decode` with its own.
class Asset : public Reflected {
    BACKLINE_TYPE(Reflected);

public:
    using MadeFromMarkup = void;

    static constexpr std::string_view Extension = ".xml";
    static std::shared_ptr<Asset> Decode(AssetFile file);

    /// The name it was loaded by; empty when it was written inside a template.
    std::string AssetName;

    /// Takes its contents from an element: a file's root, or a field written out in place.
    virtual void Read(const FieldContext& context, const Markup& markup);
    virtual void Check(ContentCheck&) {}
};

/// A file's bytes as they are.
class TextAsset : public Asset {
    BACKLINE_TYPE(Asset);

public:
    static constexpr std::string_view Extension = "";
    static std::shared_ptr<Asset> Decode(AssetFile file);

    std::string Text;
};

/// Files to load assets from, such as the resources or a bundle. Each asset is decoded once and shared.
/// It must be held by a shared pointer.
class AssetSource : public std::enable_shared_from_this<AssetSource> {
public:
    virtual ~AssetSource() = default;

    /// Null when there is no such file or it holds another class; throws Content when it is damaged.
    template <class T>
    std::shared_ptr<T> TryLoad(std::string_view name) {
        return std::dynamic_pointer_cast<T>(LoadAsset(name, T::Extension, &T::Decode));
    }

    /// Forgets the assets that nobody else holds, except XML ones, which are small and may have listeners.
    void UnloadUnused();

    virtual std::optional<std::string> ReadBytes(std::string_view name, std::string_view extension) = 0;
    /// The file as messages name it.
    virtual std::string Describe(std::string_view name, std::string_view extension) const;

private:
    using Decoder = std::shared_ptr<Asset> (*)(AssetFile);

    std::shared_ptr<Asset> LoadAsset(std::string_view name, std::string_view extension, Decoder decode);

    std::map<std::pair<std::string, Decoder>, std::shared_ptr<Asset>> _loaded;
};

namespace detail {
std::shared_ptr<AssetSource> ResourceSource();
void ReadInPlace(const FieldContext& context, const Markup& markup, Asset& asset);
[[noreturn]] void FailAsset(const Markup& markup, const std::type_info& type);
} // namespace detail

/// A resource's path, or the asset written out as a child element.
template <std::derived_from<Asset> T>
struct FieldReader<std::shared_ptr<T>> {
    static void Read(const FieldContext& context, const Markup& markup, std::shared_ptr<T>& asset) {
        if constexpr (std::is_default_constructible_v<T>) {
            if (!markup.Children.empty()) {
                asset = std::make_shared<T>();
                return detail::ReadInPlace(context, markup, *asset);
            }
        }
        asset = context.Source ? context.Source->TryLoad<T>(markup.Text) : nullptr;
        if (!asset && !(asset = detail::ResourceSource()->TryLoad<T>(markup.Text)))
            detail::FailAsset(markup, typeid(T));
    }
};

} // namespace backline
