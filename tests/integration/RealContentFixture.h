#pragma once

#include <gtest/gtest.h>

#include "engine/EngineTypes.h"
#include "engine/assets/ContentDatabase.h"
#include "engine/assets/SceneLoader.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Container.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/sdk/SdkSetup.h"
#include "engine/store/KeyValueStore.h"
#include "game/GameTypes.h"
#include "game/common/DataSaver.h"
#include "game/lobby/GunPartMover.h"
#include "game/lobby/GunPartsLoader.h"
#include "game/lobby/LobbyGunHolder.h"
#include "support/Checked.h"
#include "support/TempDir.h"
#include "support/WorldFixture.h"

namespace testing_support {

// A headless world on the shipped content, as the game starts: every type registered, the content
// loaded and checked, progress in an in-memory store, the local ad network closing its adverts by
// itself, and a fresh container for the scene's installers.
class RealContentFixture : public WorldFixture {
protected:
    explicit RealContentFixture(const char* dataDirName) : dataDir(dataDirName) {
        engine::RegisterEngineTypes(types);
        game::RegisterGameTypes(types);
        content = &world.Emplace<engine::ContentDatabase>(world, types);
        content->Load(LONGSHOT_CONTENT_DIR);
        content->CheckAll();
        auto& store = world.Adopt(engine::KeyValueStore::OpenInMemory());
        world.Emplace<game::DataSaver>(store, world.GetLog());
        engine::SdkOptions sdk;
        sdk.adsAutoClose = true;
        engine::InstallSdk(world, content, sdk, dataDir.Path(), true);
        container = &world.Emplace<engine::Container>(world.GetLog());
    }

    // Wrap in ASSERT_NO_FATAL_FAILURE: broken content stops the test here.
    void LoadContentScene(const char* sceneId) {
        ASSERT_TRUE(content->Ok()) << (content->Errors().empty() ? "" : content->Errors()[0].ToString());
        ASSERT_TRUE(engine::LoadScene(world, *content, sceneId, *container));
    }

    // The finger on the screen, as a player's would move it.
    engine::InputEvents& events() { return world.Get<engine::Input>().Events(); }
    glm::vec2 Centre() {
        const engine::Screen& screen = world.Get<engine::Screen>();
        return {static_cast<float>(screen.Width() / 2), static_cast<float>(screen.Height() / 2)};
    }
    glm::vec2 OnScreen(const glm::vec3& point) {
        return glm::vec2(Checked(engine::Camera::Main(world)).WorldToScreenPoint(point));
    }
    // Drags the held finger until the crosshair is within `pixels` of `point`; the drag direction that
    // turns the view towards the point, and a step that does not overshoot it, are found by trying.
    bool DragCrosshairOnto(const glm::vec3& point, float pixels) {
        float gain = 0.5f;
        for (int frame = 0; frame < 400; ++frame) {
            const glm::vec2 error = OnScreen(point) - Centre();
            if (glm::length(error) < pixels) {
                return true;
            }
            finger += error * gain;
            events().PushTouchMove(0, finger);
            Step();
            const glm::vec2 after = OnScreen(point) - Centre();
            if (glm::length(after) > glm::length(error)) {
                // Past the point (the scope magnifies every drag): smaller steps; away from it: turn round.
                gain = glm::dot(after, error) < 0.0f ? gain * 0.5f : -gain;
            }
        }
        return false;
    }

    // In the lobby: the finger goes down on `part` and moves up the screen towards the gun until the part
    // flies on by itself, then lifts once the next step is ready. False if it never got there.
    bool DragPartOntoGun(game::GunPart& part) {
        auto* mover = scene().FindComponent<game::GunPartMover>();
        game::LobbyGunHolder* holder = mover != nullptr ? mover->gunHolder.Get() : nullptr;
        if (holder == nullptr) {
            return false;
        }
        const engine::Camera& view = *mover->camera;
        const auto* box = part.Object().GetComponent<engine::BoxCollider>();
        const glm::vec3 centre =
            box != nullptr ? part.GetTransform().TransformPoint(box->center) : part.GetTransform().Position();
        finger = glm::vec2(view.WorldToScreenPoint(centre));
        events().PushTouchDown(0, finger);
        Step();
        if (mover->CurrentPart() != &part) {
            events().PushTouchUp(0, finger);
            Step();
            return false;
        }
        const glm::vec2 gun = glm::vec2(view.WorldToScreenPoint(holder->GetPlacePoint(part.Type).Position()));
        for (int frame = 0; frame < 200 && mover->CurrentPart() != nullptr; ++frame) {
            finger += glm::normalize(gun - finger) * 25.0f;
            events().PushTouchMove(0, finger);
            Step();
        }
        const bool flying = mover->CurrentPart() == nullptr && !mover->IsActive();
        events().PushTouchUp(0, finger);
        Step();
        return flying && StepUntil([&] { return mover->IsActive(); }, 2.0);
    }
    // The lobby's part with catalogue index `id` in the step laid out now, or null.
    game::GunPart* LaidOutPart(int id) {
        auto* loader = scene().FindComponent<game::GunPartsLoader>();
        for (const auto& part :
             loader != nullptr ? loader->Parts() : std::vector<engine::Ref<game::GunPart>>{}) {
            if (part && part->Id == id && part->IsUnlocked) {
                return part.Get();
            }
        }
        return nullptr;
    }
    // Through the lobby the way the next-level button leads: part 0 of every step onto the gun, the
    // volley, and on until the lobby has handed over. False if a step could not be assembled.
    bool AssembleFirstParts() {
        auto* loader = scene().FindComponent<game::GunPartsLoader>();
        if (loader == nullptr) {
            return false;
        }
        const std::size_t steps = loader->steps.size();
        for (std::size_t step = 0; step < steps; ++step) {
            // The step's colliders take their places with the next physics step.
            Step(3);
            game::GunPart* part = LaidOutPart(0);
            if (part == nullptr || !DragPartOntoGun(*part)) {
                return false;
            }
        }
        return true;
    }

    engine::TypeRegistry types;
    TempDir dataDir;
    engine::ContentDatabase* content = nullptr;
    engine::Container* container = nullptr;
    glm::vec2 finger{0.0f};
};

}  // namespace testing_support
