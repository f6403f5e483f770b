/*
 * Loads a folder of JSON files as content: assets are created and filled at once, while templates
 * and scenes stay as parsed JSON in files_ until they are asked for. Load works in passes over
 * everything (parse, create assets, read fields, OnLoaded, CheckContent), because each pass relies
 * on the previous one being complete for all assets. Template builds an object tree once and keeps
 * its root in templates_; BuildScene fills a scene the caller supplies. Problems are collected
 * with a file and a JSON position, and the work goes on with the next item where it can.
 */
#include "engine/assets/ContentDatabase.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/assets/ObjectBuilder.h"
#include "engine/assets/SceneBuild.h"
#include "engine/core/JsonRead.h"
#include "engine/core/World.h"

namespace engine {
namespace fs = std::filesystem;

// settings_ points at the defaults until Load finds a project settings asset, so it has a target
// from the start.
ContentDatabase::ContentDatabase(World& world, const TypeRegistry& types)
    : world_(world), types_(types), defaultSettings_(std::make_unique<ProjectSettings>()) {
    settings_ = defaultSettings_.get();
}

ContentDatabase::~ContentDatabase() = default;

// Checks the text of the path first, then the real location on disk. "anim/Idle.json" passes; an
// empty path, an absolute one or "../other.json" gives nullopt.
std::optional<fs::path> ContentDatabase::ResolvePath(std::string_view relative) const {
    if (relative.empty()) {
        return std::nullopt;
    }
    const fs::path path(relative);
    if (path.is_absolute() || path.has_root_name() || path.has_root_directory()) {
        return std::nullopt;
    }
    // Any ".." is refused, even where the path would end up inside the folder again, as in
    // "anim/../ui".
    for (const auto& part : path) {
        if (part == "..") {
            return std::nullopt;
        }
    }
    std::error_code error;
    const fs::path root = fs::weakly_canonical(root_, error);
    const fs::path full = fs::weakly_canonical(root_ / path, error);
    if (error) {
        return std::nullopt;
    }
    // Symbolic links must not lead out either.
    auto [rootEnd, fullIt] = std::mismatch(root.begin(), root.end(), full.begin(), full.end());
    // The comparison goes by whole path parts: reaching the end of root means that full lies at or
    // below it. A sibling folder such as "content2" therefore does not pass for "content".
    if (rootEnd != root.end()) {
        return std::nullopt;
    }
    return full;
}

bool ContentDatabase::Load(const fs::path& root) {
    root_ = root;
    std::error_code error;
    if (!fs::is_directory(root, error)) {
        AddError(ContentError{root.string(), "", "the content folder does not exist"});
        return false;
    }
    std::vector<fs::path> paths;
    for (auto it = fs::recursive_directory_iterator(root, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        if (it->is_regular_file() && it->path().extension() == ".json") {
            paths.push_back(it->path());
        }
    }
    // Directory iteration has no specified order; sorting keeps the order of reading, and of the
    // errors, the same from run to run.
    std::sort(paths.begin(), paths.end());
    for (const fs::path& path : paths) {
        ReadFile(path);
    }
    // Every asset exists before any asset's fields are read, so assets may name each other freely.
    for (auto& [id, file] : files_) {
        if (file.kind != Kind::Asset) {
            continue;
        }
        const std::string typeName = file.json["asset"].get<std::string>();
        const AssetType* type = types_.FindAsset(typeName);
        // The file stays in files_ without an asset, which is why the field pass looks the asset
        // up again.
        if (type == nullptr || type->create == nullptr) {
            AddError(ContentError{file.relative, "/asset", "unknown asset type '" + typeName + "'"});
            continue;
        }
        std::unique_ptr<Asset> asset = type->create();
        asset->SetId(id);
        assets_[id] = std::move(asset);
    }
    if (auto* settings = Get<ProjectSettings>(ProjectSettings::Id)) {
        settings_ = settings;
    }
    for (auto& [id, file] : files_) {
        auto it = assets_.find(id);
        if (file.kind == Kind::Asset && it != assets_.end()) {
            ReadAssetFields(file, *it->second);
        }
    }
    // Waits for the fields of all assets, since OnLoaded may look into others:
    // AnimatorController::OnLoaded reads the curves of its clips.
    for (auto& [id, asset] : assets_) {
        asset->OnLoaded();
    }
    std::vector<AssetProblem> problems;
    for (auto& [id, asset] : assets_) {
        // The list is reused, so it must be emptied or one asset's problems would be reported
        // again under the next file.
        problems.clear();
        asset->CheckContent(problems);
        for (AssetProblem& problem : problems) {
            AddError(
                ContentError{files_.at(id).relative, std::move(problem.pointer), std::move(problem.message)});
        }
    }
    return Ok();
}

void ContentDatabase::ReadFile(const fs::path& path) {
    File file;
    if (ParseFile(path, file)) {
        // std::move is only a cast here, so file.id is still intact when it is used as the key.
        files_[file.id] = std::move(file);
    }
}

// std::hash promises equal results only within one run of the program, so the value must not be
// stored and compared later.
std::size_t ContentDatabase::HashText(std::string_view text) {
    return std::hash<std::string_view>{}(text);
}

// False means the file is unusable and is not kept. Unknown properties and wrongly typed scene
// fields add an error but still return true, so the file stays available.
bool ContentDatabase::ParseFile(const fs::path& path, File& file) {
    std::string relative = path.lexically_relative(root_).generic_string();
    if (!ResolvePath(relative)) {
        AddError(ContentError{relative, "", "the file leaves the content folder"});
        return false;
    }
    std::error_code sizeError;
    // Checked before reading, so an oversized file is never loaded into memory.
    if (const auto size = fs::file_size(path, sizeError); !sizeError && size > MaxFileBytes) {
        AddError(ContentError{relative, "",
                              "the file is " + std::to_string(size) +
                                  " bytes, more than a content file may be (" + std::to_string(MaxFileBytes) +
                                  ")"});
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    file.relative = relative;
    file.textHash = HashText(text.str());
    // "anim/Idle.json" gets the id "anim/Idle". The cut relies on the extension being there, which
    // Load's filter ensures.
    file.id = relative.substr(0, relative.size() - std::string_view(".json").size());
    if (JsonReadError error; !ReadJson(text.str(), file.json, error)) {
        AddError(ContentError{relative, error.pointer, "not valid JSON: " + error.message});
        return false;
    }
    const nlohmann::json& json = file.json;
    // Counts the kind keys: a file with both "asset" and "scene" gives 2, and one that is not an
    // object gives 0. Both are refused.
    const int kinds = (json.is_object() && json.contains("asset") ? 1 : 0) +
                      (json.is_object() && json.contains("template") ? 1 : 0) +
                      (json.is_object() && json.contains("scene") ? 1 : 0);
    if (kinds != 1) {
        AddError(ContentError{relative, "", "a content file holds one \"asset\", \"template\" or \"scene\""});
        return false;
    }
    if (json.contains("asset")) {
        if (!json["asset"].is_string()) {
            AddError(ContentError{relative, "/asset", "expected an asset type name"});
            return false;
        }
        // Unknown properties are not checked here because the allowed ones depend on the asset's
        // type; ReadAssetFields reports them.
        file.kind = Kind::Asset;
    } else if (json.contains("template")) {
        file.kind = Kind::Template;
        for (auto it = json.begin(); it != json.end(); ++it) {
            if (it.key() != "template") {
                AddError(ContentError{relative, "/" + it.key(), "unknown property '" + it.key() + "'"});
            }
        }
    } else {
        file.kind = Kind::Scene;
        for (auto it = json.begin(); it != json.end(); ++it) {
            if (it.key() != "scene" && it.key() != "objects") {
                AddError(ContentError{relative, "/" + it.key(), "unknown property '" + it.key() + "'"});
            }
        }
        if (!json["scene"].is_string()) {
            AddError(ContentError{relative, "/scene", "expected the scene's name"});
        }
        if (json.contains("objects") && !json["objects"].is_array()) {
            AddError(ContentError{relative, "/objects", "expected an array of objects"});
        }
    }
    return true;
}

void ContentDatabase::ReadAssetFields(File& file, Asset& asset) {
    ContentFieldReader reader(*this, file);
    reader.AllowLocalPaths(false);
    FieldJsonReader fields(file.json, reader);
    asset.Reflect(fields);
    fields.ReportUnknown({"asset"});
}

// The database keeps ownership of the asset; an unknown id gives null.
Asset* ContentDatabase::FindAsset(std::string_view id) const {
    auto it = assets_.find(id);
    return it == assets_.end() ? nullptr : it->second.get();
}

// Builds on the first request and returns the same root afterwards. Null means that there is no
// such template, that it contains itself, or that no root could be built.
SceneObject* ContentDatabase::Template(std::string_view id) {
    auto built = templates_.find(id);
    if (built != templates_.end()) {
        return built->second;
    }
    auto fileIt = files_.find(id);
    if (fileIt == files_.end() || fileIt->second.kind != Kind::Template) {
        return nullptr;
    }
    const File& file = fileIt->second;
    BuildState& state = templateStates_[file.id];
    // A build still in progress can only be met again from within itself, so this ends what would
    // be endless recursion.
    if (state == BuildState::Building) {
        AddError(ContentError{file.relative, "/template", "the template contains itself"});
        return nullptr;
    }
    // Reached only when an earlier build gave no root; a template whose fields had errors is
    // already found in templates_ above. Returning here avoids building it again.
    if (state == BuildState::Failed) {
        return nullptr;
    }
    state = BuildState::Building;
    ContentFieldReader reader(*this, file);
    ObjectBuilder builder(*this, reader, world_.Templates());
    reader.Enter("template");
    SceneObject* root = builder.Build(file.json["template"], nullptr);
    reader.Leave();
    if (root == nullptr) {
        templateStates_[file.id] = BuildState::Failed;
        return nullptr;
    }
    // Registered before the fields are read, so a template may refer to itself by "@id".
    templates_[file.id] = root;
    reader.SetTemplateRoot(root);
    builder.ReadFields();
    // Field errors mark the template as failed, yet the root is still returned and stays
    // registered.
    templateStates_[file.id] = reader.ErrorCount() == 0 ? BuildState::Built : BuildState::Failed;
    return root;
}

bool ContentDatabase::HasScene(std::string_view id) const {
    auto it = files_.find(id);
    return it != files_.end() && it->second.kind == Kind::Scene;
}

// A linear search, because files_ is keyed by id and not by the path with its extension.
const ContentDatabase::File* ContentDatabase::FindFile(std::string_view relative) const {
    for (const auto& [id, file] : files_) {
        if (file.relative == relative) {
            return &file;
        }
    }
    return nullptr;
}

const ContentDatabase::File* ContentDatabase::SceneFile(std::string_view id) const {
    auto it = files_.find(id);
    return it != files_.end() && it->second.kind == Kind::Scene ? &it->second : nullptr;
}

// Runs all steps of the build in one call. The lifecycle is released only after the last step,
// when the scene is complete.
bool ContentDatabase::BuildScene(std::string_view id, Scene& scene) {
    SceneBuild build(*this, id, scene);
    while (!build.Step(SceneBuild::Everything)) {
    }
    build.ReleaseLifecycle();
    return build.Ok();
}

// Builds every template and scene, so errors show up even in content that nothing has asked for
// yet. The registered checks run last, when all of it has been built.
void ContentDatabase::CheckAll() {
    for (auto& [id, file] : files_) {
        if (file.kind == Kind::Template) {
            Template(id);
        }
    }
    for (auto& [id, file] : files_) {
        if (file.kind == Kind::Scene) {
            // A new scratch scene for each file, destroyed at the end of the pass, so no scene is
            // built into another's objects.
            Scene scratch(world_, "check:" + id, true);
            BuildScene(id, scratch);
        }
    }
    for (const TypeRegistry::ContentCheck& check : types_.Checks()) {
        check(*this);
    }
}

}  // namespace engine
