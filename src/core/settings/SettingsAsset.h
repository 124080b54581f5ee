#pragma once

#include "platform/base/Files.h"
#include "platform/base/Json.h"

namespace backline {

/// The JSON resource at that path, laid over the record's defaults; the defaults alone when the build has none.
template <class Record>
Record LoadSettingsAsset(std::string_view resourcePath) {
    const auto text = TryReadFile(ContentDirectory() / "resources" / fmt::format("{}.json", resourcePath));
    return text ? FromJson<Record>(*text) : Record{};
}

} // namespace backline
