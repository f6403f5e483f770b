/*
 * Lists the haptic feedback kinds and ties each to its text name through the engine's EnumNames
 * template.
 */
#pragma once

#include <utility>

#include "engine/core/Fields.h"

namespace engine {

// The feedback kinds a phone's haptics offer.
enum class HapticKind {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
    None,
};

// The table is separate from the enum, so a new kind needs an entry here as well as a case in
// PatternOf, which otherwise gives it no rumble.
template <>
struct EnumNames<HapticKind> {
    static constexpr std::pair<HapticKind, const char*> values[] = {
        {HapticKind::Selection, "Selection"},     {HapticKind::Success, "Success"},
        {HapticKind::Warning, "Warning"},         {HapticKind::Failure, "Failure"},
        {HapticKind::LightImpact, "LightImpact"}, {HapticKind::MediumImpact, "MediumImpact"},
        {HapticKind::HeavyImpact, "HeavyImpact"}, {HapticKind::RigidImpact, "RigidImpact"},
        {HapticKind::SoftImpact, "SoftImpact"},   {HapticKind::None, "None"},
    };
};

}  // namespace engine
