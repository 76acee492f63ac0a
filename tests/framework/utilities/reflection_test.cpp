/*
 * Checks the reflection helpers on a small family of types registered by the fixture. Each
 * `Describe` tells the registry about fields, methods and marks, and the helpers answer from that:
 * which fields are serialised, which types implement an interface, and how to create, call and
 * print an object by name. The order of registration matters, because results and type numbers
 * follow it.
 */
#include "framework/data/json/serialise_attributes.h"
#include "framework/utilities/types/attribute_helper.h"
#include "framework/utilities/types/type_helper.h"
#include "support/framework/framework_test.h"

namespace Quorbit::Helper {
namespace {

using Base::TypeOf;
using Reflection::BindingFlags;
using testing::ElementsAre;
namespace TypeExtensions = Reflection::TypeExtensions;

struct IDrill {
    virtual ~IDrill() = default;
    virtual void Run(int laps) = 0;
};

struct March : IDrill {
    static void Describe(Base::TypeBuilder<March>& type) {
        // All members are public in C++; `NonPublic` makes the registry treat this one as hidden.
        // It is registered first, yet must come last in the list of serialised fields.
        type.Field("hidden", &March::hidden, NonPublic(), SerialiseInclude())
            .Field("route", &March::route)
            .Field("cache", &March::cache, SerialiseIgnore())
            .Field("laps", &March::laps, SerialiseName("rounds"))
            .Shorthand("preset", &March::Run)
            .Method("Run", &March::Run);
    }
    // Records the call, so a test can tell that an invocation by name reached this object.
    void Run(int count) override { laps.push_back(count); }

    int hidden = 1;
    std::string route = "hill";
    int cache = 0;
    std::vector<int> laps;
};

// Switches to opting in, so that only marked fields are serialised. The generic marker lets a
// query for the open template recognise each of its instances.
template <class T>
struct OptedIn : March {
    static void Describe(Base::TypeBuilder<OptedIn>& type) {
        type.template Extends<March>().Mark(SerialiseOptIn()).Mark(Reflection::GenericMarker::Of<OptedIn>());
    }
};

// Declares nothing itself, so whatever the tests find on it comes through its bases.
struct Crawl : OptedIn<int> {};

std::vector<std::string> NamesOf(const auto& items) {
    std::vector<std::string> names;
    names.reserve(std::size(items));
    for (const auto* item : items) names.push_back(item->GetName());
    return names;
}

class ReflectionTest : public Testing::FrameworkTest {
protected:
    // The implementation table numbers types in this order.
    ReflectionTest() {
        Base::GetTypes()
            .Add<IDrill>("IDrill")
            .Add<March>("Tests.March")
            .Add<OptedIn<int>>("OptedIn")
            .Add<Crawl>("Crawl");
    }
};

TEST_F(ReflectionTest, SerialisableMembersArePublicOnesThenIncludedOnes) {
    // `cache` is left out by its ignore mark.
    EXPECT_THAT(NamesOf(TypeExtensions::GetSerialisableFields(TypeOf<March>())),
                ElementsAre("route", "laps", "hidden"));
    // `route` carries no mark and drops out; a serialised name is enough to opt `laps` in.
    EXPECT_THAT(NamesOf(TypeExtensions::GetSerialisableFields(TypeOf<Crawl>())), ElementsAre("laps", "hidden"));

    const auto names = TypeExtensions::GetMatchingAttributesByFieldInfo<SerialiseName>(
        TypeOf<March>(), BindingFlags::Instance | BindingFlags::Public);
    EXPECT_EQ(names.At(TypeOf<March>().FindField("laps"))->name, "rounds");
}

TEST_F(ReflectionTest, TablesNumberTheConcreteImplementations) {
    const TypeImplementationHandler& drills = TypeHelper::AcquireConcreteClassHandler(TypeOf<IDrill>());
    // Neither the interface nor the template instance `OptedIn<int>` is listed, so March has
    // number 0, Crawl 1, and 2 is out of range.
    EXPECT_THAT(NamesOf(drills.GetAllTypes()), ElementsAre("Tests.March", "Crawl"));
    EXPECT_THAT(NamesOf(drills.GetAllTypesSortedByName()), ElementsAre("Crawl", "Tests.March"));
    EXPECT_EQ(drills.GetId(TypeOf<Crawl>()), 1U);
    EXPECT_THROW(drills.GetType(2), Base::KeyNotFoundError);

    const Base::TypeInfo& generic = TypeOf<Reflection::OpenGeneric<OptedIn>>();
    EXPECT_TRUE(TypeExtensions::IsConcreteImplementation(TypeOf<Crawl>(), generic, false));
    EXPECT_FALSE(TypeExtensions::IsConcreteImplementation(TypeOf<OptedIn<int>>(), generic, true));
}

TEST_F(ReflectionTest, ResultsAreRememberedByTheIdentityOfTheQuery) {
    const auto create = [] {
        return Reflection::AttributeBindingTypeQuery::Create<SerialiseInclude>(
            TypeOf<March>(), BindingFlags::Instance | BindingFlags::NonPublic);
    };
    const auto query = create();
    const auto& result = AttributeHelper::GetReflectionTypeResult(query);
    EXPECT_THAT(NamesOf(result.fields), ElementsAre("hidden"));
    EXPECT_EQ(&AttributeHelper::GetReflectionTypeResult(query), &result);
    // An equal query built anew gets a result of its own, so a caller must keep and reuse its
    // query object to profit from the cache.
    EXPECT_NE(&AttributeHelper::GetReflectionTypeResult(create()), &result);
}

TEST_F(ReflectionTest, ObjectsAreMadeCalledAndPrintedByName) {
    const auto drill = TypeHelper::InvokeConstructor<IDrill>("Tests.March");
    const Base::Instance instance = TypeHelper::GetInstance(*drill);
    TypeHelper::InvokeMethod(instance, "Run", 2);
    // One call by name and one direct call must end up in the same `laps`, which shows that the
    // instance refers to the object and is no copy.
    drill->Run(3);

    EXPECT_EQ(TypeHelper::GetDebugString(instance), "[March]");
    TypeHelper::SetSerialisableDebugString(true);
    EXPECT_EQ(TypeHelper::GetDebugString(instance), "[March: preset='\?\?\?', route='hill', laps=[2, 3], hidden=1]");
    // The named type is created, but a March is not a Crawl.
    EXPECT_THROW(TypeHelper::InvokeConstructor<Crawl>("Tests.March"), Base::InvalidCastError);
}

}  // namespace
}  // namespace Quorbit::Helper
