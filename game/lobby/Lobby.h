#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/lobby/GunPartsLoader.h"
#include "game/lobby/ILobby.h"
#include "game/lobby/LobbyGunHolder.h"
#include "game/lobby/LobbyGunShooting.h"
#include "game/ui/TutorialHand.h"

namespace game {

// The lobby's stage: each visit assembles the gun from the first step, under the lobby camera; once the
// last part is on, the gun is saved, the shooting camera takes over for the test volley, and Finished
// tells the state that the visit is over.
class Lobby : public engine::Component, public ILobby {
public:
    static constexpr const char* TypeName = "Lobby";

    // Designer.
    engine::Ref<LobbyGunHolder> gunHolder;
    engine::Ref<GunPartsLoader> partsLoader;
    engine::Ref<LobbyGunShooting> lobbyGunShooting;
    engine::Ref<engine::SceneObject> lobbyCamera;
    engine::Ref<engine::SceneObject> shootingCamera;
    engine::Ref<TutorialHand> hand;
    // Optional: says what the step asks for, by kind (body, aim, power), and what the volley is.
    engine::Ref<engine::Text> stepText;
    std::vector<std::string> stepCaptions;
    std::string volleyCaption;

    void Reflect(engine::Fields& fields) override;

    engine::Event<>& Finished() override { return _finished; }
    engine::Event<>& PartPlaced() { return _partPlaced; }

    LobbyGunPartType CurrentType() const;
    // The visit starts over: an empty gun, the first step laid out, the lobby camera.
    void Reload();
    void UpdateParts();
    void SetShowShopAction(std::function<void(LobbyGunPartType)> action);
    void ActivateLobbyCamera();
    void ActivateShootingCamera();
    // The test volley is running.
    bool IsShooting() const { return _shooting; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void CallPartPlaced();
    void ShowCaption(const std::string& caption);
    void StartTransitionToGameplay();

    engine::Signal<> _finished{"Lobby.Finished"};
    engine::Signal<> _partPlaced{"Lobby.PartPlaced"};
    bool _shooting = false;
};

}  // namespace game
