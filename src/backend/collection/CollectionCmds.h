#pragma once

#include "model/band/Song.h"
#include "model/client/AppFunctionCmd.h"
#include "model/functions/FunctionRecords.h"

namespace backline {

/// A function whose change shows at once. `Edit` runs before the call is queued, again if the figures are fetched while
/// it waits, and `UndoTransaction` when the call is lost. An edit that cannot be made throws before it changes
/// anything; the command then fails without a call.
template <class TInput>
class EditFirstCmd : public AppFunctionCmd<TInput> {
public:
    void Execute() override {
        this->Step([this] {
            Edit();
            Submit();
        })();
    }

    void EditAgain() final { Edit(); }

protected:
    /// Runs again when the figures it edited are replaced while the call waits its turn, so it keeps no more than the
    /// last edit's undo.
    virtual void Edit() = 0;
    virtual void Submit() { FunctionCmdBase::Execute(); }
};

/// The only one of them that is also undone when the backend refuses.
class SellSongCmd : public EditFirstCmd<SellSongInput> {
public:
    explicit SellSongCmd(std::vector<std::string> ids);

private:
    void Edit() override;
    void Submit() override;
    void OnError(int code) override;
    void UndoTransaction() override;

    std::vector<std::string> _ids;
    std::vector<SongPtr> _songs;
    int _unity = 0;
};

class UsePerformerShardsCmd : public EditFirstCmd<UseShardsInput> {
public:
    /// The amounts are by shard id.
    UsePerformerShardsCmd(int performerId, std::map<int, int> shardAmounts);

private:
    void Edit() override;
    void UndoTransaction() override;
    /// 1 uses the shards, -1 takes that back.
    void Apply(int direction) const;

    int _performerId;
    std::map<int, int> _shardAmounts;
};

class UnlockCollectableCmd : public EditFirstCmd<IdInput> {
public:
    explicit UnlockCollectableCmd(int id);

private:
    void Edit() override;
    void UndoTransaction() override;

    int _id;
};

class AddStarCollectablePieceCmd : public EditFirstCmd<StarPieceInput> {
public:
    explicit AddStarCollectablePieceCmd(int mapNodeId);

private:
    void Edit() override;
    void UndoTransaction() override;

    int _mapNodeId;
    int _collectableId = 0;
};

/// Changes nothing until the backend has agreed.
class UpgradeSongLibraryCmd : public AppFunctionCmd<> {
public:
    UpgradeSongLibraryCmd();

private:
    void OnSuccess() override;
    void OnError(int code) override;
};

} // namespace backline
