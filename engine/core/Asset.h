#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ComponentType.h"

namespace engine {

class Fields;

// A fault of an asset that no single field shows (a list that must not be empty): where in its file (a
// JSON pointer) and what.
struct AssetProblem {
    std::string pointer;
    std::string message;
};

// A configuration asset: designer data shared by reference (settings, event channels, catalogues).
// Loaded once per world from content and alive as long as the world.
class Asset {
public:
    Asset() = default;
    virtual ~Asset() = default;
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;

    // The content path of the file it came from, without the extension: "levels/LevelsSettings".
    const std::string& Id() const { return id_; }
    void SetId(std::string id) { id_ = std::move(id); }

    virtual void Reflect(Fields& fields);
    // Called once every asset and template of the content has been read.
    virtual void OnLoaded() {}
    // Faults of the asset as a whole, as a component's CheckContent states them, each with where in the
    // file; the loader reports them as content errors once every asset is read.
    virtual void CheckContent(std::vector<AssetProblem>& /*outProblems*/) const {}

private:
    std::string id_;
};

struct AssetType {
    std::string name;
    std::unique_ptr<Asset> (*create)() = nullptr;
};

template <class T>
const AssetType& AssetTypeOf() {
    static const AssetType type = [] {
        AssetType t;
        if constexpr (requires { T::TypeName; }) {
            t.name = T::TypeName;
        } else {
            t.name = SimpleTypeName(typeid(T));
        }
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            t.create = []() -> std::unique_ptr<Asset> { return std::make_unique<T>(); };
        }
        return t;
    }();
    return type;
}

}  // namespace engine
