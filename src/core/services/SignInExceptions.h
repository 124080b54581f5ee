#pragma once

#include "platform/base/Exception.h"
#include "platform/base/TypeName.h"

namespace backline {

/// A failure whose class is all that it says. Errors travel as copies of their base, so ask `Is`, not dynamic_cast.
template <class Self>
struct MarkerException : Exception {
    MarkerException() : Exception(fmt::format("Exception of type '{}' was thrown.", TypeName(typeid(Self)))) {}

    static bool Is(const std::exception& error) { return Self().Message() == error.what(); }
};

struct FacebookLoginNetworkIssueException : MarkerException<FacebookLoginNetworkIssueException> {};
struct GooglePlayAuthenticateCancelException : MarkerException<GooglePlayAuthenticateCancelException> {};
struct GooglePlayAuthenticateNetworkIssueException : MarkerException<GooglePlayAuthenticateNetworkIssueException> {};

} // namespace backline
