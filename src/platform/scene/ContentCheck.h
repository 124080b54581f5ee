#pragma once

#include "platform/base/Members.h"

#include <map>
#include <set>
#include <string>

namespace backline {

class Asset;
class Prefab;

/// The content build's look at templates and assets. Each fault is recorded with the file and line of the component
/// or asset whose `Check` is running.
class ContentCheck {
public:
    static constexpr std::string_view TextKey = "text key";
    /// Lower-cased file stems.
    static constexpr std::string_view BundleAsset = "bundle asset";

    /// Makes a name of some kind (a text key, a sound event) known.
    void Declare(std::string_view kind, std::string_view name);
    bool Has(std::string_view kind, std::string_view name) const;
    bool HasAnyStartingWith(std::string_view kind, std::string_view prefix) const;

    void Fail(std::string_view message);
    void Require(std::string_view kind, std::string_view name);
    /// An empty key passes.
    void RequireText(std::string_view key);

    /// The class of the data context that the template under check is given from outside, if that is known.
    const TypeInfo* DataType() const { return _dataType; }
    /// Checks a template; a list checks its item template with the items' class.
    void CheckTemplate(const Prefab& prefab, const TypeInfo* dataType);
    void CheckAsset(Asset& asset, std::string where);

    /// Records a fault that already names its place.
    void Report(std::string fault) { _faults.insert(std::move(fault)); }
    const std::set<std::string>& Faults() const { return _faults; }

private:
    template <class Subject>
    void CheckAt(Subject& subject, std::string where);

    std::set<std::pair<std::string, std::string>> _names;
    std::set<std::pair<const Prefab*, const TypeInfo*>> _running;
    std::set<std::string> _faults;
    std::string _where;
    const TypeInfo* _dataType = nullptr;
};

} // namespace backline
