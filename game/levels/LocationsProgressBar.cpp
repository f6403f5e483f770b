/*
 * Draws the progress through a location from a LocationProgressInfo and keeps the bar as wide as
 * its contents. The loader's Create turns two level sets and an index into that info, and its Load
 * stores it and hands it to the bar. The bar then sets the icons, fills and colours its elements,
 * starts the pulse on the current one and last computes its own width. Elements are kept in _parts
 * and reused between loads, so the list grows but does not shrink. BindParts has to run before the
 * first Load; the loader calls it in OnCreate.
 */
#include "game/levels/LocationsProgressBar.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/VectorSprite.h"
#include "game/levels/LevelInfo.h"
#include "game/levels/LevelsSet.h"

namespace game {

void LocationsProgressBar::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, completedColor);
    LONGSHOT_FIELD(fields, currentColor);
    LONGSHOT_FIELD(fields, lockedColor);
    LONGSHOT_FIELD(fields, currentLocationImage);
    LONGSHOT_FIELD(fields, nextLocationImage);
    LONGSHOT_FIELD(fields, barHorizontalLayout);
    LONGSHOT_FIELD(fields, selectedAnimation);
    LONGSHOT_FIELD(fields, partsContainer);
    LONGSHOT_FIELD(fields, partsHorizontalLayout);
    LONGSHOT_FIELD(fields, partsPrefabs);
}

// Rebuilds the lookup from level type to prefab. A load made before it finds no prefab, and the
// empty slots it stores are not tried again.
void LocationsProgressBar::BindParts() {
    _partsPrefabs.clear();
    for (const engine::Ref<LocationProgressPart>& prefab : partsPrefabs) {
        if (LocationProgressPart* live = prefab.Get()) {
            _partsPrefabs.emplace(live->Type, live);  // the first of a type wins
        }
    }
}

// The location's own element sits on the parent of its icon; null when the icon, the parent or the
// component is absent.
LocationProgressPart* LocationsProgressBar::LocationPart() const {
    engine::Image* icon = currentLocationImage.Get();
    engine::Transform* parent = icon != nullptr ? icon->GetTransform().Parent() : nullptr;
    return parent != nullptr ? parent->Object().GetComponent<LocationProgressPart>() : nullptr;
}

engine::Color LocationsProgressBar::ColorOf(int index, int current) const {
    return index < current ? completedColor : index > current ? lockedColor : currentColor;
}

void LocationsProgressBar::Load(const LocationProgressInfo& info) {
    if (engine::Image* icon = currentLocationImage.Get();
        icon != nullptr && info.CurrentLocationIcon != nullptr) {
        icon->sprite = info.CurrentLocationIcon->Id();
    }
    if (engine::Image* icon = nextLocationImage.Get(); icon != nullptr && info.NextLocationIcon != nullptr) {
        icon->sprite = info.NextLocationIcon->Id();
    }
    // Must precede UpdateSize, which reads the container width computed here.
    FillParts(info.Steps, info.CurrentIndex);
    UpdateSize();
}

