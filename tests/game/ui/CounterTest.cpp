/*
 * Checks the path from an integer source through the presenter to the counter's text and animator.
 * The presenter reads the source when it is enabled and then follows its change event until it is
 * disabled. The fixture wires everything while the presenter's object is inactive, so each test
 * chooses when that first read happens.
 */
#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "game/ui/CounterIntValuePresenter.h"
#include "game/ui/CounterView.h"

namespace {

// A held integer that raises its change like the wallet does.
class TestWallet : public game::IntValueSource {
public:
    int Value() const override { return value; }
    engine::Event<int>& ValueChanged() override { return changed; }
    // Stores the value before raising the change, so a listener that calls Value() from its
    // handler already gets the new number.
    void Set(int v) {
        value = v;
        changed.Raise(v);
    }
    int value = 0;
    engine::Signal<int> changed;
};

class CounterTest : public widget_test::WidgetFixture {
protected:
    CounterTest() {
        wallet = scene().CreateObject("Wallet").AddComponent<TestWallet>();
        // Written directly rather than through Set, so no change is raised and 1500 can reach the
        // text only by being read on enable.
        wallet->value = 1500;
        auto& viewObject = scene().CreateObject("Counter", &canvasObject->GetTransform());
        text = viewObject.AddComponent<engine::Text>();
        view = viewObject.AddComponent<game::CounterView>();
        view->value = text;
        view->animator = &AddAnimator(viewObject);
        presenterObject = &scene().CreateObject("Presenter");
        // Kept inactive until a test enables it, because the view and the source must be assigned
        // before the presenter first uses them.
        presenterObject->SetActive(false);
        presenter = presenterObject->AddComponent<game::CounterIntValuePresenter>();
        presenter->view = view;
        presenter->intValueHolder = wallet;
    }

    engine::SceneObject* presenterObject = nullptr;
    TestWallet* wallet = nullptr;
    engine::Text* text = nullptr;
    game::CounterView* view = nullptr;
    game::CounterIntValuePresenter* presenter = nullptr;
};

TEST_F(CounterTest, ShowsTheCurrentValueAbbreviatedWhenEnabledAndFollowsChanges) {
    presenterObject->SetActive(true);
    EXPECT_EQ(text->text, "1.5K");
    EXPECT_FALSE(Playing(*view->animator, "UpdateValue"));  // the first value is shown, not animated
    wallet->Set(2000000);
    EXPECT_EQ(text->text, "2.0M");
    wallet->Set(999);
    EXPECT_EQ(text->text, "999");
    EXPECT_FALSE(Playing(*view->animator, "UpdateValue"));
}

TEST_F(CounterTest, AnimatedChangesReplayUpdateValueFromItsStart) {
    presenter->animate = true;
    presenterObject->SetActive(true);
    wallet->Set(10);
    EXPECT_TRUE(Playing(*view->animator, "UpdateValue"));
    // Lets the animation move off its start; without this, the zero fraction below would not prove
    // that the second change replayed it.
    StepSeconds(0.1);
    wallet->Set(20);
    EXPECT_EQ(text->text, "20");
    EXPECT_FLOAT_EQ(PlayedFraction(*view->animator), 0.0f);
}

TEST_F(CounterTest, ChangesWhileDisabledAreMissedUntilTheNextEnable) {
    presenterObject->SetActive(true);
    presenterObject->SetActive(false);
    wallet->Set(42);
    EXPECT_EQ(text->text, "1.5K");
    // Disabling drops the subscription, so 42 reaches the text only through the fresh read on the
    // next enable.
    EXPECT_FALSE(wallet->changed.HasSubscribers());
    presenterObject->SetActive(true);
    EXPECT_EQ(text->text, "42");
}

TEST_F(CounterTest, ViewShowActivatesWithTheText) {
    view->Object().SetActive(false);
    view->Show("7");
    EXPECT_TRUE(view->Object().ActiveSelf());
    EXPECT_EQ(text->text, "7");
}

}  // namespace
