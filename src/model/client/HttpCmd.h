#pragma once

#include "model/commands/CmdBase.h"
#include "platform/base/Json.h"

namespace backline {

/// The part of `HttpCmd` that does not depend on its response.
class HttpCmdBase : public CmdBase {
public:
    /// Throws when `Init` has not given it an address.
    void Execute() override;

protected:
    /// A GET.
    void Init(std::string url) { _url = std::move(url); }

    /// A POST of the request's JSON.
    template <class TRequest>
    void Init(std::string url, const TRequest& request) {
        _url = std::move(url);
        _dto = ToJson(request);
    }

    virtual CommandProgress Starting() { return CommandProgress::Proceed; }

private:
    virtual void Accept(const std::string& body) = 0;

    std::string _url;
    std::optional<std::string> _dto;
};

/// A plain HTTP call with a JSON response. A status other than 2xx is an error.
template <class TResponse = RawJson>
class HttpCmd : public HttpCmdBase {
public:
    /// Empty for an empty body, and for a call that `Starting` skipped.
    std::optional<TResponse> Result;

protected:
    virtual void OnOk(const std::optional<TResponse>&) {}

private:
    void Accept(const std::string& body) final {
        if (!body.empty())
            Result = FromJson<TResponse>(body);
        OnOk(Result);
    }
};

} // namespace backline
