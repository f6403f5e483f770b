#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/ContentError.h"
#include "engine/assets/ContentOrigins.h"
#include "engine/assets/ProjectSettings.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Asset.h"

namespace engine {

class World;
class Scene;
class SceneObject;

// Everything under the content folder: configuration assets (made and read at load), templates (built
// into the world's dormant template scene when first needed) and scenes (built on request). Each JSON file
// (comments allowed) is one of
//   { "asset": "TypeName", ...fields }
//   { "template": { object } }
//   { "scene": "Name", "objects": [ object, ... ] }
// and its id is its path below the folder without ".json": "templates/Bullet". An object is
//   { "name", "active", "layer", "tag", "position", "rotation", "scale",
//     "components": [ { "type": "PoolObject", "enabled": true, ...fields } ], "children": [ object ] }
// or { "instance": "templates/Bullet", ...the same overrides }. References inside a file are paths from its
// root ("Barrel/Muzzle"); "@id" names a template's root.
class ContentDatabase {
public:
    // A content file larger than this is refused unread.
    static constexpr std::uintmax_t MaxFileBytes = 16u << 20;

    ContentDatabase(World& world, const TypeRegistry& types);
    ~ContentDatabase();
    ContentDatabase(const ContentDatabase&) = delete;
    ContentDatabase& operator=(const ContentDatabase&) = delete;

    // Reads every file, makes every asset and reads its fields; false when anything is wrong.
    bool Load(const std::filesystem::path& root);
    // Builds every template and test-builds every scene, so that every error is found, then runs the
    // registry's checks.
    void CheckAll();

    const ContentErrors& Errors() const { return errors_; }
    bool Ok() const { return errors_.empty(); }
    const std::filesystem::path& Root() const { return root_; }
    const ProjectSettings& Settings() const { return *settings_; }

    Asset* FindAsset(std::string_view id) const;
    template <class T>
    T* Get(std::string_view id) const {
        return dynamic_cast<T*>(FindAsset(id));
    }
    template <class T>
    void FindAssets(std::vector<T*>& out) const {
        for (const auto& [id, asset] : assets_) {
            if (auto* typed = dynamic_cast<T*>(asset.get())) {
                out.push_back(typed);
            }
        }
    }

    // The root of a template, built on first use; nothing if there is no such template or it is broken.
    SceneObject* Template(std::string_view id);
    // Builds a scene file's objects into `scene`; the caller holds the scene's lifecycle suspended until
    // the objects are wired up. False (with errors) when the scene is missing or broken.
    bool BuildScene(std::string_view id, Scene& scene);
    bool HasScene(std::string_view id) const;

    // A file inside the content folder; nothing for paths that would leave it.
    std::optional<std::filesystem::path> ResolvePath(std::string_view relative) const;

    // Used by the file readers.
    void AddError(ContentError error) { errors_.push_back(std::move(error)); }
    World& GetWorld() const { return world_; }
    const TypeRegistry& Types() const { return types_; }

    enum class Kind { Asset, Template, Scene };
    struct File {
        std::string id;
        std::string relative;
        nlohmann::json json;
        Kind kind = Kind::Asset;
        // Of the text last read or written, to tell when the file changed on disk.
        std::size_t textHash = 0;
    };
    // The scene file `id`, or nothing (SceneBuild reads it a piece at a time).
    const File* SceneFile(std::string_view id) const;
    // Any file by its path below the folder ("levels/Village/Level1.json").
    const File* FindFile(std::string_view relative) const;
    static std::size_t HashText(std::string_view text);

    // The node each built object and component came from.
    ContentOrigins& Origins() { return origins_; }
    const ContentOrigins& Origins() const { return origins_; }

    // What became of a file that changed on disk.
    enum class ReloadOutcome {
        Taken,
        // It has errors: nothing changed, the errors say where.
        Broken,
        // It is sound but cannot be taken while the game runs (deleted, or it changed what it holds, an
        // asset's type or a template root's components): what is loaded stays until a restart, the errors
        // say why.
        NeedsRestart,
    };
    // A file changed on disk, appeared or vanished: it is checked and, only when it has no errors, taken.
    // An asset's fields are read again into the same asset; a template is rebuilt in place (its root and
    // root components stay, so references to it hold) along with the templates that copy it; a scene is
    // taken for its next load. A new file is loaded as at the start: an asset made, a template built, a
    // scene checked. A file with errors changes nothing; its errors go to `outErrors`.
    ReloadOutcome ReloadFile(std::string_view relative, ContentErrors& outErrors);
    // The editor wrote `text` to the file and could not load it: it counts as seen, so the next save does
    // not take it for a change made by someone else (what is loaded stays as it was).
    void NoteWritten(std::string_view relative, std::string_view text);

private:
    enum class BuildState { NotBuilt, Building, Built, Failed };

    void ReadFile(const std::filesystem::path& path);
    bool ParseFile(const std::filesystem::path& path, File& outFile);
    ReloadOutcome ReloadAsset(File& file, File& fresh, ContentErrors& outErrors);
    ReloadOutcome ReloadTemplate(const std::string& id, const nlohmann::json& json, ContentErrors& outErrors);
    // A file that was not there at the start.
    ReloadOutcome TakeNewFile(File& fresh, ContentErrors& outErrors);
    bool CheckScene(File& fresh, ContentErrors& outErrors);
    // The errors added since `mark`, moved out of the database's own list.
    void TakeErrorsSince(std::size_t mark, ContentErrors& outErrors);
    void ReadAssetFields(File& file, Asset& asset);

    World& world_;
    const TypeRegistry& types_;
    std::filesystem::path root_;
    ContentErrors errors_;
    ContentOrigins origins_;
    std::map<std::string, File, std::less<>> files_;
    std::map<std::string, std::unique_ptr<Asset>, std::less<>> assets_;
    std::map<std::string, BuildState, std::less<>> templateStates_;
    std::map<std::string, SceneObject*, std::less<>> templates_;
    std::unique_ptr<ProjectSettings> defaultSettings_;
    ProjectSettings* settings_ = nullptr;
};

}  // namespace engine
