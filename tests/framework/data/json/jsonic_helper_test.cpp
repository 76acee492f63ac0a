/*
 * Checks the JSON serialiser on small described types, on boxed maps and on engine assets. Field
 * markers decide which members are written and under what name; the type handling decides when a
 * "$type" entry goes along, and reading uses that entry to rebuild the right kind. Most tests
 * write a value, compare the text or read it back, and then try input that has to be refused. The
 * fixture registers the type names that appear in the JSON, so tests using "$type" depend on it.
 */
#include "framework/data/json/jsonic_helper.h"

#include "support/framework/framework_test.h"

namespace Quorbit::Json {
namespace {

using JsonicHelper::DeserialiseObject;
using JsonicHelper::SerialiseObject;
using Map = BoxedValue::Map;
using enum JsonTypeHandling;

// The gap before 3 tells the enumerator's value from its position, which would be 1.
enum class Rank { Private, Sergeant = 3 };
DESCRIBE_ENUM(Rank, Private, Sergeant)

struct Record {
    static void Describe(Base::TypeBuilder<Record>& type) {
        // Each field carries a different marker combination. Here kept is not public but
        // explicitly included, so it is always written, while secret appears only when non-public
        // members are asked for.
        type.Field("rank", &Record::rank)
            .Field("title", &Record::title, SerialiseEnumerationAsString::Of<Rank>("as", true))
            .Field("label", &Record::label, SerialiseName("tag"))
            .Field("cache", &Record::cache, SerialiseIgnore())
            .Field("kept", &Record::kept, NonPublic(), SerialiseInclude())
            .Field("secret", &Record::secret, NonPublic());
    }

    Rank rank = Rank::Sergeant;
    Rank title = Rank::Sergeant;
    std::string label = "a";
    int cache = 1;
    int kept = 2;
    int secret = 3;
};

struct Kit {
    static void Describe(Base::TypeBuilder<Kit>& type) {
        // With opt-in, being described is not enough: dust has no include marker and stays out
        // even when non-public members are requested.
        type.Mark(SerialiseOptIn()).Field("weight", &Kit::weight, SerialiseInclude()).Field("dust", &Kit::dust);
    }
    // A virtual member makes the type polymorphic, which the dynamic casts to Rifle need.
    virtual ~Kit() = default;

    int weight = 1;
    int dust = 2;
};

struct Rifle : Kit {};

struct Crate : Engine::Asset {
    static void Describe(Base::TypeBuilder<Crate>& type) {
        type.Extends<Asset>().Field("count", &Crate::count).Field("inner", &Crate::inner);
    }

