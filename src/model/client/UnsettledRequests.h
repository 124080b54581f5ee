#pragma once

#include <map>
#include <optional>
#include <string>

namespace backline {

/// The calls that change what the player holds and whose answer was lost, by what they ask. A call that asks the same
/// again is the same intent: it repeats the lost one's request id, so that the backend carries it out once, whichever
/// of them reaches it. An answer to that id settles it. Kept for one run of the game (`RunGlobal`).
class UnsettledRequests {
public:
    /// The id of a lost call that asked the same, if there is one.
    std::optional<std::string> IdOf(const std::string& request) const {
        const auto lost = _ids.find(request);
        return lost != _ids.end() ? std::optional(lost->second) : std::nullopt;
    }

    void Lost(const std::string& request, const std::string& id) { _ids[request] = id; }

    void Answered(const std::string& request, const std::string& id) {
        if (const auto lost = _ids.find(request); lost != _ids.end() && lost->second == id)
            _ids.erase(lost);
    }

private:
    std::map<std::string, std::string> _ids;
};

} // namespace backline
