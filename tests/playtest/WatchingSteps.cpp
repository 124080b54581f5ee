#include "platform/base/Clock.h"
#include "platform/canvas/LayoutRect.h"
#include "platform/canvas/pointer/HitTest.h"
#include "playtest/Playtest.h"
#include "playtest/TextPattern.h"
#include "playtest/VisibleTree.h"

namespace backline {
namespace {

void Print(std::string_view text) {
    fmt::print("{}", text);
    std::fflush(stdout);
}

const StepType wait("wait", [](Playtest& test, Arguments& arguments) {
    const std::string name = arguments.Rest();
    test.WaitUntil([&] { return !FindVisible(name).empty(); }, [] { return "it is not visible"; });
});

const StepType waitGone("wait-gone", [](Playtest& test, Arguments& arguments) {
    const std::string name = arguments.Rest();
    test.WaitUntil([&] { return FindVisible(name).empty(); }, [] { return "it is still visible"; });
});

const StepType waitLog("wait-log", [](Playtest& test, Arguments& arguments) {
    const Pattern pattern = MakePattern(arguments.Rest());
    std::size_t linesSeen = 0;
    test.WaitUntil([&] { return test.Log().TakeMatch(pattern, linesSeen); }, [] { return "no such line was logged"; });
});

const StepType expectText("expect-text", [](Playtest& test, Arguments& arguments) {
    const std::string name = arguments.Word();
    test.RunningGame();
    const Pattern pattern = MakeTextPattern(arguments.Rest());
    std::vector<std::string> shown;
    test.WaitUntil(
        [&] {
            shown.clear();
            for (const Object* match : FindVisible(name))
                shown.push_back(ShownText(*match));
            return std::ranges::any_of(shown, pattern);
        },
        [&] {
            return shown.empty() ? "it is not visible" : fmt::format("it shows \"{}\"", fmt::join(shown, "\", \""));
        });
});

using Matches = std::vector<Object*>;

/// What is wrong with the visible matches of a step's `NAME OTHER`, or nothing.
using PairCheck =
    std::function<std::optional<std::string>(const Matches& matches, const Matches& others, const std::string& other)>;

/// Steps until `holds` is true, and with `steady` until it has been on every frame for a second: as long as an arrow
/// takes to bob, or a route's dots to move on by one.
void WaitUntilSteady(Playtest& test, bool steady, const std::function<bool()>& holds,
                     const std::function<std::string()>& problem) {
    constexpr double Second = 1;
    std::optional<double> since;
    test.WaitUntil(
        [&] {
            if (!holds())
                since.reset();
            else if (!since)
                since = Clock::Time();
            return since && (!steady || Clock::Time() - *since >= Second);
        },
        problem);
}

/// Steps until `check` finds nothing wrong. That `other` is not visible is wrong, and so is `name`, unless it may be
/// missing.
void WaitForPair(Playtest& test, const std::string& name, const std::string& other, const PairCheck& check,
                 bool mayBeMissing = false, bool steady = false) {
    std::string problem;
    std::string lastProblem;
    WaitUntilSteady(
        test, steady,
        [&] {
            const auto matches = FindVisible(name);
            const auto others = FindVisible(other);
            if ((matches.empty() && !mayBeMissing) || others.empty())
                problem = fmt::format("{} is not visible", matches.empty() ? name : other);
            else
                problem = check(matches, others, other).value_or("");
            lastProblem = problem.empty() ? lastProblem : problem;
            return problem.empty();
        },
        [&] { return lastProblem; });
}

const StepType expectInside("expect-inside", [](Playtest& test, Arguments& arguments) {
    const std::string name = arguments.Word();
    WaitForPair(test, name, arguments.Rest(),
                [](const Matches& inner, const Matches& around, const std::string& outer) {
                    const auto* bounds = around.front()->Get<LayoutRect>();
                    if (!bounds)
                        return std::optional<std::string>(fmt::format("{} has no rectangle", outer));
                    // Half a pixel, for the rounding of a layout that fits exactly.
                    const Rect room{bounds->ScreenRect().Min - 0.5f, bounds->ScreenRect().Max + 0.5f};
                    for (const Object* match : inner) {
                        const auto* rect = match->Get<LayoutRect>();
                        if (!rect || !room.Contains(rect->ScreenRect().Min) || !room.Contains(rect->ScreenRect().Max))
                            return std::optional<std::string>(
                                fmt::format("{} {} runs out of {} {}", match->Path(),
                                            rect ? DescribeRect(rect->ScreenRect()) : "(no rectangle)", outer,
                                            DescribeRect(bounds->ScreenRect())));
                    }
                    return std::optional<std::string>();
                });
});

/// True when two boxes share more than a sliver, as two neighbours that only touch do.
bool Overlap(const Rect& one, const Rect& other) {
    constexpr float Sliver = 1;
    const glm::vec2 shared = glm::min(one.Max, other.Max) - glm::max(one.Min, other.Min);
    return shared.x > Sliver && shared.y > Sliver;
}

const StepType expectClear("expect-clear", [](Playtest& test, Arguments& arguments) {
    const std::string name = arguments.Word();
    const std::string other = arguments.Word();
    // What the cover may lie on, as a balloon on a panel that its step is not about. Words painted into a picture there
    // still name something, as a title on a cover does, so they stay clear.
    const std::string spared = arguments.Take("except") ? arguments.Rest() : "";
    // A cover that is not there covers nothing, as an arrow that found no side clear.
    WaitForPair(
        test, name, other,
        [&](const Matches& covers, const Matches& others, const std::string&) {
            const auto isWithinAny = [](const Object* shown, const Matches& matches) {
                return std::ranges::any_of(matches, [&](const Object* match) { return shown->IsWithin(*match); });
            };
            const auto exceptions = spared.empty() ? Matches() : FindVisible(spared);
            const auto isBelowOther = [&](const Shown& shown) {
                return isWithinAny(shown.Owner, others) &&
                       (shown.Is == Shown::PaintedWords || !isWithinAny(shown.Owner, exceptions));
            };
            // What lies under a panel already, as a pin's tip under a card, is not hidden by a cover on that panel.
            const auto opaque = OpaqueThings();
            const auto isHiddenAlready = [&](const Shown& thing, const Object& cover, const Rect& drawn) {
                const Rect covered{glm::max(drawn.Min, thing.Box.Min), glm::min(drawn.Max, thing.Box.Max)};
                return std::ranges::any_of(opaque, [&](const Opaque& panel) {
                    return !panel.Owner->IsWithin(cover) && !thing.Owner->IsWithin(*panel.Owner) &&
                           panel.Box.Contains(covered.Min) && panel.Box.Contains(covered.Max) &&
                           IsDrawnBefore(*thing.Owner, *panel.Owner);
                });
            };
            const auto shown = VisibleThings();
            for (const Object* cover : covers)
                for (const Rect& drawn : DrawnRects(*cover))
                    for (const Shown& thing : shown)
                        if (isBelowOther(thing) && !thing.Owner->IsWithin(*cover) && !cover->IsWithin(*thing.Owner) &&
                            Overlap(drawn, thing.Box) && !isHiddenAlready(thing, *cover, drawn))
                            return std::optional<std::string>(
                                fmt::format("{} covers {} of {} {} with {}", cover->Path(), thing.What,
                                            thing.Owner->Path(), DescribeRect(thing.Box), DescribeRect(drawn)));
            return std::optional<std::string>();
        },
        /*mayBeMissing=*/true, /*steady=*/true);
});

const StepType expectLegible("expect-legible", [](Playtest& test, Arguments& arguments) {
    const std::string name = arguments.Rest();
    std::string problem;
    std::string lastProblem;
    WaitUntilSteady(
        test, /*steady=*/true,
        [&] {
            const auto roots = FindVisible(name);
            problem = roots.empty() ? fmt::format("{} is not visible", name) : "";
            const auto opaque = OpaqueThings();
            for (const Shown& line : VisibleThings()) {
                const bool isBelowRoot =
                    std::ranges::any_of(roots, [&](const Object* root) { return line.Owner->IsWithin(*root); });
                if (line.Is != Shown::Line || !isBelowRoot || !problem.empty())
                    continue;
                for (const auto& [cover, box] : opaque)
                    if (!line.Owner->IsWithin(*cover) && !cover->IsWithin(*line.Owner) && Overlap(box, line.Box) &&
                        IsDrawnBefore(*line.Owner, *cover))
                        problem = fmt::format("{} {} covers {} of {} {}", cover->Path(), DescribeRect(box), line.What,
                                              line.Owner->Path(), DescribeRect(line.Box));
            }
            lastProblem = problem.empty() ? lastProblem : problem;
            return problem.empty();
        },
        [&] { return lastProblem; });
});

const StepType allowError("allow-error", [](Playtest& test, Arguments& arguments) {
    test.Log().AllowError(MakePattern(arguments.Rest()));
});

const StepType screenshot("screenshot",
                          [](Playtest& test, Arguments& arguments) { test.Screenshot(arguments.Rest()); });

const StepType tree("tree", [](Playtest& test, Arguments&) {
    test.RunningGame();
    Print(DescribeTree());
});

const StepType stats("stats", [](Playtest& test, Arguments& arguments) {
    Print(test.Stats().TakeReport(arguments.IsEmpty() ? "" : arguments.Rest()) + '\n');
});

} // namespace
} // namespace backline
