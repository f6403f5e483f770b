/*
 * Reads and writes layer masks as JSON, either the string "Everything" or a list of names checked
 * against the project's layers. Names are kept as text, not as bits.
 */
#include "engine/physics/LayerMask.h"

#include "engine/assets/ProjectSettings.h"

namespace engine {

void FieldTraits<LayerMask>::Read(const nlohmann::json& j, LayerMask& v, FieldReader& r, const FieldLimits&) {
    if (j.is_string() && j.get<std::string>() == "Everything") {
        v = LayerMask::Everything();
        return;
    }
    if (!j.is_array()) {
        r.Error("expected a list of layer names or \"Everything\"");
        return;
    }
    // Without a settings file the engine's default list applies, as it does at run time.
    const ProjectSettings defaults;
    // `defaults` is declared outside the branch because `settings` may point to it for the rest of
    // the function.
    const auto* settings = dynamic_cast<const ProjectSettings*>(r.ResolveAsset(ProjectSettings::Id));
    if (settings == nullptr) {
        settings = &defaults;
    }
    LayerMask result;
    bool ok = true;
    for (std::size_t i = 0; i < j.size(); ++i) {
        r.Enter(i);
        if (!j[i].is_string()) {
            r.Error("expected a layer name");
            ok = false;
        } else if (settings->LayerIndex(j[i].get<std::string>()) < 0) {
            r.Error("unknown layer '" + j[i].get<std::string>() + "'");
            ok = false;
        } else {
            result.names.push_back(j[i].get<std::string>());
        }
        r.Leave();
    }
    // A single bad entry leaves `v` untouched, while the loop still reports every bad entry by its
    // index. An empty list is valid and gives an empty mask.
    if (ok) {
        v = std::move(result);
    }
}

nlohmann::json FieldTraits<LayerMask>::Write(const LayerMask& v) {
    if (v.everything) {
        return "Everything";
    }
    return v.names;
}

}  // namespace engine
