// Taking a content file again while the game runs (the --watch mode and the inspector's saves).

#include <set>

#include "engine/assets/ContentDatabase.h"
#include "engine/assets/ObjectBuilder.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Keeps the object's own component order and leaves out components already marked destroyed. The
// pairing by index in SameShape, MapShape and CopyShape relies on both.
std::vector<Component*> LiveComponents(const SceneObject& object) {
    std::vector<Component*> out;
    for (const auto& component : object.Components()) {
        if (!component->IsDestroyed()) {
            out.push_back(component.get());
        }
    }
    return out;
}

// Each Reflect call lists the component's fields as value and ops pairs, and the two lists are
// paired by position. Both components must therefore be of the same type, as the destination's ops
// are applied to the source's value. The copy gets `context`, so references to mapped objects can
// be turned to their counterparts.
void CopyComponentFields(Component& destination, Component& source, const CloneContext& context) {
    FieldCollector from;
    FieldCollector to;
    source.Reflect(from);
    destination.Reflect(to);
    for (std::size_t i = 0; i < from.entries.size() && i < to.entries.size(); ++i) {
        to.entries[i].ops->copy(to.entries[i].value, from.entries[i].value, context);
    }
}

// Points the references of a whole tree at the counterparts `context` names.
void RemapTree(SceneObject& object, const CloneContext& context) {
    // Source and destination are the same component here: plain values are written over
    // themselves, and what matters is that references pass through `context`.
    for (Component* component : LiveComponents(object)) {
        CopyComponentFields(*component, *component, context);
    }
    for (Transform* child : object.GetTransform().Children()) {
        RemapTree(child->Object(), context);
    }
}

// Destroyed children can still be listed under the transform, so they are filtered out before
// counts or positions are compared.
std::vector<SceneObject*> LiveChildren(const SceneObject& object) {
    std::vector<SceneObject*> out;
    for (Transform* child : object.GetTransform().Children()) {
        if (!child->Object().IsDestroyed()) {
            out.push_back(&child->Object());
        }
    }
    return out;
}

// Same names, children and component types all the way down: the new build can be poured into the old
// objects, which keeps every copy's link to them.
bool SameShape(const SceneObject& a, const SceneObject& b) {
    const std::vector<Component*> aComponents = LiveComponents(a);
    const std::vector<Component*> bComponents = LiveComponents(b);
    const std::vector<SceneObject*> aChildren = LiveChildren(a);
    const std::vector<SceneObject*> bChildren = LiveChildren(b);
    // The sizes are compared first because the loops below index b's lists with a's positions.
    if (a.Name() != b.Name() || aComponents.size() != bComponents.size() ||
        aChildren.size() != bChildren.size()) {
        return false;
    }
    for (std::size_t i = 0; i < aComponents.size(); ++i) {
        // Types are compared by the address of their type object and position by position, so the
        // same components in another order count as a different shape.
        if (&aComponents[i]->Type() != &bComponents[i]->Type()) {
            return false;
        }
    }
    for (std::size_t i = 0; i < aChildren.size(); ++i) {
        if (!SameShape(*aChildren[i], *bChildren[i])) {
            return false;
        }
    }
    return true;
}

// Call this only for trees that passed SameShape: the lists of `to` are indexed without a size
// check. The whole tree has to be mapped before any field is copied, since a field may refer to an
// object that the copy reaches later.
void MapShape(SceneObject& from, SceneObject& to, CloneContext& context) {
    context.Map(&from, &to);
    const std::vector<Component*> fromComponents = LiveComponents(from);
    const std::vector<Component*> toComponents = LiveComponents(to);
    for (std::size_t i = 0; i < fromComponents.size(); ++i) {
        context.Map(fromComponents[i], toComponents[i]);
    }
    const std::vector<SceneObject*> fromChildren = LiveChildren(from);
    const std::vector<SceneObject*> toChildren = LiveChildren(to);
    for (std::size_t i = 0; i < fromChildren.size(); ++i) {
        MapShape(*fromChildren[i], *toChildren[i], context);
    }
}

// Takes the object's own active flag and its local transform, not values that depend on the
// parent, because the two objects hang under different parents.
void CopyProperties(const SceneObject& from, SceneObject& to) {
    to.SetName(from.Name());
    to.SetLayer(from.Layer());
    to.SetTag(from.Tag());
    to.SetActive(from.ActiveSelf());
    const Transform& source = from.GetTransform();
    to.GetTransform().SetLocalPositionAndRotation(source.LocalPosition(), source.LocalRotation());
    to.GetTransform().SetLocalScale(source.LocalScale());
}

