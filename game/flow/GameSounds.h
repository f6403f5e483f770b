#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/flow/GameStateName.h"

namespace engine {
class Container;
class Fields;
}  // namespace engine

namespace game {

class EnemyEventChannel;
class GameStatesManager;
class LevelsManager;
class PlayerEventsChannel;
struct TakeDamageInfo;
class Unit;

// A clip and how loud it plays in the mix (the shot, at full volume, is the loudest thing).
struct SoundCue {
    std::string clip;
    float volume = 1.0f;

    void Reflect(engine::Fields& fields);
};

// What the game sounds like around the player's own gun: hits and kills on the enemy channel, the rocks
// that land on the player, the stings at the end of a level, the music of the menu and of play, and the
// air of the location being played.
class GameSounds : public engine::Component {
public:
    static constexpr const char* TypeName = "GameSounds";

    // Designer.
    EnemyEventChannel* enemyEventChannel = nullptr;
    PlayerEventsChannel* playerEventsChannel = nullptr;
    SoundCue bodyHit{"hit", 0.55f};
    SoundCue headshot{"headshot", 0.65f};
    SoundCue kill{"kill", 0.6f};
    SoundCue coin{"coin", 0.4f};
    SoundCue rockImpact{"rockImpact", 0.6f};
    SoundCue victory{"victory", 0.7f};
    SoundCue defeat{"defeat", 0.7f};
    SoundCue menuMusic{"musicMenu", 0.35f};
    SoundCue playMusic{"musicPlay", 0.3f};
    // The location's own loop comes from its set; this is how loud it runs.
    float ambienceVolume = 0.3f;

    void Reflect(engine::Fields& fields) override;
    void Inject(engine::Container& container) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void Play(const SoundCue& cue);
    void DamageTaken(Unit* unit, TakeDamageInfo info, bool isHead);
    void Dead(Unit* unit);
    void PlayerHit();
    void StateEntered(GameStateName state);

    GameStatesManager* _statesManager = nullptr;
    LevelsManager* _levelsManager = nullptr;
    std::optional<GameStateName> _state;
    engine::ScopedConnection _damageTaken;
    engine::ScopedConnection _dead;
    engine::ScopedConnection _playerHit;
};

}  // namespace game
