/*
 * Caches the static data as JSON text next to its revision number, in the same store as the local
 * settings.
 */
#include "ui/settings/StaticDataLoader.h"

#include "core/settings/VivizevavoPlayerPrefs.h"
#include "model/data/StaticData.h"
#include "platform/base/Json.h"

namespace backline {
namespace {

constexpr std::string_view DocumentKey = "StaticData";
constexpr std::string_view RevisionKey = "StaticDataRevision";

} // namespace

// Looks only at the document, not at the revision.
bool StaticDataLoader::StaticDataExists() const {
    return VivizevavoPlayerPrefs::HasKey(DocumentKey);
}

// The document goes first, so an interrupted save cannot leave a new revision number beside old
// data.
void StaticDataLoader::Save(const StaticData& data, int revision) {
    VivizevavoPlayerPrefs::SetString(DocumentKey, ToJson(data));
    VivizevavoPlayerPrefs::SetLong(RevisionKey, revision);
}

// Passes no fallback, so check StaticDataExists first.
StaticData StaticDataLoader::Load() const {
    return FromJson<StaticData>(VivizevavoPlayerPrefs::GetStringDecrypted(DocumentKey));
}

void StaticDataLoader::Clear() {
    VivizevavoPlayerPrefs::DeleteKey(DocumentKey);
    VivizevavoPlayerPrefs::DeleteKey(RevisionKey);
}

// Gives -1 when no revision is saved.
int StaticDataLoader::CurrentRevision() const {
    return static_cast<int>(VivizevavoPlayerPrefs::GetLong(RevisionKey, -1));
}

} // namespace backline
