/*
 * Holds the larger JSON readers of the field system: the object reader, which hands each key to
 * the field that claims it, and the rotation and colour parsers. For each field a Reflect visits,
 * the object reader records the name, finds the key and runs that field's read function between an
 * Enter and a Leave, so errors land on the right key. Unclaimed keys can be told only after the
 * whole Reflect has run. The parsers report bad input and leave the value as it was.
 */
#include "engine/core/Fields.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine {

void Asset::Reflect(Fields&) {}

void FieldJsonReader::Visit(const char* name, void* value, const FieldOps& ops, const FieldLimits& limits) {
    claimed_.emplace_back(name);
    auto it = object_.find(name);
    if (it == object_.end()) {
        return;  // absent fields keep their defaults
    }
    reader_.Enter(name);
    ops.read(*it, value, reader_, limits);
    reader_.Leave();
}

void FieldJsonReader::ReportUnknown(std::initializer_list<std::string_view> ignored) {
    for (auto it = object_.begin(); it != object_.end(); ++it) {
        const std::string& key = it.key();
        const bool known = std::find(claimed_.begin(), claimed_.end(), key) != claimed_.end() ||
                           std::find(ignored.begin(), ignored.end(), key) != ignored.end();
        if (!known) {
            reader_.Enter(key);
            reader_.Error("unknown field '" + key + "'");
            reader_.Leave();
        }
    }
}

void FieldTraits<glm::quat>::Read(const nlohmann::json& j, glm::quat& v, FieldReader& r, const FieldLimits&) {
    if (!j.is_array() || (j.size() != 3 && j.size() != 4) ||
        !std::all_of(j.begin(), j.end(), [](const nlohmann::json& e) { return e.is_number(); })) {
        r.Error("expected Euler degrees [x, y, z] or a quaternion [x, y, z, w]");
        return;
    }
    for (const nlohmann::json& component : j) {
        if (!detail::CheckMagnitude(component.get<double>(), r)) {
            return;
        }
    }
    if (j.size() == 3) {
        v = Transform::Euler(glm::vec3(j[0].get<float>(), j[1].get<float>(), j[2].get<float>()));
    } else {
        // Content lists w last, but the glm constructor takes it first, hence j[3] in front.
        const glm::quat q(j[3].get<float>(), j[0].get<float>(), j[1].get<float>(), j[2].get<float>());
        // The negated comparison also refuses a NaN length; dividing by a length near 0 would give
        // no usable rotation. Any other length is accepted and scaled to 1, so [0, 0, 0, 2]
        // becomes the identity.
        if (!(glm::length(q) > 1e-6f)) {
            r.Error("a quaternion of length 0 is no rotation");
            return;
        }
        v = glm::normalize(q);
    }
}

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

}  // namespace

void FieldTraits<Color>::Read(const nlohmann::json& j, Color& v, FieldReader& r, const FieldLimits&) {
    if (j.is_string()) {
        const std::string text = j.get<std::string>();
        if ((text.size() == 7 || text.size() == 9) && text[0] == '#') {
            float channels[4] = {1, 1, 1, 1};
            // Each pass takes two digits after the '#': i = 0, 2, 4 fill red, green and blue, and
            // i = 6 is reached only in the nine-character form, so #RRGGBB keeps alpha 1. For
            // #FF8000 the channels are 255/255 = 1, 128/255 = about 0.502, and 0.
            for (size_t i = 0; i + 1 < text.size(); i += 2) {
                const int hi = HexDigit(text[i + 1]);
                const int lo = i + 2 < text.size() ? HexDigit(text[i + 2]) : -1;
                if (hi < 0 || lo < 0) {
                    r.Error("bad colour '" + text + "'");
                    return;
                }
                channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
            }
            v = Color{channels[0], channels[1], channels[2], channels[3]};
            return;
        }
        r.Error("bad colour '" + text + "' (use #RRGGBB or #RRGGBBAA)");
        return;
    }
    if (j.is_array() && (j.size() == 3 || j.size() == 4) &&
        std::all_of(j.begin(), j.end(), [](const nlohmann::json& e) { return e.is_number(); })) {
        for (const nlohmann::json& channel : j) {
            if (!detail::CheckMagnitude(channel.get<double>(), r)) {
                return;
            }
        }
        v = Color{j[0].get<float>(), j[1].get<float>(), j[2].get<float>(),
                  j.size() == 4 ? j[3].get<float>() : 1.0f};
        return;
    }
    r.Error("expected a colour: \"#RRGGBB\" or [r, g, b(, a)]");
}

}  // namespace engine
