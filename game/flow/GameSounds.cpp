/*
 * Turns gameplay events and state changes into sound. Hits, deaths and rock impacts arrive through
 * the event channels while the component is enabled, and each handler plays a one-shot cue. State
 * changes are polled in OnUpdate, which hands a new top state to StateEntered to choose music,
 * ambience or a sting. The last state handled is kept in _state, so staying in a state does not
 * start its sounds again.
 */
#include "game/flow/GameSounds.h"

#include "engine/audio/Audio.h"
#include "engine/core/Container.h"
#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "game/common/EnemyEventChannel.h"
#include "game/common/PlayerEventsChannel.h"
#include "game/common/TakeDamageInfo.h"
#include "game/flow/AddRewardForEnemy.h"
#include "game/flow/GameState.h"
#include "game/flow/GameStatesManager.h"
#include "game/levels/LevelsManager.h"
#include "game/levels/LevelsSet.h"

namespace game {

void SoundCue::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, clip);
    LONGSHOT_FIELD(fields, volume, {0.0, 1.0});
}

void GameSounds::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, enemyEventChannel);
    LONGSHOT_FIELD(fields, playerEventsChannel);
    LONGSHOT_FIELD(fields, bodyHit);
    LONGSHOT_FIELD(fields, headshot);
    LONGSHOT_FIELD(fields, kill);
    LONGSHOT_FIELD(fields, coin);
    LONGSHOT_FIELD(fields, rockImpact);
    LONGSHOT_FIELD(fields, victory);
    LONGSHOT_FIELD(fields, defeat);
    LONGSHOT_FIELD(fields, menuMusic);
    LONGSHOT_FIELD(fields, playMusic);
    LONGSHOT_FIELD(fields, ambienceVolume, {0.0, 1.0});
}

void GameSounds::Inject(engine::Container& container) {
    // Both managers are optional, and later uses check for null: without the states manager no
    // state sounds start, and without the levels manager no location is found.
    _statesManager = container.TryResolve<GameStatesManager>();
    _levelsManager = container.TryResolve<LevelsManager>();
}

void GameSounds::OnEnable() {
    // A channel left unassigned only silences its own cues; the rest still work.
    if (enemyEventChannel != nullptr) {
        _damageTaken = enemyEventChannel->DamageTaken().Connect(
            this, [this](Unit* unit, TakeDamageInfo info, bool isHead) { DamageTaken(unit, info, isHead); });
        _dead = enemyEventChannel->Dead().Connect(this, [this](Unit* unit) { Dead(unit); });
    }
    if (playerEventsChannel != nullptr) {
        _playerHit = playerEventsChannel->DamageTaken().Connect(this, [this] { PlayerHit(); });
    }
}

void GameSounds::OnDisable() {
    _damageTaken.Disconnect();
    _dead.Disconnect();
    _playerHit.Disconnect();
    // Forgetting the state makes the first update after re-enabling treat the current one as new.
    // Disabled and enabled during Gameplay, the component asks for the play music again.
    _state.reset();
}

void GameSounds::Play(const SoundCue& cue) {
    if (!cue.clip.empty()) {
        GetWorld().Get<engine::Audio>().Play(cue.clip, cue.volume);
    }
}

void GameSounds::DamageTaken(Unit* /*unit*/, TakeDamageInfo /*info*/, bool isHead) {
    Play(isHead ? headshot : bodyHit);
}

void GameSounds::Dead(Unit* unit) {
    Play(kill);
    // The kill cue plays for any unit; the coin is added on top only when the kind is something
    // other than Other.
    if (KilledUnitKindOf(unit) != KilledUnitKind::Other) {
        Play(coin);
    }
}

void GameSounds::PlayerHit() {
    Play(rockImpact);
}

void GameSounds::OnUpdate() {
    // The states report nothing when they change, so the top of the stack is watched.
    const GameState* top = _statesManager != nullptr ? _statesManager->TopState() : nullptr;
    // An empty _state never matches, so the first state seen always counts as a change. A null top
    // returns early and leaves the remembered state as it was.
    if (top == nullptr || (_state && *_state == top->Name())) {
        return;
    }
    _state = top->Name();
    StateEntered(*_state);
}

void GameSounds::StateEntered(GameStateName state) {
    engine::Audio& audio = GetWorld().Get<engine::Audio>();
    switch (state) {
        case GameStateName::Menu:
        case GameStateName::Lobby: {
            audio.PlayMusic(menuMusic.clip, menuMusic.volume);
            // The set is read at this moment, so a location changed later is heard from the next
            // entry to the menu or lobby. No other case chooses an ambience.
            const LevelsSet* location = _levelsManager != nullptr ? _levelsManager->CurrentSet() : nullptr;
            audio.PlayAmbience(location != nullptr ? location->ambience : std::string(), ambienceVolume);
            break;
        }
        case GameStateName::Gameplay:
            audio.PlayMusic(playMusic.clip, playMusic.volume);
            break;
        case GameStateName::Victory:
            // The sting takes the music's place until the next menu.
            audio.PlayMusic("");
            Play(victory);
            break;
        case GameStateName::GameOver:
            audio.PlayMusic("");
            Play(defeat);
            break;
        // States without a case keep whatever is already playing.
        default:
            break;
    }
}

}  // namespace game
