#pragma once

#include "platform/scene/Asset.h"

namespace backline {

/// The resource "Theme": named colours, text styles and whatever else the screens share.
class Theme : public Asset {
    BACKLINE_TYPE(Asset);

public:
    /// The element <kind name="..."/>, or null.
    static const Markup* Find(std::string_view kind, std::string_view name);

    void Read(const FieldContext&, const Markup& markup) override { _entries = markup.Children; }

private:
    std::vector<Markup> _entries;
};

} // namespace backline
