#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/sdk/AdNetwork.h"
#include "engine/sdk/JsonLinesExporter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/common/GameResultEventChannel.h"
#include "game/flow/GameOverPanel.h"
#include "game/flow/GameStatesManager.h"
#include "game/flow/TransitionPanel.h"
#include "game/flow/VictoryPanel.h"
#include "game/ui/Button.h"
#include "tests/integration/RealContentFixture.h"
#include "tests/support/Checked.h"

namespace testing_support {

// The real gameplay scene driven through the pointer, as a player moves through its states.
class GameplayFlowFixture : public RealContentFixture {
protected:
    // The reference screen (1080×1920, origin bottom-left): the result panels' main button, the zoom button.
    static constexpr glm::vec2 MainButtonCentre{540.0f, 420.0f};
    static constexpr glm::vec2 ZoomButtonCentre{540.0f, 330.0f};

    explicit GameplayFlowFixture(const char* dataDirName) : RealContentFixture(dataDirName) {}
    GameplayFlowFixture(const char* dataDirName, const std::filesystem::path& contentDir)
        : RealContentFixture(dataDirName, contentDir) {}

    void LoadGameplay() {
        ASSERT_NO_FATAL_FAILURE(LoadContentScene("scenes/Gameplay"));
        manager = scene().FindComponent<game::GameStatesManager>();
        ASSERT_NE(manager, nullptr);
        transition = Component<game::TransitionPanel>("Canvas/Transition");
        Step();
    }

    template <class T>
    T* Component(const char* path) {
        engine::SceneObject* object = scene().Find(path);
        EXPECT_NE(object, nullptr) << path;
        T* found = object != nullptr ? object->GetComponent<T>() : nullptr;
        EXPECT_NE(found, nullptr) << path;
        return found;
    }
    void Tap(glm::vec2 position) {
        events().PushTouchDown(0, position);
        Step();
        events().PushTouchUp(0, position);
        Step();
    }
    // The button the pointer would hit at `position`, or null.
    game::Button* ButtonAt(glm::vec2 position) {
        world.Get<engine::UiSystem>().Layout();
        engine::Graphic* hit = world.Get<engine::UiSystem>().Raycast(position);
        for (engine::Transform* at = hit != nullptr ? &hit->Object().GetTransform() : nullptr; at != nullptr;
             at = at->Parent()) {
            if (auto* button = at->Object().GetComponent<game::Button>()) {
                return button;
            }
        }
        return nullptr;
    }
    // Taps the centre of a button once it is shown and idle, `times` times in a row (a press and a lift in
    // consecutive frames each).
    void TapButton(game::Button* button, int times = 1) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(
            StepUntil([&] { return Shown(button) && button->state == game::Button::State::Idle; }, 10.0));
        world.Get<engine::UiSystem>().Layout();
        const engine::UiRect rect =
            Checked(button->Object().GetComponent<engine::RectTransform>(), "a button's rectangle")
                .ScreenRect();
        ASSERT_EQ(ButtonAt(rect.Center()), button);
        for (int tap = 0; tap < times; ++tap) {
            Tap(rect.Center());
        }
    }

    game::GameStateName Top() const { return Checked(Checked(manager).TopState(), "the top state").Name(); }
    static bool Shown(const engine::Component* component) {
        return component != nullptr && component->Object().ActiveInHierarchy();
    }
    game::GameResultEventChannel& ResultChannel() {
        return Checked(content->Get<game::GameResultEventChannel>("settings/GameResultEventChannel"));
    }
    // The warnings and errors logged so far.
    std::vector<std::string> Complaints() {
        std::vector<std::string> found;
        for (const auto& record : world.GetLog().Captured()) {
            if (record.level >= engine::LogLevel::Warning) {
                found.push_back(record.text);
            }
        }
        return found;
    }

    // The "result" of every level finish the analytics sent out so far, oldest first.
    std::vector<std::string> ExportedFinishResults() {
        std::vector<std::string> results;
        std::ifstream in(dataDir.Path() / engine::AnalyticsExportFileName);
        for (std::string line; std::getline(in, line);) {
            const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
            if (event.is_object() && event.value("event", "") == "level_finish") {
                results.push_back(event["parameters"].value("result", "?"));
            }
        }
        return results;
    }

    // The result raised in play, then its button pressed once any advert is gone, until the menu is back.
    void FinishAndReturnToMenu(bool win) {
        if (win) {
            ResultChannel().CallCompleted();
        } else {
            ResultChannel().CallLost();
        }
        game::Button* button =
            win ? Component<game::VictoryPanel>("Canvas/VictoryPanel")->nextLevelButton.Get()
                : Component<game::GameOverPanel>("Canvas/GameOverPanel")->restartButton.Get();
        ASSERT_TRUE(StepUntil(
            [&] {
                return Shown(button) && button->state == game::Button::State::Idle &&
                       !world.Get<engine::AdNetwork>().IsFullScreenAdShowing();
            },
            30.0));
        ASSERT_EQ(ButtonAt(MainButtonCentre), button);
        Tap(MainButtonCentre);
        ASSERT_TRUE(StepUntil([&] { return Top() == game::GameStateName::Menu; }, 10.0));
    }

    game::GameStatesManager* manager = nullptr;
    game::TransitionPanel* transition = nullptr;
};

}  // namespace testing_support
