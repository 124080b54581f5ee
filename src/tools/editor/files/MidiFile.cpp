/*
 * Turns the bytes of a MIDI file into a tempo map, and that map into beat times in microseconds.
 * Parse reads the header and hands each track chunk to ReadTrack, which sums the delta times and
 * passes meta events to ReadMeta; both lists are sorted at the end, because tracks are read one
 * after another. CalculateBeatTimesFromMidi needs that order, since it steps from beat to beat
 * with TempoWalk, which only moves forward. A failed check throws Format.
 */
#include "tools/editor/files/MidiFile.h"

#include "platform/base/Exception.h"

#include <algorithm>
#include <cmath>

namespace backline::editor {
namespace {

constexpr std::uint8_t SystemExclusive = 0xF0;
constexpr std::uint8_t Escape = 0xF7;
constexpr std::uint8_t Meta = 0xFF;

constexpr std::uint8_t EndOfTrack = 0x2F;
constexpr std::uint8_t SetTempo = 0x51;
constexpr std::uint8_t SetTimeSignature = 0x58;

constexpr int DefaultMicrosecondsPerQuarter = 500'000;
constexpr std::size_t MostBeats = 100'000;

void Require(bool holds, std::string_view fault) {
    if (!holds)
        Throw(ExceptionType::Format, "{}", fault);
}

/// Takes bytes off the front, and throws when they run out.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : _rest(bytes) {}

    bool AtEnd() const { return _rest.empty(); }

    std::string_view Take(std::size_t count) {
        // The check has to come first: substr would quietly return less, and remove_prefix past
        // the end is undefined.
        Require(count <= _rest.size(), "The MIDI file is cut short");
        const std::string_view taken = _rest.substr(0, count);
        _rest.remove_prefix(count);
        return taken;
    }

    std::uint8_t Byte() { return static_cast<std::uint8_t>(Take(1).front()); }

    // The first byte is the highest: 07 A1 20 gives 500,000. More than four bytes would push the
    // first ones out of the value.
    std::uint32_t BigEndian(int byteCount) {
        std::uint32_t value = 0;
        while (byteCount-- > 0)
            value = value << 8 | Byte();
        return value;
    }

    /// Seven bits to a byte, the top bit saying that another follows.
    std::uint32_t VariableLength() {
        // 81 48 gives 1 << 7 | 0x48, which is 200. Four bytes hold 28 bits, so the value can't
        // overflow.
        std::uint32_t value = 0;
        for (int count = 0; count < 4; ++count) {
            const std::uint8_t byte = Byte();
            value = value << 7 | (byte & 0x7F);
            if (byte < 0x80)
                return value;
        }
        Throw(ExceptionType::Format, "The MIDI file has a number that never ends");
    }

private:
    std::string_view _rest;
};

// Counts the bytes after a channel status, whose low half is the channel: 0xC5 has one, 0x93 has
// two. It holds only for 0x80 to 0xEF.
int DataBytesOf(std::uint8_t status) {
    constexpr int ProgramChange = 0xC;
    constexpr int ChannelPressure = 0xD;
    return status >> 4 == ProgramChange || status >> 4 == ChannelPressure ? 1 : 2;
}

// The reader covers just this event's data and is a copy, so bytes left unread here don't shift
// the track.
void ReadMeta(MidiFile& file, std::int64_t tick, std::uint8_t type, ByteReader data) {
    if (type == SetTempo) {
        const auto tempo = static_cast<int>(data.BigEndian(3));
        Require(tempo > 0, "The MIDI file has a tempo of 0");
        file.Tempos.push_back({tick, tempo});
    } else if (type == SetTimeSignature) {
        // The beats in a bar don't affect when a beat starts. The next byte is an exponent: 3
        // gives 1 << 3, an eighth.
        data.Take(1);
        const std::uint8_t powerOfTwo = data.Byte();
        // At 64 a beat is 4 / 64 of a quarter, the sixteenth of a tick on which the exact sum of
        // beats relies.
        Require(powerOfTwo <= 6, "The MIDI file has a time signature in notes shorter than a 64th");
        file.TimeSignatures.push_back({tick, 1 << powerOfTwo});
    }
}

void ReadTrack(MidiFile& file, ByteReader track) {
    std::int64_t tick = 0;
    // It outlives meta events: the standard says otherwise, but files rely on it.
    std::uint8_t runningStatus = 0;
    while (!track.AtEnd()) {
        tick += track.VariableLength();
        const std::uint8_t first = track.Byte();
        if (first == Meta) {
            const std::uint8_t type = track.Byte();
            ReadMeta(file, tick, type, ByteReader(track.Take(track.VariableLength())));
            // The tick already includes this event's delta, so silence before the end of the track
            // counts towards LastTick.
            if (type == EndOfTrack)
                break;
        } else if (first == SystemExclusive || first == Escape) {
            track.Take(track.VariableLength());
        } else if (first >= 0x80) {
            Require(first < SystemExclusive, "The MIDI file has an event of an unknown kind");
            runningStatus = first;
            track.Take(DataBytesOf(runningStatus));
        } else {
            Require(runningStatus != 0, "The MIDI file has an event without a status");
            // The byte just read was already the first data byte, so one fewer is left: one for a
            // note, none for a program change.
            track.Take(DataBytesOf(runningStatus) - 1);
        }
    }
    file.LastTick = std::max(file.LastTick, tick);
}

/// Turns ticks into time. Each tick that it is asked for must be no earlier than the last.
class TempoWalk {
public:
    explicit TempoWalk(const MidiFile& file) : _file(file), _next(file.Tempos.begin()) {}

