/*
 * Guards the player's data with one lock that belongs to a thread for as long as its outermost
 * guard lives. A guard takes the lock when built and gives it back when destroyed, and its
 * accessors hand out references into the User. Those references should not be used after the guard
 * is gone, as nothing then keeps other threads out.
 */
#include "model/user/UserGuards.h"

#include "model/user/User.h"
#include "platform/base/Global.h"
#include "platform/base/Log.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace backline {
namespace {

constexpr Logger Log{"UserReadGuard"};

// The mutex covers only the owner field and is held briefly; the long hold is expressed by _owner,
// where a default id means free.
class UserLock {
public:
    /// False when the calling thread holds it already.
    bool Acquire(std::chrono::milliseconds timeout) {
        std::unique_lock lock(_mutex);
        // Waiting here would mean waiting for oneself until the timeout.
        if (_owner == std::this_thread::get_id())
            return false;
        if (!_released.wait_for(lock, timeout, [this] { return _owner == std::thread::id(); }))
            Throw(ExceptionType::Timeout, "Was not able to access User. Something is holding the lock.");
        _owner = std::this_thread::get_id();
        return true;
    }

    void Release() {
        const std::lock_guard lock(_mutex);
        _owner = {};
        // Waking one waiter is enough, since only one can become the owner.
        _released.notify_one();
    }

private:
    std::mutex _mutex;
    std::condition_variable _released;
    std::thread::id _owner;
};

} // namespace

// If Acquire throws, the guard was never built and its destructor doesn't run, so another thread's
// lock is not released.
UserReadGuard::UserReadGuard(User& user, std::chrono::milliseconds timeout)
    : _user(user), _ownsLock(RunGlobal<UserLock>().Acquire(timeout)) {
    if (!_ownsLock)
        Log.Warn("UserReadGuard was opened twice within the same thread. Consider passing reference to the "
                 "UserReadGuard instead.");
}

UserReadGuard::~UserReadGuard() {
    // A nested guard leaves the lock alone; otherwise the outer one would lose it halfway through
    // its scope.
    if (_ownsLock)
        RunGlobal<UserLock>().Release();
}

// Defines the read and the write accessor of one area. Area must be the name of a member of User
// as well as the stem of its wrapper types.
#define BACKLINE_USER_AREA(Area)                                                                                       \
    const Area##ReadWrapper& UserReadGuard::Area() const {                                                             \
        return _user.Area;                                                                                             \
    }                                                                                                                  \
    Area##Wrapper& UserWriteGuard::Area() const {                                                                      \
        return _user.Area;                                                                                             \
    }

BACKLINE_USER_AREA(Account)
BACKLINE_USER_AREA(Inventory)
BACKLINE_USER_AREA(LeaderBoard)
BACKLINE_USER_AREA(Community)
BACKLINE_USER_AREA(SagaMap)
BACKLINE_USER_AREA(Building)
BACKLINE_USER_AREA(Tutorial)
BACKLINE_USER_AREA(Narrative)
BACKLINE_USER_AREA(Collectables)
BACKLINE_USER_AREA(Billing)
BACKLINE_USER_AREA(Ads)
BACKLINE_USER_AREA(TreeCounter)
BACKLINE_USER_AREA(BattleOfTheBands)

} // namespace backline
