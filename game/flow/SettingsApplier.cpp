/*
 * Pushes the player's settings into the aim, haptics, texts, crosshair, audio, final shot and
 * camera impulses. OnStart subscribes to changes and applies the current data once; later changes
 * go through the same Apply, which handles all the settings whichever one changed. To make
 * repeated calls harmless, the scene's own sensitivities, font sizes and crosshair look are kept
 * on first use, and results are worked out from those. Mirroring keeps no base and runs only when
 * the flag flips.
 */
#include "game/flow/SettingsApplier.h"

#include "engine/audio/Audio.h"
#include "engine/camera/Impulses.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace game {

void SettingsApplier::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, settings);
    LONGSHOT_FIELD(fields, aimController);
    LONGSHOT_FIELD(fields, haptics);
    LONGSHOT_FIELD(fields, canvas);
    LONGSHOT_FIELD(fields, mirrored);
    LONGSHOT_FIELD(fields, crosshair);
    LONGSHOT_FIELD(fields, finalBullet);
    LONGSHOT_FIELD(fields, safeHighlightColor);
    LONGSHOT_FIELD(fields, safeHighlightSprite);
}

void SettingsApplier::OnStart() {
    if (GameSettings* source = settings.Get()) {
        _changed = source->Changed().Connect(this, [this](const PlayerSettingsData& data) { Apply(data); });
        Apply(source->Data());
    }
}

void SettingsApplier::OnDisable() {
    _changed.Disconnect();
}

void SettingsApplier::Apply(const PlayerSettingsData& data) {
    if (AimController* aim = aimController.Get()) {
        // The scene's values are the 1x the player's multiples refer to.
        if (_aimBase < 0.0f) {
            // A negative base means it has not been read yet. Reading it again later would
            // compound the multiple: a base of 2 at 1.5 gives 3, and a second pass starting from 3
            // would give 4.5.
            _aimBase = aim->DefaultSensitivity();
            _scopeBase = aim->ZoomSensitivity();
        }
        aim->SetSensitivity(_aimBase * data.aimSensitivity);
        aim->SetZoomSensitivity(_scopeBase * data.scopeSensitivity);
    }
    if (HapticsManager* manager = haptics.Get()) {
        manager->SetActive(data.haptics);
    }
    if (engine::SceneObject* root = canvas.Get()) {
        ScaleTexts(root->GetTransform(), data.largerText ? LargerTextScale : 1.0f);
    }
    if (DefaultAim* aim = crosshair.Get()) {
        // The original look is saved once, before the first overwrite, so that turning the
        // colour-safe option off can restore it.
        if (!_crosshairKept) {
            _crosshairKept = true;
            _highlightColor = aim->highlightColor;
            _highlightSprite = aim->highlightSprite;
        }
        aim->highlightColor = data.colourSafeReticle ? safeHighlightColor : _highlightColor;
        aim->highlightSprite = data.colourSafeReticle ? safeHighlightSprite : _highlightSprite;
    }
    if (auto* audio = GetWorld().Find<engine::Audio>()) {
        audio->SetSoundVolume(data.sound ? 1.0f : 0.0f);
        audio->SetMusicVolume(data.music ? 1.0f : 0.0f);
    }
    if (FinalBulletController* replay = finalBullet.Get()) {
        replay->SetReducedMotion(data.reducedMotion);
    }
    if (auto* impulses = GetWorld().Find<engine::Impulses>()) {
        impulses->SetEnabled(!data.reducedMotion);
    }
    // _mirrored starts false, meaning the layout as the scene has it. A change to some other
    // setting must not reach Mirror, because a second pass would flip the controls back.
    if (data.leftHanded != _mirrored) {
        _mirrored = data.leftHanded;
        for (const engine::Ref<engine::RectTransform>& rect : mirrored) {
            if (engine::RectTransform* live = rect.Get()) {
                Mirror(*live);
            }
        }
    }
}

void SettingsApplier::ScaleTexts(engine::Transform& under, float scale) {
    if (auto* text = under.Object().GetComponent<engine::Text>()) {
        // try_emplace stores the size only the first time a text is met. A size of 20 becomes 24
        // with larger text, stays 24 on further calls, and returns to 20 at scale 1.
        const auto [base, added] = _baseFontSizes.try_emplace(text, text->fontSize);
        text->fontSize = base->second * scale;
    }
    for (engine::Transform* child : under.Children()) {
        ScaleTexts(*child, scale);
    }
}

void SettingsApplier::Mirror(engine::RectTransform& rect) {
    // Across the parent's vertical middle: applied twice it gives the original back.
    const glm::vec2 min = rect.anchorMin;
    // The old minimum is copied first because this line overwrites it before the next one needs
    // it. Anchors 0.1 to 0.3 become 0.7 to 0.9, a pivot of 0.2 becomes 0.8, and a position of 40
    // becomes -40.
    rect.anchorMin.x = 1.0f - rect.anchorMax.x;
    rect.anchorMax.x = 1.0f - min.x;
    rect.pivot.x = 1.0f - rect.pivot.x;
    rect.anchoredPosition.x = -rect.anchoredPosition.x;
}

}  // namespace game
