#pragma once

#include <map>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/levels/LocationProgressPart.h"
#include "game/levels/LocationProgressPartAnimation.h"

namespace engine {
class VectorSprite;
}

namespace game {

class LevelsSet;

// What the bar shows of a location: its icon and the next one's, the type of each of its levels, and
// which of them is being played.
struct LocationProgressInfo {
    engine::VectorSprite* CurrentLocationIcon = nullptr;
    engine::VectorSprite* NextLocationIcon = nullptr;
    std::vector<LevelType> Steps;
    int CurrentIndex = 0;
};

// How far the player is through the location: one element per level but the last, completed, current
// (pulsing) or locked; then the location's icon, standing for its last level, and the next location's.
class LocationsProgressBar : public engine::Component {
public:
    static constexpr const char* TypeName = "LocationsProgressBar";

    engine::Color completedColor = engine::Color::White();
    engine::Color currentColor = engine::Color::White();
    engine::Color lockedColor = engine::Color::White();
    engine::Ref<engine::Image> currentLocationImage;
    engine::Ref<engine::Image> nextLocationImage;
    engine::Ref<engine::HorizontalLayoutGroup> barHorizontalLayout;
    LocationProgressPartAnimation* selectedAnimation = nullptr;
    engine::Ref<engine::RectTransform> partsContainer;
    engine::Ref<engine::HorizontalLayoutGroup> partsHorizontalLayout;
    std::vector<engine::Ref<LocationProgressPart>> partsPrefabs;

    void Reflect(engine::Fields& fields) override;

    void BindParts();
    void Load(const LocationProgressInfo& info);

    // The elements made so far; surplus ones are off.
    const std::vector<engine::Ref<LocationProgressPart>>& Parts() const { return _parts; }
    // The element pulsing now, if any.
    LocationProgressPart* Selected() const { return _selected.Get(); }

private:
    void FillParts(const std::vector<LevelType>& steps, int current);
    void UpdateSize();
    engine::Color ColorOf(int index, int current) const;
    LocationProgressPart* LocationPart() const;

    std::vector<engine::Ref<LocationProgressPart>> _parts;
    std::map<LevelType, LocationProgressPart*> _partsPrefabs;
    engine::Sequence _selectedPartFlickering;
    engine::Ref<LocationProgressPart> _selected;
};

// Turns the level selection into what the bar shows, and shows it.
class LocationsProgressLoader : public engine::Component {
public:
    static constexpr const char* TypeName = "LocationsProgressLoader";

    engine::Ref<LocationsProgressBar> bar;

    void Reflect(engine::Fields& fields) override;

    static LocationProgressInfo Create(const LevelsSet* currentSet, const LevelsSet* nextSet,
                                       int currentLevelIndex);
    void Load(const LocationProgressInfo& info);
    bool IsLoaded() const { return _isLoaded; }
    const LocationProgressInfo& Info() const { return _info; }

protected:
    void OnCreate() override;

private:
    LocationProgressInfo _info;
    bool _isLoaded = false;
};

}  // namespace game