    std::int64_t MicrosecondsAt(double tick) {
        for (; _next != _file.Tempos.end() && static_cast<double>(_next->Tick) <= tick; ++_next) {
            // The time of the change is worked out at the old tempo, so this must precede the new
            // _current. With 480 ticks to a quarter and 500,000 microseconds, a change at tick 960
            // falls at 1,000,000; at 250,000 from there, tick 1440 is at 1,250,000.
            _timeOfChange = TimeAt(static_cast<double>(_next->Tick));
            _current = *_next;
        }
        return std::llround(TimeAt(tick));
    }

private:
    double TimeAt(double tick) const {
        const double ticks = tick - static_cast<double>(_current.Tick);
        return _timeOfChange + ticks * _current.MicrosecondsPerQuarter / _file.TicksPerQuarter;
    }

    const MidiFile& _file;
    std::vector<MidiFile::Tempo>::const_iterator _next;
    MidiFile::Tempo _current{0, DefaultMicrosecondsPerQuarter};
    double _timeOfChange = 0;
};

} // namespace

MidiFile MidiFile::Parse(std::string_view bytes) {
    Require(bytes.starts_with("MThd"), "It is not a MIDI file");
    ByteReader reader(bytes.substr(4));
    // The header gets a reader of its own length, so extra bytes in a longer header are passed
    // over.
    ByteReader header(reader.Take(reader.BigEndian(4)));
    Require(header.BigEndian(2) <= 1, "Only MIDI files of format 0 and 1 have one tempo map");
    std::uint32_t tracksLeft = header.BigEndian(2);
    MidiFile file{.TicksPerQuarter = static_cast<int>(header.BigEndian(2))};
    // With the top bit set, the standard divides time by frames of a second and not by quarters.
    Require(file.TicksPerQuarter > 0 && file.TicksPerQuarter < 0x8000, "The MIDI file does not count in beats");

    // Chunks of other kinds are skipped and not counted. If the file holds fewer tracks than its
    // header says, Take throws at the end of the bytes.
    while (tracksLeft > 0) {
        const bool isTrack = reader.Take(4) == "MTrk";
        const ByteReader chunk(reader.Take(reader.BigEndian(4)));
        if (isTrack) {
            ReadTrack(file, chunk);
            --tracksLeft;
        }
    }
    // Stable, so that of two changes at one tick the one read later also applies later and wins.
    std::ranges::stable_sort(file.Tempos, {}, &Tempo::Tick);
    std::ranges::stable_sort(file.TimeSignatures, {}, &TimeSignature::Tick);
    return file;
}

std::vector<std::int64_t> CalculateBeatTimesFromMidi(const MidiFile& file) {
    std::vector<std::int64_t> times;
    TempoWalk tempo(file);
    auto change = file.TimeSignatures.begin();
    int denominator = MidiFile::TimeSignature().Denominator;
    // A beat is a whole number of sixteenths of a tick, so the sum stays exact.
    for (double tick = 0; tick <= static_cast<double>(file.LastTick);) {
        // A few bytes can claim a tick in the hundreds of millions, so the count is checked before
        // the list grows.
        Require(times.size() < MostBeats, "The MIDI file is too long");
        times.push_back(tempo.MicrosecondsAt(tick));

        for (; change != file.TimeSignatures.end() && static_cast<double>(change->Tick) <= tick; ++change)
            denominator = change->Denominator;
        tick += file.TicksPerQuarter * 4.0 / denominator;
        // A change cuts the running beat short: with beats of 480 ticks and a change at 1000, they
        // start at 0, 480, 960 and 1000. The loop above has passed changes up to the old tick, so
        // this still moves forward.
        if (change != file.TimeSignatures.end())
            tick = std::min(tick, static_cast<double>(change->Tick));
    }
    // At a very fast tempo neighbouring beats can round to the same microsecond. Merging them
    // keeps the times strictly rising.
    times.erase(std::unique(times.begin(), times.end()), times.end());
    Require(times.size() >= 2, "The MIDI file is shorter than one beat");
    return times;
}

} // namespace backline::editor