// Pours the new build into the old objects of the same shape.
void CopyShape(SceneObject& from, SceneObject& to, const CloneContext& context, ContentOrigins& origins) {
    CopyProperties(from, to);
    // The origin is recorded again because the new text may place or describe the node differently
    // even when the shape is the same, for example when a plain object became an instance of a
    // template. Find returns nothing for destroyed objects, so `from` must still be alive here.
    if (const ContentOrigin* origin = origins.Find(from)) {
        origins.Record(to, *origin);
    }
    const std::vector<Component*> fromComponents = LiveComponents(from);
    const std::vector<Component*> toComponents = LiveComponents(to);
    for (std::size_t i = 0; i < fromComponents.size(); ++i) {
        toComponents[i]->SetEnabled(fromComponents[i]->Enabled());
        CopyComponentFields(*toComponents[i], *fromComponents[i], context);
        if (const ContentOrigin* origin = origins.Find(*fromComponents[i])) {
            origins.Record(*toComponents[i], *origin);
        }
    }
    const std::vector<SceneObject*> fromChildren = LiveChildren(from);
    const std::vector<SceneObject*> toChildren = LiveChildren(to);
    for (std::size_t i = 0; i < fromChildren.size(); ++i) {
        CopyShape(*fromChildren[i], *toChildren[i], context, origins);
    }
}

