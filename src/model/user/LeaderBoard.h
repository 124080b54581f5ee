#pragma once

#include "platform/reactive/Observable.h"

#include <string>

namespace backline {

class JsonMap;

struct LeaderBoardPosition {
    int Position = 0;
    std::string Name;
    int Points = 0;

    void MapJson(JsonMap& json);
};

/// The positions leaderboard. Unlike the other areas, it tells its observers at once, under the writer's guard.
class LeaderBoardReadWrapper {
public:
    const Observable<const LeaderBoardReadWrapper*>& Changed() const { return _changed; }

    std::vector<LeaderBoardPosition> Positions;

protected:
    Subject<const LeaderBoardReadWrapper*> _changed;
};

class LeaderBoardWrapper : public LeaderBoardReadWrapper {
public:
    void NotifyAboutChanges() { _changed.OnNext(this); }
};

} // namespace backline
