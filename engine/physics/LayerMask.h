#pragma once

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Fields.h"

namespace engine {

// A set of physics layers as content names them: ["Enemy", "Ragdoll"], or "Everything". The names are
// checked against the project's layer list when content is read; Physics::MaskOf turns them into bits.
// An empty list is no layer at all.
struct LayerMask {
    std::vector<std::string> names;
    bool everything = false;

    static LayerMask Everything() {
        LayerMask mask;
        mask.everything = true;
        return mask;
    }
    static LayerMask Of(std::initializer_list<const char*> layerNames) {
        LayerMask mask;
        for (const char* name : layerNames) {
            mask.names.emplace_back(name);
        }
        return mask;
    }
    bool IsEmpty() const { return !everything && names.empty(); }
};

template <>
struct FieldTraits<LayerMask> {
    static std::string Name() { return "layer mask"; }
    static void Copy(LayerMask& d, const LayerMask& s, const CloneContext&) { d = s; }
    static void Read(const nlohmann::json& j, LayerMask& v, FieldReader& r, const FieldLimits& limits);
    static nlohmann::json Write(const LayerMask& v);
};

}  // namespace engine
