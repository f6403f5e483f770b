#pragma once

#include <string>
#include <unordered_map>

#include "engine/core/Lifetime.h"

namespace engine {

// Where a built object or component was written: its file (relative to the content folder), the JSON
// pointer of its node ("/template/children/3", "/template/components/0") and, for a node that copies a
// template ({"instance": ...}), the template's id.
struct ContentOrigin {
    std::string file;
    std::string pointer;
    std::string instanceOf;
};

// The content node behind each object and component the loader built, so edits can be written back.
// Copies made later are found through their prototypes (Trackable::Prototype).
class ContentOrigins {
public:
    void Record(const Trackable& built, ContentOrigin origin) {
        entries_[&built] = Entry{built.Registry(), built.Handle(), std::move(origin)};
    }
    // Nothing for things the loader did not build (or that are gone).
    const ContentOrigin* Find(const Trackable& built) const {
        const auto it = entries_.find(&built);
        if (it == entries_.end() || it->second.registry != built.Registry() ||
            !(it->second.handle == built.Handle()) || !built.IsAlive()) {
            return nullptr;
        }
        return &it->second.origin;
    }
    // The origin of `built` or of the nearest prototype it was copied from; `outCopies` counts the copies
    // passed on the way.
    const ContentOrigin* Trace(const Trackable& built, int* outCopies = nullptr) const {
        int copies = 0;
        for (const Trackable* at = &built; at != nullptr; at = at->Prototype(), ++copies) {
            if (const ContentOrigin* origin = Find(*at)) {
                if (outCopies != nullptr) {
                    *outCopies = copies;
                }
                return origin;
            }
        }
        return nullptr;
    }

private:
    struct Entry {
        const LifeRegistry* registry = nullptr;
        LifeHandle handle;
        ContentOrigin origin;
    };
    std::unordered_map<const Trackable*, Entry> entries_;
};

}  // namespace engine
