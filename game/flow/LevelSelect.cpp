#include "game/flow/LevelSelect.h"

#include "engine/core/Container.h"
#include "game/flow/GameStatesManager.h"
#include "game/levels/LevelsManager.h"

namespace game {
namespace {

const std::string& Empty() {
    static const std::string empty;
    return empty;
}

}  // namespace

void LevelSelect::Inject(engine::Container& container) {
    _levelsManager = container.Resolve<LevelsManager>();
    _gameStatesManager = container.Resolve<GameStatesManager>();
    _levelsLoader = container.Resolve<ILevelsLoader>();
    model_.reset();
    if (_levelsManager != nullptr) {
        model_.emplace(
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
    if (model_) {
        model_->Enable();
    }
}

void LevelSelect::Next() {
    if (model_) {
        model_->Next();
    }
}

void LevelSelect::Previous() {
    if (model_) {
        model_->Previous();
    }
}

void LevelSelect::LevelNumberChanged(std::string_view text) {
    if (model_) {
        model_->LevelNumberChanged(text);
    }
}

void LevelSelect::Load() {
    if (model_) {
        model_->Load();
    }
}

int LevelSelect::ChosenLevel() const {
    return model_ ? model_->ChosenLevel() : 0;
}

const std::string& LevelSelect::LevelNumber() const {
    return model_ ? model_->LevelNumberText() : Empty();
}

const std::string& LevelSelect::LevelName() const {
    return model_ ? model_->LevelNameText() : Empty();
}

const std::string& LevelSelect::LevelNumberInput() const {
    return model_ ? model_->InputText() : Empty();
}

}  // namespace game