// Whether a file's JSON copies or names the template `id`.
bool Mentions(const nlohmann::json& json, const std::string& id) {
    // Any string value equal to the id or to "@" plus the id counts, whatever its key. For
    // "templates/Bullet" (16 characters), "@templates/Bullet" has 17 and starts with "@", so it
    // matches; "templates/Bullet2" also has 17 but starts with "t", so it does not. A chance match
    // merely costs an extra rebuild.
    if (json.is_string()) {
        const std::string& text = json.get_ref<const std::string&>();
        return text == id ||
               (text.size() == id.size() + 1 && text[0] == '@' && text.compare(1, id.size(), id) == 0);
    }
    if (json.is_structured()) {
        // Iterating a JSON object yields its values, so a key that equals the id is not a match.
        for (const nlohmann::json& item : json) {
            if (Mentions(item, id)) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

// Sets just the hash and leaves the stored JSON alone. ReloadFile compares hashes, so it then
// treats this text as unchanged and returns before reading it into anything. Does nothing when no
// loaded file has this path.
void ContentDatabase::NoteWritten(std::string_view relative, std::string_view text) {
    for (auto& [id, file] : files_) {
        if (file.relative == relative) {
            file.textHash = HashText(text);
        }
    }
}

// Reloads report through the same errors_ list as the first load. Moving the new entries out
// leaves the list as it was at `mark`, so Ok() is not changed by a failed reload.
void ContentDatabase::TakeErrorsSince(std::size_t mark, ContentErrors& outErrors) {
    for (std::size_t i = mark; i < errors_.size(); ++i) {
        outErrors.push_back(std::move(errors_[i]));
    }
    // The min keeps resize from growing the list with blank errors when it is already shorter than
    // `mark`.
    errors_.resize(std::min(mark, errors_.size()));
}

// Parses the file into `fresh`, hands it to the reload for its kind, and stores the new JSON and
// hash only after that succeeded. Pass an empty `outErrors`: several steps take a non-empty list
// to mean failure, so old entries would turn a good reload into Broken.
ContentDatabase::ReloadOutcome ContentDatabase::ReloadFile(std::string_view relative,
                                                           ContentErrors& outErrors) {
    const std::size_t mark = errors_.size();
    if (!ResolvePath(relative)) {
        outErrors.push_back(
            ContentError{std::string(relative), "", "the file is not inside the content folder"});
        return ReloadOutcome::Broken;
    }
    std::error_code missing;
    // The error_code overload does not throw; a path whose status cannot be read is handled like a
    // deleted file.
    if (!std::filesystem::is_regular_file(root_ / std::string(relative), missing)) {
        if (FindFile(relative) == nullptr) {
            return ReloadOutcome::Taken;  // never loaded, so nothing to let go of
        }
        outErrors.push_back(
            ContentError{std::string(relative), "",
                         "the file was deleted; what was loaded from it stays until a restart"});
        return ReloadOutcome::NeedsRestart;
    }
    File fresh;
    if (!ParseFile(root_ / std::string(relative), fresh) || errors_.size() > mark) {
        TakeErrorsSince(mark, outErrors);
        return ReloadOutcome::Broken;
    }
    const auto it = files_.find(fresh.id);
    // An unknown id means the file appeared after the start. Errors left in the list override a
    // Taken outcome.
    if (it == files_.end()) {
        ReloadOutcome outcome = TakeNewFile(fresh, outErrors);
        TakeErrorsSince(mark, outErrors);
        return outcome == ReloadOutcome::Taken && !outErrors.empty() ? ReloadOutcome::Broken : outcome;
    }
    File& current = it->second;
    // Each kind is loaded by a different route and kept in different maps, so a live asset cannot
    // turn into a template or a scene in place.
    if (current.kind != fresh.kind) {
        outErrors.push_back(
            ContentError{fresh.relative, "", "the file changed what it holds; restart the game to take it"});
        return ReloadOutcome::NeedsRestart;
    }
    // After a failed reload the stored hash is still the old one, so saving the same broken text
    // again is checked again and reports its errors again.
    if (fresh.textHash == current.textHash) {
        return ReloadOutcome::Taken;  // touched, not changed
    }
    ReloadOutcome outcome = ReloadOutcome::Broken;
    switch (fresh.kind) {
        case Kind::Asset:
            outcome = ReloadAsset(current, fresh, outErrors);
            break;
        case Kind::Template: {
            outcome = ReloadTemplate(fresh.id, fresh.json, outErrors);
            break;
        }
        case Kind::Scene:
            outcome = CheckScene(fresh, outErrors) ? ReloadOutcome::Taken : ReloadOutcome::Broken;
            break;
    }
    TakeErrorsSince(mark, outErrors);
    if (outcome != ReloadOutcome::Taken) {
        return outcome;
    }
    if (!outErrors.empty()) {
        return ReloadOutcome::Broken;
    }
    // Reached only without errors. For a scene this is the whole reload, as the next BuildScene
    // reads the stored JSON; assets and templates have already been updated by now.
    current.json = std::move(fresh.json);
    current.textHash = fresh.textHash;
    if (current.kind != Kind::Template) {
        return ReloadOutcome::Taken;
    }
    // Templates that copy this one hold copies made from its old version: they are built again too.
    std::set<std::string> done{current.id};
    // Mentions finds direct users only, so each rebuilt template is queued to find its own users.
    // If B copies A and C copies B, a change to A rebuilds B, and B's turn then rebuilds C. `done`
    // stops a template from being rebuilt twice and ends the loop when templates name each other.
    std::vector<std::string> queue{current.id};
    while (!queue.empty()) {
        const std::string changed = queue.back();
        queue.pop_back();
        for (auto& [id, file] : files_) {
            // A template that has not been built yet holds no old copies; its first use will build
            // it, so it is skipped.
            if (file.kind != Kind::Template || done.count(id) != 0 || !Mentions(file.json, changed) ||
                templates_.find(id) == templates_.end()) {
                continue;
            }
            done.insert(id);
            queue.push_back(id);
            // A separate list for each dependent, because ReloadTemplate judges success by whether
            // its list is empty and must not see errors from an earlier one.
            ContentErrors dependentErrors;
            ReloadTemplate(id, file.json, dependentErrors);
            TakeErrorsSince(mark, dependentErrors);
            outErrors.insert(outErrors.end(), dependentErrors.begin(), dependentErrors.end());
        }
    }
    return outErrors.empty() ? ReloadOutcome::Taken : ReloadOutcome::Broken;
}

// An asset is stored after its checks pass. Templates and scenes are found by id while they are
// built, so they go into files_ first and are taken out again on failure.
ContentDatabase::ReloadOutcome ContentDatabase::TakeNewFile(File& fresh, ContentErrors& outErrors) {
    const std::size_t mark = errors_.size();
    // Copied now because `fresh` is moved from below while the id is still needed.
    const std::string id = fresh.id;
    switch (fresh.kind) {
        case Kind::Asset: {
            const std::string typeName = fresh.json["asset"].get<std::string>();
            const AssetType* type = types_.FindAsset(typeName);
            if (type == nullptr || type->create == nullptr) {
                outErrors.push_back(
                    ContentError{fresh.relative, "/asset", "unknown asset type '" + typeName + "'"});
                return ReloadOutcome::Broken;
            }
            std::unique_ptr<Asset> asset = type->create();
            asset->SetId(id);
            ReadAssetFields(fresh, *asset);
            // The same order as in ReloadAsset: fields, then OnLoaded, then CheckContent, so the
            // check sees the asset as it will be used.
            asset->OnLoaded();
            std::vector<AssetProblem> problems;
            asset->CheckContent(problems);
            for (AssetProblem& problem : problems) {
                AddError(
                    ContentError{fresh.relative, std::move(problem.pointer), std::move(problem.message)});
            }
            // Compares against `mark`, so problems from reading the fields and from CheckContent
            // both refuse the asset, which is then freed with its unique_ptr.
            if (errors_.size() > mark) {
                return ReloadOutcome::Broken;
            }
            files_[id] = std::move(fresh);
            assets_[id] = std::move(asset);
            return ReloadOutcome::Taken;
        }
        case Kind::Template: {
            files_[id] = std::move(fresh);
            SceneObject* built = Template(id);
            // A template can come back built and still have reported errors, so both conditions
            // are needed.
            if (built != nullptr && errors_.size() == mark) {
                return ReloadOutcome::Taken;
            }
            // Gone again, as if it had never been seen: a later save of the file is new once more.
            if (built != nullptr) {
                built->Destroy();
            }
            templates_.erase(id);
            templateStates_.erase(id);
            files_.erase(id);
            return ReloadOutcome::Broken;
        }
        case Kind::Scene: {
            // CheckScene swaps JSON between its argument and the entry in files_, so it needs a
            // second File besides the one stored.
            File copy = fresh;
            files_[id] = std::move(fresh);
            if (CheckScene(copy, outErrors) && errors_.size() == mark) {
                return ReloadOutcome::Taken;
            }
            files_.erase(id);
            return ReloadOutcome::Broken;
        }
    }
    return ReloadOutcome::Broken;
}

// Changes the live asset in place, so pointers handed out by FindAsset and Get stay valid.
ContentDatabase::ReloadOutcome ContentDatabase::ReloadAsset(File& current, File& fresh,
                                                            ContentErrors& outErrors) {
    Asset* live = FindAsset(current.id);
    const std::string typeName = fresh.json["asset"].get<std::string>();
    const AssetType* type = types_.FindAsset(typeName);
    if (type == nullptr || type->create == nullptr) {
        outErrors.push_back(ContentError{fresh.relative, "/asset", "unknown asset type '" + typeName + "'"});
        return ReloadOutcome::Broken;
    }
    // Compared with the type in the JSON last taken. Another type would need another object, and
    // existing pointers would still lead to the old one.
    if (live == nullptr || typeName != current.json["asset"].get<std::string>()) {
        outErrors.push_back(
            ContentError{fresh.relative, "/asset", "the asset's type changed; restart the game to take it"});
        return ReloadOutcome::NeedsRestart;
    }
    // Read into a scratch asset first: the live one changes only when the whole file is good. Fields the
    // file no longer sets go back to their defaults with the copy.
    std::unique_ptr<Asset> scratch = type->create();
    scratch->SetId(current.id);
    const std::size_t mark = errors_.size();
    ReadAssetFields(fresh, *scratch);
    scratch->OnLoaded();
    std::vector<AssetProblem> problems;
    scratch->CheckContent(problems);
    for (AssetProblem& problem : problems) {
        AddError(ContentError{fresh.relative, std::move(problem.pointer), std::move(problem.message)});
    }
    if (errors_.size() > mark) {
        return ReloadOutcome::Broken;
    }
    FieldCollector from;
    FieldCollector to;
    scratch->Reflect(from);
    live->Reflect(to);
    const CloneContext none;
    // Both assets come from the same type name, so their field lists line up by position.
    for (std::size_t i = 0; i < from.entries.size() && i < to.entries.size(); ++i) {
        to.entries[i].ops->copy(to.entries[i].value, from.entries[i].value, none);
    }
    // Runs again so that anything the asset works out from its fields follows the new values.
    // OnLoaded must therefore cope with being called repeatedly on one asset.
    live->OnLoaded();
    return ReloadOutcome::Taken;
}

// Builds the new version beside the old one in the template scene, then picks one of three ways:
// the same shape is copied into the old objects, a changed tree under unchanged root components
// gets new children, and changed root components need a restart. The stored JSON is not touched
// here; ReloadFile replaces it afterwards.
ContentDatabase::ReloadOutcome ContentDatabase::ReloadTemplate(const std::string& id,
                                                               const nlohmann::json& json,
                                                               ContentErrors& outErrors) {
    const File& file = files_.at(id);
    // A working copy with the given JSON, so the stored file stays as it is if the build fails.
    File fresh{file.id, file.relative, json, Kind::Template, file.textHash};
    const std::size_t mark = errors_.size();
    ContentFieldReader reader(*this, fresh);
    ObjectBuilder builder(*this, reader, world_.Templates());
    reader.Enter("template");
    SceneObject* built = builder.Build(fresh.json["template"], nullptr);
    reader.Leave();
    if (built != nullptr) {
        // Fields are read after the whole tree exists, so a reference path such as "Barrel/Muzzle"
        // can name an object that comes later in the file.
        reader.SetTemplateRoot(built);
        builder.ReadFields();
    }
    const auto old = templates_.find(id);
    // Covers a failed build and a template with no live root. In both cases the new objects are of
    // no further use and the old ones, if any, stay untouched.
    if (built == nullptr || errors_.size() > mark || old == templates_.end()) {
        if (built != nullptr) {
            built->Destroy();
        }
        TakeErrorsSince(mark, outErrors);
        const bool ok = outErrors.empty();
        // Never built yet: the next use builds it from the new text.
        if (ok) {
            templateStates_.erase(id);
        }
        return ok ? ReloadOutcome::Taken : ReloadOutcome::Broken;
    }
    SceneObject& root = *old->second;
    if (SameShape(root, *built)) {
        // Values changed, not the tree: every old object stays, so copies made from it still trace back.
        CloneContext context;
        // Maps new to old, so a field in the new build that refers to one of its own objects ends
        // up referring to the old counterpart.
        MapShape(*built, root, context);
        CopyShape(*built, root, context, origins_);
        // Destroyed last, since both its fields and its origins are read during the copy.
        built->Destroy();
        templateStates_[id] = BuildState::Built;
        return ReloadOutcome::Taken;
    }
    const std::vector<Component*> oldComponents = LiveComponents(root);
    const std::vector<Component*> newComponents = LiveComponents(*built);
    bool sameTypes = oldComponents.size() == newComponents.size();
    // Position matters here too: a root with components A, B that becomes B, A is refused, because
    // each old component takes the fields of the new one at its index.
    for (std::size_t i = 0; sameTypes && i < oldComponents.size(); ++i) {
        sameTypes = &oldComponents[i]->Type() == &newComponents[i]->Type();
    }
    if (!sameTypes) {
        built->Destroy();
        outErrors.push_back(ContentError{file.relative, "/template/components",
                                         "the root's components changed; restart the game to take them"});
        return ReloadOutcome::NeedsRestart;
    }
    // The old root and its components stay (assets and scenes refer to them); everything else is the new
    // build's, moved under it.
    CloneContext context;
    context.Map(built, &root);
    for (std::size_t i = 0; i < oldComponents.size(); ++i) {
        context.Map(newComponents[i], oldComponents[i]);
    }
    // Iterates over a copy of the list, so changes to the children during the loop cannot disturb
    // it.
    const std::vector<Transform*> oldChildren = root.GetTransform().Children();
    for (Transform* child : oldChildren) {
        child->Object().Destroy();
    }
    const std::vector<Transform*> newChildren = built->GetTransform().Children();
    for (Transform* child : newChildren) {
        // Moved out from under `built` before it is destroyed below, so the children outlive it.
        // They are the objects the builder made, so their recorded origins still hold.
        child->SetParent(&root.GetTransform(), false);
        // Only the root and its components were mapped: references to them now lead to the old
        // root, while references among the new children already point at the right objects.
        RemapTree(child->Object(), context);
    }
    CopyProperties(*built, root);
    for (std::size_t i = 0; i < oldComponents.size(); ++i) {
        oldComponents[i]->SetEnabled(newComponents[i]->Enabled());
        CopyComponentFields(*oldComponents[i], *newComponents[i], context);
        // Must come before `built` is destroyed, as Find ignores things that are no longer alive.
        if (const ContentOrigin* origin = origins_.Find(*newComponents[i])) {
            origins_.Record(*oldComponents[i], *origin);
        }
    }
    if (const ContentOrigin* origin = origins_.Find(*built)) {
        origins_.Record(root, *origin);
    }
    built->Destroy();
    templateStates_[id] = BuildState::Built;
    return ReloadOutcome::Taken;
}

// Leaves both files as they were and installs nothing; the caller stores the new JSON when this
// returns true. An entry for the id must already be in files_, or at() throws.
bool ContentDatabase::CheckScene(File& fresh, ContentErrors& outErrors) {
    File& current = files_.at(fresh.id);
    const std::size_t mark = errors_.size();
    // Built into a scratch scene from the new text, which stays only when it builds cleanly.
    std::swap(current.json, fresh.json);
    {
        // The inner block ends the scratch scene's life before the old JSON returns and before the
        // errors are collected.
        Scene scratch(world_, "check:" + fresh.id, true);
        BuildScene(fresh.id, scratch);
    }
    std::swap(current.json, fresh.json);
    TakeErrorsSince(mark, outErrors);
    return outErrors.empty();
}

}  // namespace engine
