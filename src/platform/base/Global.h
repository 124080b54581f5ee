#pragma once

namespace backline {

/// The process's one T, made on first use and never destroyed, so that no static or late thread can outlive it.
template <class T>
T& Global() {
    static T& instance = *new T();
    return instance;
}

} // namespace backline
