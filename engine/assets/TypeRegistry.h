#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/ComponentType.h"

namespace engine {

class ContentDatabase;

// The component and asset types content may name. Filled explicitly at start-up by the engine and the game.
class TypeRegistry {
public:
    // The key is the descriptor's own name; registering a second type under the same name replaces
    // the first.
    template <class T>
    void Register() {
        const ComponentType& type = ComponentTypeOf<T>();
        components_[type.name] = &type;
    }
    template <class T>
    void RegisterAsset() {
        const AssetType& type = AssetTypeOf<T>();
        assets_[type.name] = &type;
    }

    const ComponentType* FindComponent(std::string_view name) const {
        // The map compares std::string keys only, so the view is copied into a temporary string
        // for the lookup.
        auto it = components_.find(std::string(name));
        return it == components_.end() ? nullptr : it->second;
    }
    const AssetType* FindAsset(std::string_view name) const {
        auto it = assets_.find(std::string(name));
        return it == assets_.end() ? nullptr : it->second;
    }
    const std::map<std::string, const ComponentType*>& Components() const { return components_; }
    const std::map<std::string, const AssetType*>& Assets() const { return assets_; }

    // A check of what the content means rather than how it is written, run by ContentDatabase::CheckAll
    // after every template and scene has been built; it adds an error for what it finds wrong.
    using ContentCheck = std::function<void(ContentDatabase&)>;
    void AddCheck(ContentCheck check) { checks_.push_back(std::move(check)); }
    const std::vector<ContentCheck>& Checks() const { return checks_; }

private:
    std::map<std::string, const ComponentType*> components_;
    std::map<std::string, const AssetType*> assets_;
    std::vector<ContentCheck> checks_;
};

}  // namespace engine
