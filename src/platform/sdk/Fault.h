#pragma once

#include <optional>
#include <string>
#include <utility>

namespace backline::sdk {

/// Makes the next call of a service fail, the way the real one now and then would.
class Fault {
public:
    void Arm(std::string reason = "Unknown") { _reason = std::move(reason); }
    std::optional<std::string> Take() { return std::exchange(_reason, std::nullopt); }

private:
    std::optional<std::string> _reason;
};

} // namespace backline::sdk
