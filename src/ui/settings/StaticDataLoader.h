#pragma once

#include "model/contracts/IStaticDataLoader.h"

namespace backline {

/// The static data's cache in the scrambled store.
class StaticDataLoader final : public IStaticDataLoader {
public:
    bool StaticDataExists() const override;
    void Save(const StaticData& data, int revision) override;
    StaticData Load() const override;
    void Clear() override;
    int CurrentRevision() const override;
};

} // namespace backline
