/*
 * Covers how Signal keeps its subscribers: by object and method, by a scoped connection that ends
 * with its scope, and by a component that is dropped when destroyed. Handlers record what they
 * receive, so the order and number of calls can be read after each Raise. The later tests use a
 * world, since it also lists named events with their listeners, and that list has to shrink as
 * soon as either side goes away.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/World.h"
#include "support/WorldFixture.h"

namespace {

using engine::Signal;

// Both methods take the same argument, but OnOther stores it negated, so the sign in the record
// tells which one was called.
struct Listener {
    std::vector<int> got;
    void OnValue(int v) { got.push_back(v); }
    void OnOther(int v) { got.push_back(-v); }
};

TEST(EventTest, UnsubscribeRemovesTheSameObjectAndMethodOnly) {
    Signal<int> signal;
    Listener a;
    Listener b;
    signal.Subscribe(&a, &Listener::OnValue);
    signal.Subscribe(&a, &Listener::OnOther);
    signal.Subscribe(&b, &Listener::OnValue);
    // Takes away one of three subscriptions. The same method on b and the other method on a both
    // stay, which the -1 and the 1 below show.
    signal.Unsubscribe(&a, &Listener::OnValue);
    signal.Raise(1);
    EXPECT_EQ(a.got, (std::vector<int>{-1}));
    EXPECT_EQ(b.got, (std::vector<int>{1}));
    EXPECT_EQ(signal.SubscriberCount(), 2u);
}

// A handler that removes another (or itself) during a raise: removed ones are not called again, ones added
// during the raise wait for the next raise.
struct Meddler {
    Signal<int>* signal = nullptr;
    Listener* victim = nullptr;
    Listener* newcomer = nullptr;
    int calls = 0;
    void OnValue(int) {
        ++calls;
        if (victim != nullptr)
            signal->Unsubscribe(victim, &Listener::OnValue);
        if (newcomer != nullptr)
            signal->Subscribe(newcomer, &Listener::OnValue);
        // Unsubscribes while its own handler is still running, so the signal must not free or skip
        // over anything the current raise depends on.
        signal->Unsubscribe(this, &Meddler::OnValue);
        victim = nullptr;
        newcomer = nullptr;
    }
};

TEST(EventTest, SubscribingAndUnsubscribingDuringARaise) {
    Signal<int> signal;
    Listener victim;
    Listener newcomer;
    Meddler meddler{&signal, &victim, &newcomer};
    // Subscribed before the victim so that it runs first and removes the victim before its turn
    // comes in the same raise.
    signal.Subscribe(&meddler, &Meddler::OnValue);
    signal.Subscribe(&victim, &Listener::OnValue);
    signal.Raise(7);
    EXPECT_TRUE(victim.got.empty());
    EXPECT_TRUE(newcomer.got.empty());
    EXPECT_EQ(meddler.calls, 1);
    signal.Raise(8);
    EXPECT_EQ(newcomer.got, (std::vector<int>{8}));
    EXPECT_EQ(meddler.calls, 1);
}

TEST(EventTest, NestedRaiseSeesTheSameSubscribers) {
    Signal<int> signal;
    Listener l;
    // Each nested raise finishes before the outer one moves on to the next handler. Raise(1) leads
    // to 2 and then 3, where it stops, so the listener hears 3 first and 1 last. The returned
    // connection is kept because dropping it would disconnect the handler.
    auto connection = signal.Connect([&](int v) {
        if (v < 3)
            signal.Raise(v + 1);
    });
    signal.Subscribe(&l, &Listener::OnValue);
    signal.Raise(1);
    EXPECT_EQ(l.got, (std::vector<int>{3, 2, 1}));
}

TEST(EventTest, ScopedConnectionDisconnectsAndOutlivesItsEvent) {
    int calls = 0;
    engine::ScopedConnection kept;
    {
        Signal<> signal;
        {
            auto connection = signal.Connect([&] { ++calls; });
            signal.Raise();
        }
        // The connection went out of scope with the inner block, so the count stays at 1.
        signal.Raise();
        EXPECT_EQ(calls, 1);
        // Assigned to a connection declared outside the block, so it is still there after the
        // signal is destroyed and has to notice that.
        kept = signal.Connect([&] { ++calls; });
        EXPECT_TRUE(kept.Connected());
    }
    EXPECT_FALSE(kept.Connected());
    kept.Disconnect();  // the event is gone: nothing to do, nothing to crash
}

// Connections come and go on every enable; a disconnected handler's captures are released at once, it is
// never called again, and the handlers connected after it (which may reuse its storage) are the ones called.
TEST(EventTest, ReconnectingReleasesOldCapturesAndCallsOnlyTheNewHandler) {
    Signal<int> signal;
    std::vector<int> got;
    auto token = std::make_shared<int>(0);
    std::weak_ptr<int> watched = token;
    {
        engine::ScopedConnection first = signal.Connect([&got, token](int v) { got.push_back(100 + v); });
        engine::ScopedConnection second = signal.Connect([&got](int v) { got.push_back(200 + v); });
        // From here the first handler's capture is the only owner of the token, so the weak
        // pointer expires exactly when that capture is released.
        token.reset();
        signal.Raise(1);
        first.Disconnect();
        EXPECT_TRUE(watched.expired()) << "the disconnected handler still holds its captures";
        signal.Raise(2);
        engine::ScopedConnection third = signal.Connect([&got](int v) { got.push_back(300 + v); });
        signal.Raise(3);
        second.Disconnect();
        engine::ScopedConnection fourth = signal.Connect([&got](int v) { got.push_back(400 + v); });
        signal.Raise(4);
    }
    signal.Raise(5);
    // The hundreds name the handler and the units the raise. Handlers run in the order they
    // connected: 101 and 201, then 202 alone, then 203 and 303, then 304 and 404. The fifth raise
    // adds nothing because all connections have left their scope.
    EXPECT_EQ(got, (std::vector<int>{101, 201, 202, 203, 303, 304, 404}));
    EXPECT_EQ(signal.SubscriberCount(), 0u);
}

class Subscriber : public engine::Component {
public:
    int calls = 0;
    void OnPing() { ++calls; }
};

class EventLifetimeTest : public testing_support::WorldFixture {};

TEST_F(EventLifetimeTest, DestroyedComponentIsDisconnectedNeverCalled) {
    Signal<> signal;
    auto* subscriber = scene().CreateObject("S").AddComponent<Subscriber>();
    signal.Subscribe(subscriber, &Subscriber::OnPing);
    signal.Raise();
    EXPECT_EQ(subscriber->calls, 1);
    subscriber->Object().Destroy();
    // Destroy cuts the subscription at once, without waiting for the end of the frame.
    EXPECT_FALSE(signal.HasSubscribers());
    signal.Raise();  // the memory is still there until the frame ends, but it must not be called
    EXPECT_EQ(subscriber->calls, 1);
    Step();
    // By now the frame has ended, so the component is no longer read; the raise must simply find
    // nobody to call.
    signal.Raise();
    EXPECT_EQ(signal.SubscriberCount(), 0u);
}

// The world's list of heard events, as the developer inspector walks it.
std::vector<std::string> Heard(engine::World& world, const engine::Trackable& listener) {
    // Holds one entry per subscription, so a listener that hears the same event twice appears
    // twice. The names are sorted at the end so that the result does not depend on the order in
    // which the world keeps its events.
    std::vector<std::string> out;
    std::vector<const engine::Trackable*> listeners;
    world.Lives().Events().ForEach([&](const engine::ListedEvent& event) {
        listeners.clear();
        event.Listeners(listeners);
        for (const engine::Trackable* each : listeners) {
            if (each == &listener) {
                // An event's name may be null, and a std::string cannot be built from a null
                // pointer.
                out.emplace_back(event.Name() != nullptr ? event.Name() : "?");
            }
        }
    });
    std::sort(out.begin(), out.end());
    return out;
}

TEST_F(EventLifetimeTest, TheWorldListsWhoListensToWhatForAsLongAsBothLast) {
    auto* subscriber = scene().CreateObject("S").AddComponent<Subscriber>();
    Signal<> anonymous;
    Signal<> ping{"Pinger.Ping"};
    // Held by pointer so that the test can end this event while its listener is still alive.
    auto lived = std::make_unique<Signal<>>("Pinger.Short");
    {
        ping.Subscribe(subscriber, &Subscriber::OnPing);
        // A lambda has no object of its own, so the owner is passed along; that puts the
        // subscriber under Pinger.Ping a second time until the connection ends with the block.
        engine::ScopedConnection owned = ping.Connect(subscriber, [] {});
        engine::ScopedConnection nameless = anonymous.Connect([] {});  // no owner: not listed, not joined
        lived->Subscribe(subscriber, &Subscriber::OnPing);
        EXPECT_EQ(Heard(world, *subscriber),
                  (std::vector<std::string>{"Pinger.Ping", "Pinger.Ping", "Pinger.Short"}));
        lived.reset();  // an event that dies leaves the list
        EXPECT_EQ(Heard(world, *subscriber), (std::vector<std::string>{"Pinger.Ping", "Pinger.Ping"}));
    }
    EXPECT_EQ(Heard(world, *subscriber), (std::vector<std::string>{"Pinger.Ping"}))
        << "the lambda disconnected";
    // Removes the last subscription left: the lambda went with its block, and the short-lived
    // event took its own along.
    ping.Unsubscribe(subscriber, &Subscriber::OnPing);
    EXPECT_TRUE(Heard(world, *subscriber).empty());

    ping.Subscribe(subscriber, &Subscriber::OnPing);
    subscriber->Object().Destroy();
    EXPECT_TRUE(Heard(world, *subscriber).empty()) << "a destroyed listener is no longer heard";
}

}  // namespace
