#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "FlowFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "game/flow/StateButtonBinding.h"
#include "game/ui/Button.h"

namespace {

using game::GameStateName;

// The built flow with a start control on the menu panel, pressed through the real pointer path.
class StateButtonBindingTest : public flow_test::FlowFixture {
protected:
    void Build(bool onPress) {
        BuildScene();
        SetScreen(1080, 1920);
        engine::RectTransform& rect = Element("Start", {100, 100}, {300, 300});
        rect.Object().AddComponent<engine::Image>();
        button = rect.Object().AddComponent<game::Button>();
        binding = rect.Object().AddComponent<game::StateButtonBinding>();
        binding->button = button;
        binding->action = game::StateButtonAction::StartGame;
        binding->onPress = onPress;
        // Bindings connect when enabled; re-enable so the fields set above are the ones it listens with.
        binding->SetEnabled(false);
        binding->SetEnabled(true);
        Step();
    }
    void Press() {
        events().PushMouseDown(Inside);
        Step();
    }
    void Release() {
        events().PushMouseUp(Inside);
        Step();
    }
    bool FingerDown() { return world.Get<engine::Input>().PointerHeld(); }
    int Count(const std::string& call) const {
        return static_cast<int>(std::count(actors->calls.begin(), actors->calls.end(), call));
    }
    // One touch on the start control: where the state is after the press, then after the lift.
    void Touch(GameStateName afterPress) {
        ASSERT_EQ(Top(), GameStateName::Menu);
        Press();
        EXPECT_EQ(Top(), afterPress);
        EXPECT_TRUE(FingerDown());
        Release();
        EXPECT_EQ(Top(), GameStateName::Gameplay);
        EXPECT_EQ(Count("TryActivate"), 1) << "one touch starts play once";
    }

    static constexpr glm::vec2 Inside{250, 250};

    game::Button* button = nullptr;
    game::StateButtonBinding* binding = nullptr;
};

// Play that starts on the press starts with the finger still down, so the shoot controller arms and the
// lift of that finger can fire.
TEST_F(StateButtonBindingTest, APressBoundControlStartsPlayWhileTheFingerIsDown) {
    Build(true);
    Touch(GameStateName::Gameplay);
}

TEST_F(StateButtonBindingTest, AReleaseBoundControlStartsPlayOnlyWhenTheFingerLifts) {
    Build(false);
    Touch(GameStateName::Menu);
}

TEST_F(StateButtonBindingTest, APressBoundControlActsOnceAndNotAgainOnTheLiftOrInPlay) {
    Build(true);
    Press();
    ASSERT_EQ(Top(), GameStateName::Gameplay);
    events().PushMouseMove({900, 1500});
    Step();
    events().PushMouseUp({900, 1500});
    Step();
    EXPECT_EQ(Top(), GameStateName::Gameplay);
    EXPECT_EQ(Count("TryActivate"), 1);
    // A second touch in play reaches the binding again, but the menu is gone, so nothing restarts.
    Press();
    Release();
    EXPECT_EQ(Top(), GameStateName::Gameplay);
    EXPECT_EQ(Count("TryActivate"), 1);
}

TEST_F(StateButtonBindingTest, ALockedOrDisabledControlStartsNothing) {
    Build(true);
    button->Lock();
    Press();
    Release();
    EXPECT_EQ(Top(), GameStateName::Menu);

    button->Unlock();
    binding->SetEnabled(false);
    Press();
    Release();
    EXPECT_EQ(Top(), GameStateName::Menu);

    binding->SetEnabled(true);
    Press();
    EXPECT_EQ(Top(), GameStateName::Gameplay);
}

}  // namespace
