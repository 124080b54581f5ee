#pragma once

#include <atomic>
#include <cstddef>
#include <utility>

namespace backline::server {

/// Bytes that the requests hold beyond their allowance, shared by every connection.
class Budget {
public:
    explicit Budget(std::size_t bytes) : _left(bytes) {}

    bool Take(std::size_t bytes) {
        auto left = _left.load();
        do {
            if (left < bytes)
                return false;
        } while (!_left.compare_exchange_weak(left, left - bytes));
        return true;
    }

    void Give(std::size_t bytes) { _left += bytes; }

private:
    std::atomic<std::size_t> _left;
};

/// What one request holds: the buffer that its head is read into, and its body.
class Charge {
public:
    /// What a request may hold without drawing on the budget.
    static constexpr std::size_t Allowance = 2 * 1024;

    explicit Charge(Budget& budget) : _budget(budget) {}
    Charge(const Charge&) = delete;
    Charge& operator=(const Charge&) = delete;
    ~Charge() { Clear(); }

    /// False when the budget cannot pay for that much.
    bool HoldHead(std::size_t bytes) { return Hold(bytes, _body); }
    bool HoldBody(std::size_t bytes) { return Hold(_head, bytes); }

    void Clear() {
        _budget.Give(std::exchange(_taken, 0));
        _head = _body = 0;
    }

private:
    bool Hold(std::size_t head, std::size_t body) {
        const std::size_t owed = head + body > Allowance ? head + body - Allowance : 0;
        if (owed > _taken && !_budget.Take(owed - _taken))
            return false;
        _budget.Give(_taken > owed ? _taken - owed : 0);
        _taken = owed;
        _head = head;
        _body = body;
        return true;
    }

    Budget& _budget;
    std::size_t _taken = 0;
    std::size_t _head = 0;
    std::size_t _body = 0;
};

} // namespace backline::server
