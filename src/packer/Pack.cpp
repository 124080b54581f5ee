/*
 * Runs the registered pack steps stage by stage and rebuilds only the outputs whose digest has
 * changed. Steps hand in files through Write or Produce, which compare with the digests of the
 * last run and stamp each output for this one. The stamps then decide which files are stale, so a
 * step must pass every file it wants kept through one of the two. Faults are collected, not
 * thrown, and stop the run before its next stage.
 */
#include "packer/Pack.h"

#include "platform/base/Crypto.h"
#include "platform/base/Files.h"
#include "platform/base/Global.h"
#include "platform/base/Json.h"
#include "platform/scene/Resources.h"

#include <atomic>
#include <thread>

namespace backline {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view DigestFile = "digests.json";

// Steps of one stage run in the order of registration, which across source files is not fixed, so
// they must not rely on each other.
struct Steps {
    std::multimap<PackStage, void (*)(Pack&)> ByStage;
};

} // namespace

PackStep::PackStep(PackStage stage, void (*run)(Pack&)) {
    Global<Steps>().ByStage.emplace(stage, run);
}

Pack::Pack(fs::path project, fs::path output, fs::path cache)
    : _project(std::move(project)), _output(std::move(output)), _cache(std::move(cache)) {
    if (auto digests = TryFromJson<decltype(_lastDigests)>(TryReadFile(_output / DigestFile).value_or("")))
        _lastDigests = std::move(*digests);
}

std::string Pack::Describe(const fs::path& source) const {
    return source.lexically_relative(_project);
}

std::vector<fs::path> Pack::AssetSources(std::string_view extension) const {
    auto sources = ListFiles(Content() / "resources", extension);
    std::ranges::move(ListFiles(Content() / "bundles", extension), std::back_inserter(sources));
    return sources;
}

std::string Pack::OutputOf(const fs::path& source, std::string_view extension) const {
    // The extension is replaced, so a.png and a.jpg in one folder can lead to the same output;
    // Stamp reports that.
    return source.lexically_relative(Content()).replace_extension(extension);
}

void Pack::Write(const std::string& output, std::string_view bytes) {
    auto digest = Sha256Hex(bytes);
    if (!IsCurrent(output, digest))
        WriteFile(_output / output, bytes, Durability::Rebuildable);
    Stamp(output, std::move(digest));
}

// The digest is of the key, not of the bytes, so a current output is kept without calling make.
// The key must therefore cover everything that the result depends on.
void Pack::Produce(const std::string& output, std::string_view key, const std::function<std::string()>& make) {
    auto digest = Sha256Hex(key);
    if (!IsCurrent(output, digest))
        WriteFile(_output / output, Cached(key, make), Durability::Rebuildable);
    Stamp(output, std::move(digest));
}

std::string Pack::Cached(std::string_view key, const std::function<std::string()>& make) {
    // The output's name plays no part here: equal keys share one cached result, so different kinds
    // of work need different keys.
    const fs::path file = _cache / Sha256Hex(key);
    if (auto bytes = TryReadFile(file))
        return std::move(*bytes);
    std::string bytes = make();
    WriteFile(file, bytes);
    return bytes;
}

std::string Pack::CodeKey(std::string_view path) const {
    // The path may be a single file or a folder, whose files are then all added.
    std::string code = TryReadFile(_project / path).value_or("");
    for (const auto& file : ListFiles(_project / path))
        code += ReadFile(file);
    return Sha256Hex(code);
}

void Pack::Parallel(std::size_t count, const std::function<void(std::size_t)>& job) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> workers;
    // No more workers than jobs: 3 jobs on 8 cores start 3. The core count may be reported as 0,
    // hence the minimum of 1.
    while (workers.size() < std::min<std::size_t>(count, std::max(1u, std::thread::hardware_concurrency()))) {
        workers.emplace_back([&] {
            for (std::size_t index; (index = next++) < count;) {
                // An exception that left the thread would end the program; caught here, it becomes
                // a fault and the worker takes the next index.
                try {
                    job(index);
                } catch (const std::exception& fault) {
                    Fail(fault.what());
                }
            }
        });
    }
}

void Pack::Fail(std::string fault) {
    const std::scoped_lock lock(_mutex);
    _check.Report(std::move(fault));
}

std::set<std::string> Pack::Run() {
    // An interrupted run must not leave digests of files that it has since overwritten.
    fs::remove(_output / DigestFile);
    Resources::SetDirectory(_output / "resources");

    for (const PackStage stage : {PackStage::Convert, PackStage::Derive, PackStage::Check, PackStage::Package}) {
        if (!_check.Faults().empty())
            break;
        if (stage == PackStage::Check) {
            // By now the converted and derived files are stamped, so whatever is left over is
            // removed before the later stages can pick it up.
            RemoveStale("resources");
            RemoveStale("bundles");
        }
        const auto [first, last] = Global<Steps>().ByStage.equal_range(stage);
        for (const auto& [_, run] : std::ranges::subrange(first, last)) {
            try {
                run(*this);
            } catch (const std::exception& fault) {
                Fail(fault.what());
            }
        }
    }

    // After a fault the Package stage may not have run, and its unstamped files would all look
    // stale. The old digests are kept for outputs not reached, while merge lets this run's stamps
    // win.
    if (_check.Faults().empty())
        RemoveStale("server");
    else
        _digests.merge(_lastDigests);
    WriteFile(_output / DigestFile, ToJson(_digests), Durability::Rebuildable);
    return _check.Faults();
}

void Pack::Stamp(const std::string& output, std::string digest) {
    const std::scoped_lock lock(_mutex);
    if (!_digests.emplace(output, std::move(digest)).second)
        _check.Report(fmt::format("{}: two sources make this file", output));
}

bool Pack::IsCurrent(const std::string& output, const std::string& digest) {
    const auto last = _lastDigests.find(output);
    // The file must still exist too, as a matching digest says nothing of an output deleted since.
    return last != _lastDigests.end() && last->second == digest && fs::exists(_output / output);
}

void Pack::RemoveStale(std::string_view folder) const {
    for (const auto& file : ListFiles(_output / folder)) {
        if (!_digests.contains(file.lexically_relative(_output)))
            fs::remove(file);
    }
}

} // namespace backline
