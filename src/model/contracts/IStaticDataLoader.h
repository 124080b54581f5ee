#pragma once

namespace backline {

struct StaticData;

/// The device's cache of one static data document.
class IStaticDataLoader {
public:
    virtual ~IStaticDataLoader() = default;

    virtual bool StaticDataExists() const = 0;
    virtual void Save(const StaticData& data, int revision) = 0;
    /// Throws when what is cached cannot be read.
    virtual StaticData Load() const = 0;
    virtual void Clear() = 0;
    /// -1 when nothing is cached.
    virtual int CurrentRevision() const = 0;
};

} // namespace backline
