/*
 * Names the environment data's fields to the field system and checks a location's light.
 * CheckContent appends to the caller's list, giving the path of the field at fault, and changes no
 * value; direction, intensity and shadow strength are checked separately, so one light can yield
 * three entries.
 */
#include "game/levels/LocationEnvironmentData.h"

#include <fmt/format.h>

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/render/Material.h"

namespace game {
namespace {

// How far from 1 a direction's length may be: a designer's three decimals.
constexpr float UnitSlack = 0.01f;

}  // namespace

void LocationEnvironmentData::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, skyBoxMaterial);
    LONGSHOT_FIELD(fields, fogInfo);
    LONGSHOT_FIELD(fields, lightInfo);
}

void LocationEnvironmentData::CheckContent(std::vector<engine::AssetProblem>& outProblems) const {
    if (!lightInfo.active) {
        return;
    }
    const float length = glm::length(lightInfo.direction);
    // Tested before the unit length, so a zero or non-finite direction gets this message alone.
    if (!std::isfinite(length) || length < 1e-6f) {
        outProblems.push_back({"/lightInfo/direction", "the light's direction is zero: it points nowhere"});
    } else if (std::abs(length - 1.0f) > UnitSlack) {
        // For example, (0, -1, 0.2) is about 1.020 long and is reported, while (0, -1, 0.1) at
        // about 1.005 passes.
        outProblems.push_back(
            {"/lightInfo/direction",
             fmt::format("the light's direction is {:.3f} long, not a unit vector", length)});
    }
    // Written as a negated comparison so that NaN is reported too; a plain "less than zero" would
    // let it through.
    if (!(lightInfo.intensity >= 0.0f)) {
        outProblems.push_back({"/lightInfo/intensity",
                               fmt::format("the light's intensity {:g} is negative", lightInfo.intensity)});
    }
    if (!(lightInfo.shadowStrength >= 0.0f && lightInfo.shadowStrength <= 1.0f)) {
        outProblems.push_back(
            {"/lightInfo/shadowStrength",
             fmt::format("the shadow strength {:g} is outside 0 to 1", lightInfo.shadowStrength)});
    }
}

void FogStaticData::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, Active);
    LONGSHOT_FIELD(fields, Color);
    LONGSHOT_FIELD(fields, CanChangeDistance);
    LONGSHOT_FIELD(fields, DistanceRange);
}

}  // namespace game
