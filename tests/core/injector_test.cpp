/*
 * Adds behaviours with Inject fields to scene objects and compares the pointers they receive.
 * Components on one object share a value, a singleton type is shared by all objects, and
 * Injector::Reset makes later lookups produce a new one.
 */
#include "core/injection/injectable_behaviour.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/ui/pointer.h"
#include "support/engine_test.h"

namespace glimmora {
namespace {

struct Wallet : Singleton<Wallet> {};
// Inherits from Wallet, but the Singleton base names Wallet alone, so each owner gets a Purse of
// its own.
struct Purse : Wallet {};

struct Customer : InjectableBehaviour<PointerHandler> {
    Inject<Wallet> wallet{*this};
    Inject<Purse> purse{*this};
};

struct Regular : Customer {
    Inject<Purse> sparePurse{*this};
};

using Injection = EngineTest;

TEST_F(Injection, ValuesAreSharedByOwnerOrForASingletonByAllUntilAReset) {
    auto& first = Scenes::Create("First").Add<Regular>();
    auto& sibling = first.Object().Add<Customer>();
    auto& second = Scenes::Create("Second").Add<Customer>();
    ASSERT_TRUE(first.wallet.value && first.purse.value && second.purse.value);
    EXPECT_EQ(first.purse.value, first.sparePurse.value);
    EXPECT_EQ(first.purse.value, sibling.purse.value);
    EXPECT_NE(first.purse.value, second.purse.value);
    EXPECT_EQ(first.wallet.value, second.wallet.value);

    Injector::Reset();
    // The old wallet is still held by the field, so the new one cannot have the same address by
    // chance.
    EXPECT_NE(Injector::ResolveType<Wallet>(), first.wallet.value);
}

TEST_F(Injection, AFieldThatHoldsAValueKeepsIt) {
    const auto own = std::make_shared<Purse>();
    auto& object = Scenes::Create("Shop");
    {
        // Injection waits for the end of this scope, which leaves time to fill the field first.
        const BuildScope building;
        object.Add<Regular>().purse.value = own;
    }
    EXPECT_EQ(object.Get<Regular>()->purse.value, own);
    // The sibling field was empty and gets the object's shared purse, not the one set by hand.
    EXPECT_EQ(object.Get<Regular>()->sparePurse.value, Injector::ResolveType<Purse>(object));
}

}  // namespace
}  // namespace glimmora
