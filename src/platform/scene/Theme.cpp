/*
 * Walks the entries of the shared "Theme" resource in order, so the first of two with one kind and
 * name wins.
 */
#include "platform/scene/Theme.h"

#include "platform/scene/Resources.h"

namespace backline {

BACKLINE_MEMBERS(Theme);

const Markup* Theme::Find(std::string_view kind, std::string_view name) {
    if (const auto theme = Resources::TryLoad<Theme>("Theme")) {
        for (const Markup& entry : theme->_entries) {
            if (entry.Name == kind && entry.TextOf("name") == name)
                return &entry;
        }
    }
    return nullptr;
}

} // namespace backline
