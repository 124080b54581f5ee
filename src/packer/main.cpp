/*
 * Runs the packer from the command line and reports its faults, one to a line, on the error
 * stream. It exits with 0 on success, 1 for faults in the content and 2 for bad options.
 */
#include "packer/Pack.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

std::filesystem::path DefaultCache() {
    // An empty variable counts as unset, and the cache then goes under the home folder, or the
    // current one without HOME.
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache)
        return std::filesystem::path(cache) / "backline-pack";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".cache/backline-pack";
}

} // namespace

int main(int argc, char** argv) {
    std::string source = ".";
    std::string output = "build/content";
    std::string cache = DefaultCache();

    CLI::App options("Turns content/ into resources, bundles and sound packages.");
    options.add_option("--source", source, "The project's folder")->check(CLI::ExistingDirectory);
    options.add_option("--output", output, "Where the results go");
    options.add_option("--cache", cache, "Where slow conversions are remembered");
    options.failure_message(CLI::FailureMessage::help);
    try {
        options.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 also throws for --help, for which exit returns 0.
        return options.exit(error) == 0 ? 0 : 2;
    }

    using std::filesystem::weakly_canonical;
    // The weak form accepts an output folder that does not exist yet.
    const auto faults = backline::Pack(weakly_canonical(source), weakly_canonical(output), cache).Run();
    for (const std::string& fault : faults)
        std::cerr << fault << '\n';
    return faults.empty() ? 0 : 1;
}
