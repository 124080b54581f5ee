#include "platform/base/Exception.h"
#include "tools/editor/files/MidiFile.h"

#include <algorithm>
#include <cstdlib>

using namespace backline;
using namespace backline::editor;

/// Any bytes are refused with a reason, or give a rising grid from 0.
extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) {
    try {
        const auto times = CalculateBeatTimesFromMidi(MidiFile::Parse({bytes, size}));
        if (times.size() < 2 || times.front() != 0 || !std::ranges::is_sorted(times))
            std::abort();
    } catch (const Exception&) {
        // A refusal is a good answer.
    }
    return 0;
}