    int count = 0;
    // A handle to its own type allows nesting, and with it a crate that contains itself.
    Engine::Handle<Crate> inner;
};

struct TwoConverters {
    static void Describe(Base::TypeBuilder<TwoConverters>& type) {
        // Two converters claim the same field; the error must name the first one, "Own".
        type.Field("rank", &TwoConverters::rank, SerialiseConverter("Own", std::identity(), std::identity()),
                   SerialiseEnumerationAsString::Of<Rank>());
    }
    Rank rank{};
};

struct NotAnEnumeration {
    static void Describe(Base::TypeBuilder<NotAnEnumeration>& type) {
        type.Field("count", &NotAnEnumeration::count, SerialiseEnumerationAsString::Of<Rank>());
    }
    int count = 0;
};

class JsonicHelperTest : public Testing::FrameworkTest {
protected:
    JsonicHelperTest() {
        // These names are what "$type" carries, so JsonKit in the text leads back to Kit.
        Base::GetTypes().Add<Kit>("JsonKit").Add<Rifle>("JsonRifle").Add<Crate>("JsonCrate");
        Engine::Service<Engine::Logger>().SetEnabled(false);
    }
};

TEST_F(JsonicHelperTest, MarkersChooseAndNameTheMembers) {
    EXPECT_EQ(SerialiseObject(Record(), false, Auto), R"({"rank":3,"as":"sergeant","tag":"a","kept":2})");
    EXPECT_EQ(SerialiseObject(Record(), true, Auto), R"({"rank":3,"as":"sergeant","tag":"a","kept":2,"secret":3})");
    EXPECT_EQ(SerialiseObject(Kit(), true, Off), R"({"weight":1})");
    // On writes the type even where it is the declared one; under Auto the record above went
    // without it.
    EXPECT_EQ(SerialiseObject(Kit(), true, On), R"({"$type":"JsonKit","weight":1})");
}

TEST_F(JsonicHelperTest, ReadingForgivesUnknownMissingAndMiscasedKeys) {
    const auto record = DeserialiseObject<Record>(
        R"({"AS":"private","tag":null,"cache":9,"kept":9,"secret":9,"new":[]})", false, Auto, true);
    ASSERT_TRUE(record);
    // The missing rank keeps its default, "AS" finds "as" despite its case, and null empties the
    // label instead of leaving "a".
    EXPECT_EQ(std::tie(record->rank, record->title, record->label), std::tuple(Rank::Sergeant, Rank::Private, ""));
    // Ignored cache and non-public secret keep their values although the text offers 9 for each;
    // only the included kept takes it.
    EXPECT_EQ(std::tie(record->cache, record->kept, record->secret), std::tuple(1, 9, 3));
}

TEST_F(JsonicHelperTest, ContradictoryMarkersAreErrors) {
    EXPECT_THAT([] { SerialiseObject(TwoConverters(), false, Off); },
                Testing::ThrowsWith<Base::InvalidOperationError>("Would override custom propery converter: Own"));
    EXPECT_THAT([] { SerialiseObject(NotAnEnumeration(), false, Off); },
                Testing::ThrowsWith<Base::InvalidOperationError>("Cannot convert: count: with StringEnumConverter"));
}

TEST_F(JsonicHelperTest, BoxedCollectionsKeepTheirTypesAndNumbersWiden) {
    // An ordinary entry may be called "$type"; its text names no type and has to survive as data.
    Map values{
        {"$type", "only a key"},
        {"none", BoxedValue()},
        {"whole", 100.0},
        {"endless", std::numeric_limits<double>::infinity()},
        {"empty", std::vector<int>()},
        {"set", Base::OrderedSet<std::string>{"b", "a"}},
        {"prices", BoxedValue::MapOf<double>{{"tent", 3}}},
        {"nested", Map{{"$type", "Map"}, {"rows", std::vector<Map>{Map{{"on", true}}}}}},
    };
    // Copied before the numbers are added, so the two maps differ only in the width of int and
    // float. Reading yields the wide forms, and 0.5 is exact in both widths, so equality holds.
    Map narrow = values;
    narrow.Set("int", 7);
    narrow.Set("float", 0.5f);
    values.Set("int", std::int64_t{7});
    values.Set("float", 0.5);

    for (const JsonTypeHandling handling : {Auto, On}) {
        EXPECT_EQ(DeserialiseObject<Map>(SerialiseObject(narrow, true, handling), true, handling, true), values);
    }
}

TEST_F(JsonicHelperTest, TheStoredFormOfACollectionIsStable) {
    const Map values{{"n", 1}, {"list", std::vector<int>{2}}};
    // A list inside a boxed map would lose its element type, so Auto wraps it with the type name
    // and puts the elements under "$values". Off writes the bare list.
    EXPECT_EQ(SerialiseObject(values, true, Auto), R"({"n":1,"list":{"$type":"List<int>","$values":[2]}})");
    EXPECT_EQ(SerialiseObject(values, true, Off), R"({"n":1,"list":[2]})");
}

TEST_F(JsonicHelperTest, DamagedTextAndForeignTypeNamesAreReadErrors) {
    const std::string texts[] = {
        R"({"a":1)",
        "[1]",
        std::string(100'000, '['),
        R"({"$type":"JsonCrate"})",
        R"({"a":{"$type":"JsonCrate","$values":{}}})",
        R"({"a":{"$type":"int","$values":1}})",
        R"({"a":{"$type":5}})",
        R"({"a":{"$type":"List<int>"}})",
        R"({"a":{"$type":"List<int>","$values":["x"]}})",
    };
    for (const std::string& text : texts) {
        // Shortens the trace, since one of the texts is 100,000 brackets long. That one must end
        // in a read error instead of exhausting the stack.
        SCOPED_TRACE(text.substr(0, 60));
        EXPECT_THROW(DeserialiseObject<Map>(text, true, Auto, true), Base::FormatError);
        // The last argument chooses the way of failing: an exception above, an empty result here.
        EXPECT_FALSE(DeserialiseObject<Map>(text, true, Auto, false));
    }
    // Null and empty text are no damage: they give an empty result even with exceptions on.
    EXPECT_FALSE(DeserialiseObject<Map>("null", true, Auto, true));
    EXPECT_FALSE(DeserialiseObject<Map>("", true, Auto, true));
}

TEST_F(JsonicHelperTest, ATypeNameChoosesOnlyAmongKindsOfTheDeclaredType) {
    using AnyKit = std::shared_ptr<Kit>;
    // The pointer is declared as Kit but holds a Rifle, so Auto has to write the type name.
    const std::string text = SerialiseObject<AnyKit>(std::make_shared<Rifle>(), false, Auto);
    EXPECT_TRUE(std::dynamic_pointer_cast<Rifle>(DeserialiseObject<AnyKit>(text, false, Auto, true).value()));
    // With Off the name in the text is ignored and the declared type, a plain Kit, is made.
    EXPECT_FALSE(std::dynamic_pointer_cast<Rifle>(DeserialiseObject<AnyKit>(text, false, Off, true).value()));
    // JsonCrate is a registered name too, but it is no kind of Kit and is refused.
    EXPECT_THROW(DeserialiseObject<AnyKit>(R"({"$type":"JsonCrate"})", false, Auto, true), Base::FormatError);
}

TEST_F(JsonicHelperTest, AssetsAreWrittenInPlaceAndMadeByTheEngine) {
    const auto crate = Engine::Asset::Create<Crate>();
    crate->SetName("Ammo");
    crate->count = 4;

    const auto copy =
        DeserialiseObject<Engine::Handle<Crate>>(SerialiseObject(crate, false, Auto), false, Auto, true).value();
    EXPECT_NE(copy, crate);
    EXPECT_EQ(copy->GetName(), "Ammo");
    EXPECT_EQ(copy->count, 4);
    // With this resolver only the described fields are written, and the asset's name stays out.
    EXPECT_EQ(SerialiseObject(crate,
                              JsonicHelper::CreateJsonSerializerSettings<ScriptableObjectContractResolver>(false, Off)),
              R"({"count":4,"inner":null})");

    // Assets are written in place, so a crate inside itself would never end; the serialiser must
    // notice the loop and throw.
    crate->inner = crate;
    EXPECT_THROW(SerialiseObject(crate, false, Auto), Base::InvalidOperationError);
}

}  // namespace
}  // namespace Quorbit::Json
