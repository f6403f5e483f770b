/*
 * Connects a scene component to LevelSelectModel, which does the choosing. Inject builds the model
 * around the levels manager and gives it two callbacks, one to build the level and one to return
 * to the menu; the public calls then forward to it. Without a model the operations do nothing and
 * the texts are empty.
 */
#include "game/flow/LevelSelect.h"

#include "engine/core/Container.h"
#include "game/flow/GameStatesManager.h"
#include "game/levels/LevelsManager.h"

namespace game {
namespace {

// The text getters return references, so the fallback needs a string that outlives the call; a
// temporary would dangle.
const std::string& Empty() {
    static const std::string empty;
    return empty;
}

}  // namespace

void LevelSelect::Inject(engine::Container& container) {
    _levelsManager = container.Resolve<LevelsManager>();
    _gameStatesManager = container.Resolve<GameStatesManager>();
    _levelsLoader = container.Resolve<ILevelsLoader>();
    // Injecting again first drops the old model, which was built on the earlier manager and must
    // not survive a lookup that finds none.
    _model.reset();
    if (_levelsManager != nullptr) {
        // The callbacks capture this component, which owns the model, and test their pointers when
        // called, so a missing loader or states manager only skips its own step.
        _model.emplace(
            *_levelsManager,
            [this] {
                if (_levelsLoader != nullptr) {
                    _levelsLoader->LoadLevel();
                }
            },
            [this] {
                if (_gameStatesManager != nullptr) {
                    _gameStatesManager->ToMenu();
                }
            });
    }
}

void LevelSelect::OnEnable() {
    if (_model) {
        _model->Enable();
    }
}

void LevelSelect::Next() {
    if (_model) {
        _model->Next();
    }
}

void LevelSelect::Previous() {
    if (_model) {
        _model->Previous();
    }
}

void LevelSelect::LevelNumberChanged(std::string_view text) {
    if (_model) {
        _model->LevelNumberChanged(text);
    }
}

void LevelSelect::Load() {
    if (_model) {
        _model->Load();
    }
}

// Gives 0 when there is no model.
int LevelSelect::ChosenLevel() const {
    return _model ? _model->ChosenLevel() : 0;
}

const std::string& LevelSelect::LevelNumber() const {
    return _model ? _model->LevelNumberText() : Empty();
}

const std::string& LevelSelect::LevelName() const {
    return _model ? _model->LevelNameText() : Empty();
}

const std::string& LevelSelect::LevelNumberInput() const {
    return _model ? _model->InputText() : Empty();
}

}  // namespace game
