#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/services/GameSettings.h"
#include "game/services/HapticsManager.h"
#include "game/shooting/AimController.h"
#include "game/shooting/DefaultAim.h"
#include "game/shooting/FinalBulletController.h"

namespace game {

// Puts the player's settings into effect at start and the moment one changes: the aim's two
// sensitivities (as multiples of the scene's own), vibration, larger text across the canvas, the
// left-handed layout (the listed controls mirrored across the screen's middle), the colour-safe
// crosshair and reduced motion (no camera shake, the last shot straight to its fall).
class SettingsApplier : public engine::Component {
public:
    static constexpr const char* TypeName = "SettingsApplier";
    static constexpr float LargerTextScale = 1.2f;

    engine::Ref<GameSettings> settings;
    engine::Ref<AimController> aimController;
    engine::Ref<HapticsManager> haptics;
    engine::Ref<engine::SceneObject> canvas;
    engine::Ref<DefaultAim> crosshair;
    engine::Ref<FinalBulletController> finalBullet;
    // The colour-safe reticle: over a target the crosshair turns this colour and takes this shape.
    engine::Color safeHighlightColor = engine::Color::FromBytes(0, 0, 0);
    std::string safeHighlightSprite;
    std::vector<engine::Ref<engine::RectTransform>> mirrored;

    void Reflect(engine::Fields& fields) override;
    void Apply(const PlayerSettingsData& data);
    bool Mirrored() const { return _mirrored; }

protected:
    void OnStart() override;
    void OnDisable() override;

private:
    void ScaleTexts(engine::Transform& under, float scale);
    static void Mirror(engine::RectTransform& rect);

    float _aimBase = -1.0f;
    float _scopeBase = -1.0f;
    bool _mirrored = false;
    bool _crosshairKept = false;
    engine::Color _highlightColor;
    std::string _highlightSprite;
    std::unordered_map<const engine::Text*, float> _baseFontSizes;
    engine::ScopedConnection _changed;
};

}  // namespace game
