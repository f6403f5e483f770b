/*
 * Runs the win from the last hit to leaving the state. Enter reports the result and starts a
 * real-time wait, which ends in Show; Show advances the level, saves the coins and starts the
 * reward sequence. That sequence runs strictly in turn: fade, interstitial, unlock card, victory
 * panel, next-level button. The button leads to StartTransitionToMenu, which changes state from
 * the transition's callback, and Exit then hides what was shown and clears the coins. Since the
 * sequence spans many frames, scene references are fetched again after waits.
 */
#include "game/flow/VictoryState.h"

#include <algorithm>

#include "engine/core/Container.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/flow/GameStatesManager.h"
#include "game/flow/GameplayController.h"
#include "game/flow/LobbyState.h"
#include "game/flow/TransitionPanel.h"
#include "game/levels/LevelsManager.h"
#include "game/services/AdvertisingManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/ui/PanelsHolder.h"

namespace game {

void VictoryState::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, unlockItemController);
    LONGSHOT_FIELD(fields, fadeBackground);
    LONGSHOT_FIELD(fields, victoryPanel);
    LONGSHOT_FIELD(fields, coinsRewardHolder);
    LONGSHOT_FIELD(fields, nextLevelThroughLobby);
}

void VictoryState::Inject(engine::Container& container) {
    _levelsManager = container.Resolve<LevelsManager>();
    _analytics = container.Resolve<AnalyticsManager>();
    _panelsHolder = container.Resolve<PanelsHolder>();
    _transitionPanel = container.Resolve<TransitionPanel>();
    _gameplayController = container.Resolve<GameplayController>();
    _advertisingManager = container.Resolve<AdvertisingManager>();
    _shootController = container.Resolve<IShootController>();
}

void VictoryState::Enter(GameState* /*from*/) {
    // Re-arms the exit button; without this a second win on the same state object could never
    // leave.
    _leaving = false;
    if (_analytics != nullptr) {
        _analytics->TrackFinishLevelProgression(LevelResult::Win, 1.0f);
    }
    if (_panelsHolder != nullptr) {
        _panelsHolder->HidePanels({PanelName::SharedGameplay});
    }
    // A missing shoot controller counts as an ordinary shot, giving the 1 second delay instead of
    // 3.5.
    const bool lastShot = _shootController != nullptr && _shootController->IsLastShot();
    StartRoutine(ShowAfter(lastShot ? LastShotShowDelay : ShowDelay));
}

engine::Routine VictoryState::ShowAfter(float seconds) {
    // Real time: the replay runs in slow motion.
    engine::Time& time = GetWorld().GetTime();
    const double until = time.RealTime() + seconds;
    auto skipped = [this] { return _shootController != nullptr && _shootController->LastShotSkipped(); };
    // Ends at the deadline or as soon as the replay is skipped, whichever comes first.
    co_await engine::WaitUntil{[&time, until, skipped] { return time.RealTime() >= until || skipped(); }};
    // A skip never lengthens the wait: the pause is the time left, capped at 0.5 s. With the 3.5 s
    // delay, a skip at 1.0 s leaves 2.5, cut to 0.5, so the panel sequence starts at 1.5 s; a skip
    // at 3.2 s waits just the remaining 0.3. The lower bound of 0 covers a deadline that has
    // already passed.
    if (skipped()) {
        co_await engine::WaitRealSeconds{
            std::clamp(static_cast<float>(until - time.RealTime()), 0.0f, SkippedReplayShowDelay)};
    }
    Show();
}

void VictoryState::Show() {
    // Read before NextLevel below, so the panel names the level just won and not the one to come.
    // Falls back to 1 without a levels manager.
    const int level = _levelsManager != nullptr ? _levelsManager->Level() : 1;
    if (VictoryPanel* panel = victoryPanel.Get()) {
        panel->UpdateLevelText(level);
    }
    if (_levelsManager != nullptr) {
        _levelsManager->NextLevel();
    }
    // Saved before the sequence starts, so the reward does not depend on the player sitting
    // through the ad and the cards.
    if (AddRewardForEnemy* coins = coinsRewardHolder.Get()) {
        coins->Save();
    }
    StartRoutine(ActivateVictorySequence());
}

