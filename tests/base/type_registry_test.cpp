/*
 * Tests the registry that lets described types be read from JSON, copied and written back. Each
 * Describe function lists the fields of its type, and the name given to Add is what a "type" entry
 * in JSON refers to. The small military types below combine an enum, an optional, shared
 * polymorphic pointers, an ordered map and a curve, so one Soldier passes through most of the
 * codecs under test.
 */
#include "base/type_registry.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Base {
namespace {

enum class Rank { Private, Sergeant = 4, Major = 8 };
DESCRIBE_ENUM(Rank, Private, Sergeant, Major)

struct Loud {
    virtual ~Loud() = default;
    int volume = 0;
};

struct Kit {
    static void Describe(TypeBuilder<Kit>& type) { type.Field("weight", &Kit::weight, Required); }
    virtual ~Kit() = default;

    double weight = 0;
};

// Loud comes first and is left out of Describe. A Kit pointer into a Bugle therefore usually
// differs from the Bugle's own address, and casts between them must adjust it.
struct Bugle : Loud, Kit {
    static void Describe(TypeBuilder<Bugle>& type) { type.Extends<Kit>().Field("tint", &Bugle::tint); }

    Color tint;
};

struct Soldier {
    static void Describe(TypeBuilder<Soldier>& type) {
        type.Field("rank", &Soldier::rank)
            .Field("age", &Soldier::age)
            .Field("kit", &Soldier::kit)
            .Field("pay", &Soldier::pay)
            .Field("pace", &Soldier::pace);
    }

    Rank rank{};
    std::optional<std::uint8_t> age;
    std::vector<std::shared_ptr<Kit>> kit;
    OrderedMap<Rank, Vec2> pay;
    Curve pace;
};

class TypeRegistryTest : public ::testing::Test {
protected:
    // Runs before each test, so the same types are added under the same names again and that has
    // to be accepted. Only a different type under a taken name is refused.
    TypeRegistryTest() { GetTypes().Add<Kit>("Kit").Add<Bugle>("Bugle").Add<Soldier>("Soldier"); }
};

TEST_F(TypeRegistryTest, ReadsCopiesAndWritesNestedPolymorphicValues) {
    // The first item names no type and becomes a plain Kit, the element type of the vector; the
    // second must remain a Bugle through all three steps.
    const Json json = Json::Parse(R"({"rank": "Major", "age": null,
        "kit": [{"weight": 2.0}, {"type": "Bugle", "weight": 0.5, "tint": [1.0, 0.0, 0.0, 1.0]}],
        "pay": {"Sergeant": [1.0, 2.0]}, "pace": [[0.0, 1.0, 0.0, 2.0]]})");
    const auto original = ReadValue<Soldier>(json);

    CopyContext copier;
    const Soldier copy = CopyValue(original, copier);
    // If the copy shared its kit with the original, the written weight would be 9 instead of 0.5.
    original.kit[1]->weight = 9;

    WriteContext writer;
    EXPECT_EQ(Codec<Soldier>::Write(copy, writer), json);
}

TEST_F(TypeRegistryTest, ShortCurveKeysAreJoinedByStraightLines) {
    // The line from (0, 0) to (2, 8) rises 4 per unit, giving 2 at 0.5. The fall after the second
    // key must not bend it.
    EXPECT_FLOAT_EQ(ReadValue<Curve>(Json::Parse("[[0, 0], [2, 8], [3, 0]]")).Evaluate(0.5f), 2);
}

// Each level puts its own place in front of the message, which yields a path such as field, item,
// field. Items count from 0. Soldier is a registered type but not a Kit, so it is refused for its
// place and not as unknown.
TEST_F(TypeRegistryTest, ErrorsNameTheirPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"rnak": 1})", "unknown field 'rnak'"},
        {R"({"rank": "General"})", "field 'rank': 'General' is not a Rank"},
        {R"({"age": 300})", "field 'age': 300 is out of range"},
        {R"({"kit": [{"weight": 1}, {}]})", "field 'kit': item 1: field 'weight' is required"},
        {R"({"kit": [{"type": "Soldier"}]})", "a 'Soldier' cannot be used here"},
        {R"({"pay": {"Major": [1]}})", "field 'pay': Major: expected 2 numbers"},
    };
    for (const auto& test : cases) {
        EXPECT_THAT([&] { ReadValue<Soldier>(Json::Parse(test.first)); },
                    ::testing::ThrowsMessage<FormatError>(::testing::HasSubstr(test.second)));
    }
}

TEST_F(TypeRegistryTest, KnowsUndescribedBasesAndRefusesAClashOfNames) {
    // Loud was never added to the registry, yet the relation is known.
    EXPECT_TRUE(TypeOf<Bugle>().IsA(TypeOf<Loud>()));
    EXPECT_FALSE(TypeOf<Kit>().IsA(TypeOf<Loud>()));
    EXPECT_THROW(GetTypes().Add<Loud>("Kit"), InvalidOperationError);
}

}  // namespace
}  // namespace Base