void LocationsProgressBar::FillParts(const std::vector<LevelType>& steps, int current) {
    // Killing the old pulse first puts its element back at rest and keeps its tweens from painting
    // over the colours set below.
    _selectedPartFlickering.Kill();
    _selected = nullptr;
    const int n = static_cast<int>(steps.size());
    // The last step is drawn by the location's icon, so 5 steps need 4 elements; with 6 already
    // made, the loop runs to 6 and turns off indices 4 and 5. Without steps, every element made so
    // far is turned off.
    const int count = std::max(n - 1, static_cast<int>(_parts.size()));
    for (int i = 0; i < count; ++i) {
        if (i >= n - 1) {
            // A leftover of a longer location.
            if (LocationProgressPart* spare = _parts[static_cast<std::size_t>(i)].Get()) {
                spare->Object().SetActive(false);
            }
            continue;
        }
        if (i < static_cast<int>(_parts.size())) {
            if (LocationProgressPart* reused = _parts[static_cast<std::size_t>(i)].Get()) {
                reused->Object().SetActive(true);
            }
        } else {
            const auto prefab = _partsPrefabs.find(steps[static_cast<std::size_t>(i)]);
            LocationProgressPart* made = nullptr;
            if (prefab != _partsPrefabs.end() && partsContainer.Get() != nullptr) {
                made = GetWorld()
                           .Instantiate(prefab->second->Object(), &partsContainer->GetTransform())
                           .GetComponent<LocationProgressPart>();
            } else {
                GetWorld().GetLog().Error("[LocationsProgressBar] No element to draw a level of type {}",
                                          static_cast<int>(steps[static_cast<std::size_t>(i)]));
            }
            // Stored even when null, so that slot i stays level i and the lookup by current below
            // stays in range.
            _parts.emplace_back(made);
        }
        if (LocationProgressPart* part = _parts[static_cast<std::size_t>(i)].Get()) {
            part->SetColor(ColorOf(i, current));
        }
    }
    LocationProgressPart* location = LocationPart();
    if (location != nullptr) {
        location->SetColor(ColorOf(n - 1, current));
    }
    if (partsContainer.Get() != nullptr && !partsPrefabs.empty() && partsPrefabs.front().Get() != nullptr) {
        const auto* first = partsPrefabs.front()->Object().GetComponent<engine::RectTransform>();
        const float width = first != nullptr ? first->sizeDelta.x : 0.0f;
        const float spacing = partsHorizontalLayout ? partsHorizontalLayout->spacing : 0.0f;
        // For 5 steps, with elements 40 wide and a spacing of 10, the width is 4 * 40 + 3 * 10 =
        // 190. The first prefab's width stands for all.
        const int shown = std::max(n - 1, 0);
        partsContainer->sizeDelta.x =
            width * static_cast<float>(shown) + spacing * static_cast<float>(std::max(shown - 1, 0));
    }
    const bool onLevel = current < n - 1;
    // With 5 steps, a current of 0 to 3 picks an element, which pulses in colour and size; 4 or
    // more picks the location's, in colour only.
    LocationProgressPart* selected =
        onLevel && current >= 0 ? _parts[static_cast<std::size_t>(current)].Get() : location;
    _selected = selected;
    if (selectedAnimation != nullptr && selected != nullptr) {
        _selectedPartFlickering = selectedAnimation->Play(*selected, onLevel);
    }
}

void LocationsProgressBar::UpdateSize() {
    auto* own = Object().GetComponent<engine::RectTransform>();
    const engine::RectTransform* container = partsContainer.Get();
    const engine::Image* icon = currentLocationImage.Get();
    const engine::HorizontalLayoutGroup* layout = barHorizontalLayout.Get();
    if (own == nullptr || container == nullptr) {
        return;
    }
    const auto* iconRect = icon != nullptr ? icon->Object().GetComponent<engine::RectTransform>() : nullptr;
    const float iconWidth = iconRect != nullptr ? iconRect->sizeDelta.x : 0.0f;
    const float spacing = layout != nullptr ? layout->spacing : 0.0f;
    const float margins = layout != nullptr ? layout->padding.left + layout->padding.right : 0.0f;
    // Two icons, both taken to be as wide as the current one, and the two gaps around the
    // container: 190 + 2 * 60 + 2 * 10 + 10 of margins = 340.
    own->sizeDelta.x = container->sizeDelta.x + 2.0f * iconWidth + 2.0f * spacing + margins;
}

void LocationsProgressLoader::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, bar);
}

void LocationsProgressLoader::OnCreate() {
    if (LocationsProgressBar* view = bar.Get()) {
        view->BindParts();
    }
}

LocationProgressInfo LocationsProgressLoader::Create(const LevelsSet* currentSet, const LevelsSet* nextSet,
                                                     int currentLevelIndex) {
    LocationProgressInfo info;
    info.CurrentLocationIcon = currentSet != nullptr ? currentSet->icon : nullptr;
    info.NextLocationIcon = nextSet != nullptr ? nextSet->icon : nullptr;
    if (currentSet != nullptr) {
        for (const engine::Ref<LevelInfo>& level : currentSet->levels) {
            // A missing level still takes a step, as Normal, so the positions keep matching
            // currentLevelIndex.
            info.Steps.push_back(level ? level->Type : LevelType::Normal);
        }
    }
    info.CurrentIndex = currentLevelIndex;
    return info;
}

void LocationsProgressLoader::Load(const LocationProgressInfo& info) {
    _isLoaded = true;
    _info = info;
    if (LocationsProgressBar* view = bar.Get()) {
        view->Load(info);
    }
}

}  // namespace game