engine::Routine VictoryState::ActivateVictorySequence() {
    if (IFadeBackground* fade = InterfaceOn<IFadeBackground>(fadeBackground)) {
        co_await fade->Show();
    }
    // The sequence is held only if an ad was really shown; otherwise it goes straight on to the
    // unlock card.
    if (_advertisingManager != nullptr && _advertisingManager->TryShowInterstitial()) {
        co_await engine::WaitWhile{[this] { return _advertisingManager->IsAdActive(); }};
    }
    if (IUnlockItemController* unlock = InterfaceOn<IUnlockItemController>(unlockItemController);
        unlock != nullptr && unlock->HasItems()) {
        unlock->CompleteStep();
        co_await unlock->Show();
        co_await unlock->ActivateFilling();
        if (unlock->ItemUnlocked()) {
            unlock->ShowClaimButton();
            // Looks the controller up on every poll instead of using the earlier pointer, so if it
            // disappears the wait ends and the sequence is not stuck.
            co_await engine::WaitUntil{[this] {
                IUnlockItemController* live = InterfaceOn<IUnlockItemController>(unlockItemController);
                return live == nullptr || live->IsHidden();
            }};
        } else {
            co_await engine::WaitSeconds{0.35};
            co_await unlock->HideAnimated();
        }
    }
    VictoryPanel* panel = victoryPanel.Get();
    if (panel == nullptr) {
        co_return;
    }
    // The total has to be read before Exit clears the holder; a missing holder shows as +0.
    panel->LoadRewardValue(coinsRewardHolder ? coinsRewardHolder->TotalLevelReward() : 0);
    panel->Show();
    co_await engine::NextFrame{};
    // The panel may be destroyed during either wait, so it is looked up again after each one. The
    // button appears only once the panel's animation time has passed.
    if (VictoryPanel* shown = victoryPanel.Get()) {
        co_await engine::WaitSeconds{shown->CurrentAnimationDuration()};
    }
    if (VictoryPanel* shown = victoryPanel.Get()) {
        shown->ShowNextLevelButton();
    }
}

void VictoryState::ShowButton() {
    if (_panelsHolder == nullptr) {
        return;
    }
    if (auto* panel = _panelsHolder->GetConcretePanel<VictoryPanel>(PanelName::Victory)) {
        panel->ShowNextLevelButton();
    }
}

void VictoryState::StartTransitionToMenu() {
    GameStatesManager* manager = Manager();
    // The flag is set only when every condition holds, so a tap refused here, for instance while
    // another state is on top, does not use up the one allowed exit.
    if (_transitionPanel != nullptr && manager != nullptr && !_leaving && IsTop()) {
        _leaving = true;
        const auto* lobby = dynamic_cast<const LobbyState*>(manager->FindState(GameStateName::Lobby));
        const bool throughLobby = nextLevelThroughLobby && lobby != nullptr && lobby->HasLobby();
        // The route is decided at the tap and captured by value. The manager is held as a Ref
        // because the callback runs later, when it may be gone.
        _transitionPanel->Show([target = engine::Ref<GameStatesManager>(manager), throughLobby] {
            if (GameStatesManager* live = target.Get()) {
                if (throughLobby) {
                    live->ToLobby();
                } else {
                    live->ToMenu();
                }
            }
        });
    }
}

void VictoryState::Exit(GameState* /*to*/) {
    if (_panelsHolder != nullptr) {
        _panelsHolder->HidePanels({PanelName::Victory});
    }
    if (IUnlockItemController* unlock = InterfaceOn<IUnlockItemController>(unlockItemController)) {
        // The hide routine is started on the controller's own component, not on this state, which
        // is being left.
        if (auto* host = dynamic_cast<engine::Component*>(unlock)) {
            host->StartRoutine(unlock->HideAnimated());
        }
    }
    // Hidden through the direct reference too, which works even when there is no panels holder.
    if (VictoryPanel* panel = victoryPanel.Get()) {
        panel->Hide();
    }
    SetInterfaceObjectActive(InterfaceOn<IFadeBackground>(fadeBackground), false);
    if (AddRewardForEnemy* coins = coinsRewardHolder.Get()) {
        coins->Clear();
    }
}

}  // namespace game
