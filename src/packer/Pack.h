#pragma once

#include "platform/scene/ContentCheck.h"

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <set>

namespace backline {

/// One run of the content build. Outputs are named relative to the output folder, and those that no step wrote in
/// this run are removed. Everything but `Check` may be used from inside `Parallel`.
class Pack {
public:
    Pack(std::filesystem::path project, std::filesystem::path output, std::filesystem::path cache);

    /// The project's content folder.
    std::filesystem::path Content() const { return _project / "content"; }
    const std::filesystem::path& Output() const { return _output; }
    /// A source file as messages name it: "content/songs/x.score".
    std::string Describe(const std::filesystem::path& source) const;
    /// The sources with that extension below content/resources and content/bundles.
    std::vector<std::filesystem::path> AssetSources(std::string_view extension) const;
    /// Where such a source goes: the same place below the output folder, with another extension.
    std::string OutputOf(const std::filesystem::path& source, std::string_view extension) const;

    /// Leaves the file alone when it already holds these bytes.
    void Write(const std::string& output, std::string_view bytes);
    /// Writes what `make` gives, but calls it only when no run has made this `key` before. The key must hold
    /// everything that the result depends on: the sources' text, and `CodeKey` of the converter.
    void Produce(const std::string& output, std::string_view key, const std::function<std::string()>& make);
    /// The cache alone, for a result that is needed in memory.
    std::string Cached(std::string_view key, const std::function<std::string()>& make);
    /// A digest of a folder or file of the project's code ("src/packer/art").
    std::string CodeKey(std::string_view path) const;

    /// Runs the jobs on all cores. An exception from one is reported as a fault.
    void Parallel(std::size_t count, const std::function<void(std::size_t)>& job);

    /// Fails the build, after the running stage. Give "file:line: message".
    void Fail(std::string fault);
    /// Where steps declare names (text keys, sound events) for the templates' checks.
    ContentCheck& Check() { return _check; }

    /// Runs every step, and returns the faults.
    std::set<std::string> Run();

private:
    void Stamp(const std::string& output, std::string digest);
    bool IsCurrent(const std::string& output, const std::string& digest);
    void RemoveStale(std::string_view folder) const;

    std::filesystem::path _project;
    std::filesystem::path _output;
    std::filesystem::path _cache;
    std::mutex _mutex;
    std::map<std::string, std::string> _lastDigests;
    std::map<std::string, std::string> _digests;
    ContentCheck _check;
};

/// `Convert` writes resources and bundle files, `Derive` what needs another step's output, `Check` sees them all
/// through `Resources`, and `Package` makes what the server serves. A stage with faults is the last.
enum class PackStage { Convert, Derive, Check, Package };

/// Registers a step: `const PackStep step(PackStage::Convert, PackArt);`. An exception from it is a fault.
struct PackStep {
    PackStep(PackStage stage, void (*run)(Pack&));
};

} // namespace backline
