/*
 * Checks reading and writing JSON through a record's MapJson, one list of members that serves both
 * directions. Ticket gathers the shapes that need care: a float, an enum, an optional, maps with
 * number and enum keys, and a tuple. Output is compared as whole text, because the order of
 * members and keys matters, and input that does not fit must throw.
 */
#include "platform/base/Json.h"

#include "platform/base/OrderedMap.h"

#include <gmock/gmock.h>

namespace backline {
namespace {

enum class Seat { Front, Back = 5 };
BACKLINE_ENUM(Seat, Front, Back)

struct Ticket {
    float Price = 0.1f;
    Seat Where = Seat::Back;
    std::optional<std::string> Note;
    OrderedMap<int, std::vector<int>> Rows;
    std::map<Seat, bool> Free;
    std::tuple<int, int, int> Version;
    int Reads = 0;

    void MapJson(JsonMap& json) { json("p", Price)("w", Where)("n", Note)("r", Rows)("f", Free)("v", Version); }
    void OnJsonRead() { ++Reads; }
};

TEST(Json, WritesDeclaredOrderShortestFloatsAndNoNulls) {
    // Note is empty, so "n" is left out. Seat::Back is written as its number 5 where it is a value
    // and as its name where it is a key.
    const Ticket ticket{.Rows = {{9, {1}}, {2, {}}}, .Free = {{Seat::Back, true}}, .Version = {1, 2, 3}};
    const std::string json =
        R"({"p":0.1,"w":5,"r":{"9":[1],"2":[]},"f":{"Back":true},"v":{"Item1":1,"Item2":2,"Item3":3}})";
    EXPECT_EQ(ToJson(ticket), json);
    EXPECT_EQ(ToJson(FromJson<Ticket>(json)), json);
}

TEST(Json, UnknownMembersAndNullsKeepTheDefaults) {
    // The key "0" names Front by its number: enum keys are written as names but can be read either
    // way.
    const auto ticket = FromJson<Ticket>(R"({"p":null,"other":[{}],"f":{"0":true}})");
    EXPECT_EQ(ticket.Price, 0.1f);
    EXPECT_TRUE(ticket.Free.at(Seat::Front));
    EXPECT_EQ(ticket.Reads, 1);
}

TEST(Json, RefusesWhatTheRecordCannotHold) {
    const std::string deep = R"({"x":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    // 1e99 is beyond a float, 1.5 is no int, and 4294967296 is 2^32, beyond a 32-bit int. The deep
    // arrays sit under a member that Ticket does not have, and their depth must still be refused
    // instead of exhausting the stack.
    for (const std::string json :
         {"", "[]", R"({"p":"1"})", R"({"p":1e99})", R"({"r":{"x":[]}})", R"({"r":{"1":[1.5]}})",
          R"({"r":{"1":[4294967296]}})", R"({"w":"Roof"})", deep.c_str()})
        EXPECT_THROW(FromJson<Ticket>(json), Exception) << json.substr(0, 40);
}

TEST(Json, ADocumentBeyondItsBoundsIsRefusedByTheBoundAndTheMemberThatPassedIt) {
    // Exactly 3 items pass and the fourth is refused. In the last case no array holds more than 3,
    // but "x" brings 10 values (itself, three arrays, six numbers) and "y" 4 more, which passes
    // 12.
    const JsonBounds bounds{.Values = 12, .Items = 3};
    const struct {
        std::string Json;
        std::string Message;
    } cases[] = {
        {R"({"r":{"1":[1,2,3,4]}})", R"(JSON member "1" may hold at most 3 items)"},
        {R"({"r":{"1":[],"2":[],"3":[],"4":[]}})", R"(JSON member "r" may hold at most 3 items)"},
        {R"({"p":1,"w":5,"n":"a","x":1})", "The JSON document may hold at most 3 items"},
        // Counted as they are parsed, whether the record reads them or not.
        {R"({"x":[[1,2],[3,4],[5,6]],"y":[1,2,3]})", "JSON may hold at most 12 values"},
    };
    for (const auto& [json, message] : cases)
        EXPECT_THAT([&] { FromJson<Ticket>(json, bounds); }, testing::ThrowsMessage<JsonTooLarge>(message)) << json;
    EXPECT_EQ(FromJson<Ticket>(R"({"r":{"1":[1,2,3]},"f":{"0":true}})", bounds).Rows.at(1).size(), 3);
}

TEST(Json, ManyKeysKeepTheirOrderAndARepeatedKeyItsPlaceWithTheLastValue) {
    std::string json = "{";
    std::string expected = "{";
    for (int key = 1000; key > 0; --key) {
        json += fmt::format(R"("{}":{},)", key, key);
        expected += fmt::format(R"("{}":{},)", key, key == 500 ? 0 : key == 1 ? -1 : key);
    }
    json += R"("500":0,"1":-1})";
    // The loop leaves a trailing comma, which becomes the closing brace.
    expected.back() = '}';

    EXPECT_EQ(FromJson<RawJson>(json).Text, expected);
    auto read = FromJson<OrderedMap<int, int>>(json);
    EXPECT_EQ(ToJson(read), expected);
    EXPECT_EQ(read.at(500), 0);
    // Erasing the first entry must not upset the lookup of the keys behind it, such as 2 near the
    // end.
    read.erase(1000);
    EXPECT_FALSE(read.contains(1000));
    EXPECT_EQ(read.begin()->first, 999);
    EXPECT_EQ(read.at(2), 2);
}

} // namespace
} // namespace backline
