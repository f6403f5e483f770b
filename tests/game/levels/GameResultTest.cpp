/*
 * Checks how a game result turns signals from an event channel and from the shooting side into a
 * stored outcome and into signals of its own. The fixture stands between the two ends: tests raise
 * the channel or the last shot, then read the stored type and the counters its handlers raise. The
 * component has to receive its channel and its injected source before it becomes active, so both
 * setups build it on an inactive object.
 */
#include <gtest/gtest.h>

#include "engine/core/Container.h"
#include "engine/core/SceneObject.h"
#include "game/common/GameResultEventChannel.h"
#include "game/levels/GameResult.h"
#include "game/shooting/ILastShotSource.h"
#include "support/WorldFixture.h"

namespace {

using game::GameResultType;

// The shooting side as the game result sees it: a last-shot signal it can fire.
class TestShots : public game::ILastShotSource {
public:
    // Callers get the signal as an Event to subscribe to, while the tests raise it through the
    // member itself.
    engine::Event<>& LastShot() override { return lastShot; }
    engine::Signal<> lastShot;
};

class GameResultTest : public testing_support::WorldFixture {
protected:
    GameResultTest() : container(world.GetLog()) {
        container.BindInstance<game::ILastShotSource>(&shots);
        engine::SceneObject& object = scene().CreateObject("GameResult");
        // Inactive while the component is added, so that it is not enabled before the channel and
        // the shot source are in place; activating the object afterwards lets it subscribe to
        // both.
        object.SetActive(false);
        result = object.AddComponent<game::GameResult>();
        result->eventChannel = &channel;
        result->Inject(container);
        object.SetActive(true);
        result->Won().Subscribe(this, &GameResultTest::OnWon);
        result->Lost().Subscribe(this, &GameResultTest::OnLost);
        result->LastShot().Subscribe(this, &GameResultTest::OnLastShot);
    }

    void StopListeningToWins() { result->Won().Unsubscribe(this, &GameResultTest::OnWon); }
    void OnWon() { ++won; }
    void OnLost() { ++lost; }
    void OnLastShot() { ++lastShots; }

    engine::Container container;
    TestShots shots;
    game::GameResultEventChannel channel;
    game::GameResult* result = nullptr;
    int won = 0;
    int lost = 0;
    int lastShots = 0;
};

TEST_F(GameResultTest, TurnsTheChannelIntoTheOutcome) {
    EXPECT_EQ(result->ResultType(), GameResultType::None) << "nothing before the first outcome";
    shots.lastShot.Raise();
    EXPECT_EQ(lastShots, 1);
    EXPECT_EQ(result->ResultType(), GameResultType::None) << "the last shot is not an outcome";
    channel.CallCompleted();
    EXPECT_EQ(result->ResultType(), GameResultType::Victory);
    EXPECT_EQ(won, 1);
    // A loss in the victory delay still counts: the result is the last one.
    channel.CallLost();
    EXPECT_EQ(result->ResultType(), GameResultType::GameOver);
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(won, 1);
}

TEST_F(GameResultTest, KeepsTheOutcomeWhenNoStateListens) {
    // Won is still raised but reaches no handler, so the outcome must be stored by the result
    // itself and not depend on a listener.
    StopListeningToWins();
    channel.CallCompleted();
    EXPECT_EQ(result->ResultType(), GameResultType::Victory);
    EXPECT_EQ(won, 0);
}

TEST_F(GameResultTest, ADisabledResultIgnoresTheChannelAndTheShots) {
    result->SetEnabled(false);
    // Disabling has to drop the subscriptions at their sources, not just ignore the calls that
    // arrive.
    EXPECT_FALSE(channel.Completed().HasSubscribers());
    EXPECT_FALSE(channel.Lost().HasSubscribers());
    EXPECT_FALSE(shots.lastShot.HasSubscribers());
    channel.CallLost();
    shots.lastShot.Raise();
    EXPECT_EQ(result->ResultType(), GameResultType::None);
    EXPECT_EQ(lastShots, 0);
    result->SetEnabled(true);
    channel.CallLost();
    EXPECT_EQ(result->ResultType(), GameResultType::GameOver);
    EXPECT_EQ(channel.Lost().SubscriberCount(), 1u) << "re-enabling subscribes once";
}

TEST(GameResultChannelTest, WorksWithoutAShootController) {
    engine::World world;
    world.GetLog().SetCapture(true);
    // No ILastShotSource is bound here, so injection has to get by without one and log no
    // complaint about the binding.
    engine::Container container(world.GetLog());
    game::GameResultEventChannel channel;
    engine::SceneObject& object = world.ActiveScene().CreateObject("GameResult");
    object.SetActive(false);
    auto* result = object.AddComponent<game::GameResult>();
    result->eventChannel = &channel;
    result->Inject(container);
    object.SetActive(true);
    channel.CallCompleted();
    EXPECT_EQ(result->ResultType(), GameResultType::Victory);
    EXPECT_FALSE(world.GetLog().HasCaptured("binding")) << "the shoot controller is optional";
}

}  // namespace
