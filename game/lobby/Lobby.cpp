/*
 * Runs a visit by turning the parts loader's events into captions, camera switches and the test
 * volley. Reload lays out the first step, each placed part updates the caption, and the loader's
 * Finished leads through StartTransitionToGameplay to the volley, whose callback raises _finished.
 * The loader is heard only between OnEnable and OnDisable, and scene references left empty are
 * skipped.
 */
#include "game/lobby/Lobby.h"

#include "engine/core/Fields.h"

namespace game {

void Lobby::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, gunHolder);
    LONGSHOT_FIELD(fields, partsLoader);
    LONGSHOT_FIELD(fields, lobbyGunShooting);
    LONGSHOT_FIELD(fields, lobbyCamera);
    LONGSHOT_FIELD(fields, shootingCamera);
    LONGSHOT_FIELD(fields, hand);
    LONGSHOT_FIELD(fields, stepText);
    LONGSHOT_FIELD(fields, stepCaptions);
    LONGSHOT_FIELD(fields, volleyCaption);
}

void Lobby::CallPartPlaced() {
    // The kind's enum value is the index into stepCaptions. A list too short for it gives an empty
    // string, so the old caption is cleared rather than left standing.
    const auto kind = static_cast<std::size_t>(CurrentType());
    ShowCaption(kind < stepCaptions.size() ? stepCaptions[kind] : std::string());
    _partPlaced.Raise();
}

void Lobby::ShowCaption(const std::string& caption) {
    if (engine::Text* text = stepText.Get()) {
        text->text = caption;
    }
}

void Lobby::OnEnable() {
    if (GunPartsLoader* loader = partsLoader.Get()) {
        loader->Finished().Subscribe(this, &Lobby::StartTransitionToGameplay);
        loader->PartPlaced().Subscribe(this, &Lobby::CallPartPlaced);
    }
}

void Lobby::OnDisable() {
    if (GunPartsLoader* loader = partsLoader.Get()) {
        loader->Finished().Unsubscribe(this, &Lobby::StartTransitionToGameplay);
        loader->PartPlaced().Unsubscribe(this, &Lobby::CallPartPlaced);
    }
    // A volley cut off by the disable may not reach its callback, so the flag is cleared here too.
    _shooting = false;
}

LobbyGunPartType Lobby::CurrentType() const {
    const GunPartsLoader* loader = partsLoader.Get();
    const GunPartsSet* step = loader != nullptr ? loader->CurrentStep() : nullptr;
    return step != nullptr ? step->Type : LobbyGunPartType::Gun;
}

void Lobby::Reload() {
    _shooting = false;
    if (LobbyGunHolder* holder = gunHolder.Get()) {
        holder->Clear();
    }
    if (GunPartsLoader* loader = partsLoader.Get()) {
        loader->ShowEffects();
        loader->Reload();
    }
    // The caption is chosen after the loader's Reload because CurrentType asks the loader for its
    // current step.
    const auto kind = static_cast<std::size_t>(CurrentType());
    ShowCaption(kind < stepCaptions.size() ? stepCaptions[kind] : std::string());
    ActivateLobbyCamera();
}

void Lobby::UpdateParts() {
    if (GunPartsLoader* loader = partsLoader.Get()) {
        loader->Refresh();
    }
}

void Lobby::SetShowShopAction(std::function<void(LobbyGunPartType)> action) {
    if (GunPartsLoader* loader = partsLoader.Get()) {
        loader->SetShowShopAction(std::move(action));
    }
}

void Lobby::StartTransitionToGameplay() {
    if (TutorialHand* tutorial = hand.Get()) {
        tutorial->Hide();
    }
    if (LobbyGunHolder* holder = gunHolder.Get()) {
        // Saving has to come before Shoot below, which reads the gun record back from the store to
        // pick the power.
        holder->SaveData();
    }
    if (GunPartsLoader* loader = partsLoader.Get()) {
        loader->HideEffects();
    }
    ActivateShootingCamera();
    ShowCaption(volleyCaption);
    LobbyGunShooting* shooting = lobbyGunShooting.Get();
    // With no volley to play the visit ends at once, so whoever waits on Finished is not held up.
    if (shooting == nullptr) {
        _finished.Raise();
        return;
    }
    // Set before the call, since Shoot runs its callback immediately when it finds no gun; set
    // afterwards, the flag would stay true.
    _shooting = true;
    shooting->Shoot([this] {
        _shooting = false;
        _finished.Raise();
    });
}

void Lobby::ActivateLobbyCamera() {
    if (engine::SceneObject* view = lobbyCamera.Get()) {
        // The new camera goes on before the old one goes off, so the switch has no moment without
        // either.
        view->SetActive(true);
    }
    if (engine::SceneObject* view = shootingCamera.Get()) {
        view->SetActive(false);
    }
}

void Lobby::ActivateShootingCamera() {
    if (engine::SceneObject* view = shootingCamera.Get()) {
        view->SetActive(true);
    }
    if (engine::SceneObject* view = lobbyCamera.Get()) {
        view->SetActive(false);
    }
}

}  // namespace game
