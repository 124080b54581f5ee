#pragma once

#include "model/commands/CmdBase.h"

namespace backline {

/// Adds the texts that have no table yet. At present there are none.
class InjectTempLocalizationCmd : public CmdBase {
public:
    void Execute() override;
};

/// Reads the marketing counter. The game starts without it, so this never reports an error.
class LoadTreeCountCmd : public CmdBase {
public:
    static constexpr char DataKey[] = "MarketingTreeCount";

    void Execute() override;
};

/// Counts every star and unlock so far as seen, so that the map celebrates only what is earned from now on.
class UpdateSagaMapSeenStatusCmd : public CmdBase {
public:
    void Execute() override;
};

} // namespace backline
