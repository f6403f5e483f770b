#pragma once

#include <map>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/NameHash.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace engine {
class Animator;
}

namespace game {

// The two sprites of an on/off button.
struct SettingsIcons {
    std::string On;
    std::string Off;

    void Reflect(engine::Fields& fields) {
        LONGSHOT_FIELD(fields, On);
        LONGSHOT_FIELD(fields, Off);
    }
};

struct SettingsButtonInfo {
    engine::Ref<engine::Image> Image;
    SettingsIcons Icons;

    void Reflect(engine::Fields& fields) {
        LONGSHOT_FIELD(fields, Image);
        LONGSHOT_FIELD(fields, Icons);
    }
};

// The settings panel: opens and closes through its own animator, and shows sound, vibration and music as
// on or off. Every entry point is called by scene wiring (buttons, animation events).
class SettingsUi : public engine::Component {
public:
    static constexpr const char* TypeName = "SettingsUi";
    static constexpr int openSettingsHash = engine::StringToHash("Base Layer.OpenSettings");
    static constexpr int closeSettingsHash = engine::StringToHash("Base Layer.CloseSettings");

    engine::AnimationClip* openClip = nullptr;
    engine::AnimationClip* closeClip = nullptr;

    void Reflect(engine::Fields& fields) override;

    void Initialize();
    void SettingsClick();
    void ToMenu();
    void ToGame() {}
    void ActivateButtons(bool) {}
    void UpdateSound(bool active);
    void UpdateTaptic(bool active);
    void UpdateMusic(bool active);

    bool IsActive() const { return _isActive; }
    // The card is still opening or closing.
    bool IsMoving() const;

protected:
    void OnCreate() override;

private:
    static void ShowIcon(const SettingsButtonInfo& button, bool active);

    SettingsButtonInfo _soundButtonInfo;
    SettingsButtonInfo _vibrationButtonInfo;
    SettingsButtonInfo _musicButtonInfo;
    engine::Animator* _animator = nullptr;
    bool _isActive = false;
    std::map<int, engine::AnimationClip*> hashToClip;
};

}  // namespace game
