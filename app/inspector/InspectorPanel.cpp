/*
 * Draws the inspector window with Dear ImGui and passes what the user does to the model. The
 * widgets are built anew on each Draw() from the model's current values, so an applied change
 * shows up when the fields are next read. Field changes go through Apply(), which keeps the
 * model's note under the field's key for display below the widget. What must outlive a frame sits
 * in members: the notes, the text being typed, the one-shot view pick and the pending overwrite
 * question. Queued edits reach the files through SaveEdits(), and the queue is emptied only after
 * a successful save.
 */
#include "app/inspector/InspectorPanel.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/assets/ContentDatabase.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace app {
namespace {

// An upper bound: Draw() takes at most 66% of the work area, so an area 400 wide gives 264, and
// the full 420 needs about 637.
constexpr float PanelWidth = 420.0f;
constexpr float HierarchyHeight = 160.0f;

// A slider needs both ends of its range; a field open on either side gets a drag widget.
bool Finite(const engine::FieldLimits& limits) {
    return std::isfinite(limits.min) && std::isfinite(limits.max);
}

// "2/speed" for the third component's speed. The index keeps apart equal field names on different
// components, and the slash keeps keys apart from the bare labels DrawTransform() uses in notes_.
std::string Key(std::size_t component, const std::string& field) {
    return std::to_string(component) + "/" + field;
}

}  // namespace

InspectorPanel::InspectorPanel(engine::World& world) : world_(world), model_(world) {}

void InspectorPanel::Draw() {
    // Beside the game on a wide window, over its right-hand part on a portrait one.
    const ImGuiViewport* viewport = ImGui::GetMainViewport();
    const float width = std::min(PanelWidth, viewport->WorkSize.x * 0.66f);
    // The pivot (1, 0) makes this the window's top right corner: 8 in from the right edge of the
    // work area and 110 down. FirstUseEver leaves a window the user has moved or resized where it
    // is.
    ImGui::SetNextWindowPos(
        ImVec2(viewport->WorkPos.x + viewport->WorkSize.x - 8.0f, viewport->WorkPos.y + 110.0f),
        ImGuiCond_FirstUseEver, ImVec2(1.0f, 0.0f));
    ImGui::SetNextWindowSize(ImVec2(width, viewport->WorkSize.y * 0.62f), ImGuiCond_FirstUseEver);
    if (ImGui::Begin("Inspector")) {
        // Picking comes first so the sections below already show the new object, and the edits
        // come last so they include those made in this frame.
        PickFromView();
        DrawHierarchy();
        ImGui::Separator();
        DrawPicked();
        DrawEdits();
    }
    // ImGui wants End() even when Begin() returned false for a collapsed window, so it stays
    // outside the if.
    ImGui::End();
}

// An unknown path returns false and keeps the current pick.
bool InspectorPanel::PickPath(const std::string& path) {
    engine::SceneObject* object = world_.ActiveScene().Find(path);
    if (object != nullptr) {
        model_.Pick(object);
    }
    return object != nullptr;
}

void InspectorPanel::PickFromView() {
    ImGui::Checkbox("Pick in view", &picking_);
    if (ImGui::IsItemHovered()) {
        ImGui::SetTooltip("The next click in the 3D view picks the object whose collider it hits");
    }
    const engine::Input& input = world_.Get<engine::Input>();
    // WantCaptureMouse keeps clicks on ImGui windows, including the one that ticks the checkbox,
    // from picking something behind them.
    if (picking_ && input.PointerWentDown() && !ImGui::GetIO().WantCaptureMouse) {
        model_.PickAt(input.PointerPosition());
        // One click uses up the mode even if it hits nothing; the earlier pick then stays.
        picking_ = false;
    }
}

void InspectorPanel::DrawHierarchy() {
    ImGui::SetNextItemWidth(-1.0f);
    ImGui::InputTextWithHint("##search", "search by name", search_.data(), search_.size());
    std::vector<HierarchyRow> rows;
    model_.Hierarchy(search_.data(), rows);
    ImGui::BeginChild("hierarchy", ImVec2(0.0f, HierarchyHeight), true);
    // Submits only the rows scrolled into view, which keeps a large scene cheap. The clipper
    // relies on rows of equal height, so each object must stay a single line.
    ImGuiListClipper clipper;
    clipper.Begin(static_cast<int>(rows.size()));
    while (clipper.Step()) {
        for (int i = clipper.DisplayStart; i < clipper.DisplayEnd; ++i) {
            const HierarchyRow& row = rows[static_cast<std::size_t>(i)];
            // The object's address is the ID because names can repeat in the list.
            ImGui::PushID(row.object);
            // Indent(0) would mean ImGui's default spacing, so the extra 1 keeps roots at a real
            // offset: depth 0 gives 1, depth 2 gives 25. Unindent() must be given the same amount.
            ImGui::Indent(12.0f * static_cast<float>(row.depth) + 1.0f);
            const bool inactive = !row.object->ActiveInHierarchy();
            if (inactive) {
                ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
            }
            if (ImGui::Selectable(row.object->Name().c_str(), row.object == model_.Picked())) {
                model_.Pick(row.object);
            }
            if (inactive) {
                ImGui::PopStyleColor();
            }
            ImGui::Unindent(12.0f * static_cast<float>(row.depth) + 1.0f);
            ImGui::PopID();
        }
    }
    ImGui::EndChild();
}

void InspectorPanel::DrawPicked() {
    engine::SceneObject* picked = model_.Picked();
    if (picked == nullptr) {
        ImGui::TextDisabled("Pick an object in the list or in the view.");
        return;
    }
    ImGui::TextUnformatted(InspectorModel::PathOf(*picked).c_str());
    const std::string source = model_.Source();
    // Names and paths are passed as arguments to "%s", so a percent sign in them is not taken as a
    // format.
    ImGui::TextDisabled("%s", source.empty() ? "made at run time: nothing to save it to" : source.c_str());
    if (const std::string copyOf = model_.CopyOf(); !copyOf.empty()) {
        ImGui::TextColored(ImVec4(1.0f, 0.8f, 0.3f, 1.0f), "A copy of %s", copyOf.c_str());
    }
    DrawTransform();
    // A copy on purpose: Components() returns a reference to a list that its next call or a Pick()
    // empties, which would break the loop below. The fields therefore show the values from before
    // edits made in this pass.
    const std::vector<InspectorComponent> components = model_.Components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        DrawComponent(i, components[i]);
    }
    DrawActivity();
}

void InspectorPanel::DrawTransform() {
    if (!ImGui::CollapsingHeader("Transform", ImGuiTreeNodeFlags_DefaultOpen)) {
        return;
    }
    // The speed is the change per pixel dragged: 100 pixels move a position by 5, turn by 50
    // degrees or scale by 1.
    const struct {
        const char* label;
        TransformPart part;
        float speed;
    } parts[] = {{"position", TransformPart::Position, 0.05f},
                 {"rotation", TransformPart::Rotation, 0.5f},
                 {"scale", TransformPart::Scale, 0.01f}};
    for (const auto& row : parts) {
        glm::vec3 value = model_.TransformValue(row.part);
        if (ImGui::DragFloat3(row.label, &value.x, row.speed)) {
            std::string note;
            model_.SetTransform(row.part, value, note);
            // Stored even when empty, so a change that needed no clamping removes the earlier
            // message.
            notes_[row.label] = note;
        }
        if (const auto note = notes_.find(row.label); note != notes_.end() && !note->second.empty()) {
            ImGui::TextColored(ImVec4(1.0f, 0.6f, 0.3f, 1.0f), "%s", note->second.c_str());
        }
    }
}

// `index` is the position in Components() and goes back to the model with an edit. It is also the
// ImGui ID, which keeps two components of one type apart.
void InspectorPanel::DrawComponent(std::size_t index, const InspectorComponent& component) {
    ImGui::PushID(static_cast<int>(index));
    if (ImGui::CollapsingHeader(component.typeName.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) {
        if (!component.templateFile.empty()) {
            ImGui::TextColored(ImVec4(1.0f, 0.8f, 0.3f, 1.0f), "From the template %s",
                               component.templateFile.c_str());
        }
        for (const InspectorField& field : component.fields) {
            DrawField(index, field);
        }
    }
    ImGui::PopID();
}

// The result of SetField() is not needed, since a refusal also leaves its reason in the note. An
// empty note clears the last one.
void InspectorPanel::Apply(std::size_t component, const std::string& field, const nlohmann::json& value) {
    std::string note;
    model_.SetField(component, field, value, note);
    notes_[Key(component, field)] = note;
}

// Refills the buffer from the live value unless this field is the one being typed in, where a
// refill would overwrite the user's text. The 1024 extra zero bytes leave room for 1023 more
// characters and the terminator, since ImGui edits within the fixed size it is given.
std::vector<char>& InspectorPanel::TextBuffer(const std::string& key, const std::string& value) {
    std::vector<char>& buffer = texts_[key];
    if (activeText_ != key) {
        buffer.assign(value.begin(), value.end());
        buffer.resize(value.size() + 1024, '\0');
    }
    return buffer;
}

// Chooses a widget by the field's kind. A value whose JSON type does not fit the widget falls back
// to a default such as false or 0, because get() on a wrong type would throw.
void InspectorPanel::DrawField(std::size_t index, const InspectorField& field) {
    using engine::FieldKind;
    const std::string key = Key(index, field.name);
    const char* label = field.name.c_str();
    ImGui::PushID(label);
    const nlohmann::json& value = field.value;
    switch (field.kind) {
        case FieldKind::Bool: {
            bool on = value.is_boolean() && value.get<bool>();
            if (ImGui::Checkbox(label, &on)) {
                Apply(index, field.name, on);
            }
            break;
        }
        case FieldKind::Integer: {
            int number = value.is_number() ? value.get<int>() : 0;
            // A range of 0 to 1000 still gets a slider; 0 to 5000 would be too coarse to aim in,
            // so it gets a drag, and the model does the clamping.
            const bool changed = Finite(field.limits) && field.limits.max - field.limits.min <= 1000
                                     ? ImGui::SliderInt(label, &number, static_cast<int>(field.limits.min),
                                                        static_cast<int>(field.limits.max))
                                     : ImGui::DragInt(label, &number);
            if (changed) {
                Apply(index, field.name, number);
            }
            break;
        }
        case FieldKind::Float: {
            float number = value.is_number() ? value.get<float>() : 0.0f;
            const bool changed =
                Finite(field.limits)
                    ? ImGui::SliderFloat(label, &number, static_cast<float>(field.limits.min),
                                         static_cast<float>(field.limits.max))
                    : ImGui::DragFloat(label, &number, 0.01f);
            if (changed) {
                Apply(index, field.name, number);
            }
            break;
        }
        case FieldKind::Vector:
        case FieldKind::Color:
        case FieldKind::Rotation: {
            // The last part starts at 1, so a colour written with three numbers, such as [1, 0,
            // 0], shows as opaque.
            float parts[4] = {0, 0, 0, 1};
            const int count = field.kind == FieldKind::Vector  ? std::clamp(field.size, 2, 4)
                              : field.kind == FieldKind::Color ? 4
                                                               : 3;
            // The JSON holds x, y, z, w while the glm::quat constructor takes w first, hence index
            // 3 in front. The user edits Euler angles, so `count` is 3 and a change is sent as
            // three numbers, not four. An array of another length is shown as it stands.
            if (field.kind == FieldKind::Rotation && value.is_array() && value.size() == 4) {
                const glm::vec3 euler =
                    engine::Transform::ToEuler(glm::quat(value[3].get<float>(), value[0].get<float>(),
                                                         value[1].get<float>(), value[2].get<float>()));
                parts[0] = euler.x;
                parts[1] = euler.y;
                parts[2] = euler.z;
            } else if (value.is_array()) {
                // Stops at four even for a longer array, as `parts` has no more room.
                for (std::size_t i = 0; i < value.size() && i < 4; ++i) {
                    parts[i] = value[i].is_number() ? value[i].get<float>() : 0.0f;
                }
            }
            bool changed = false;
            if (field.kind == FieldKind::Color) {
                changed = ImGui::ColorEdit4(label, parts, ImGuiColorEditFlags_Float);
            } else if (count == 2) {
                changed = ImGui::DragFloat2(label, parts, 0.01f);
            } else if (count == 3) {
                changed = ImGui::DragFloat3(label, parts, field.kind == FieldKind::Rotation ? 0.5f : 0.01f);
            } else {
                changed = ImGui::DragFloat4(label, parts, 0.01f);
            }
            if (changed) {
                nlohmann::json array = nlohmann::json::array();
                for (int i = 0; i < count; ++i) {
                    array.push_back(parts[i]);
                }
                Apply(index, field.name, array);
            }
            break;
        }
        case FieldKind::Enum:
        case FieldKind::Reference:
        case FieldKind::AssetReference: {
            const std::string shown = value.is_string() ? value.get<std::string>()
                                      : value.is_null() ? "(none)"
                                                        : value.dump();
            if (ImGui::BeginCombo(label, shown.c_str())) {
                // Gathered only while the list is open, so closed combos cost no search of the
                // scene or the assets.
                std::vector<std::string> choices;
                if (field.kind == FieldKind::Enum) {
                    model_.EnumChoices(index, field.name, choices);
                } else if (field.kind == FieldKind::Reference) {
                    model_.ReferenceChoices(index, field.name, choices);
                } else {
                    model_.AssetChoices(index, field.name, choices);
                }
                // References can be cleared, which is sent as JSON null; an enumeration has no
                // such choice.
                if (field.kind != FieldKind::Enum && ImGui::Selectable("(none)", value.is_null())) {
                    Apply(index, field.name, nullptr);
                }
                for (const std::string& choice : choices) {
                    if (ImGui::Selectable(choice.c_str(), choice == shown)) {
                        Apply(index, field.name, choice);
                    }
                }
                ImGui::EndCombo();
            }
            break;
        }
        case FieldKind::String: {
            // Applied when typing ends, not at each key, so half-typed text does not reach the
            // component. From activation to deactivation activeText_ holds the key that stops
            // TextBuffer() from refilling.
            std::vector<char>& buffer = TextBuffer(key, value.is_string() ? value.get<std::string>() : "");
            ImGui::InputText(label, buffer.data(), buffer.size());
            if (ImGui::IsItemActivated()) {
                activeText_ = key;
            }
            if (ImGui::IsItemDeactivated()) {
                activeText_.clear();
                // Leaving the field without a change applies nothing. Building the string from
                // data() stops at the terminator and leaves out the padding.
                if (ImGui::IsItemDeactivatedAfterEdit()) {
                    Apply(index, field.name, std::string(buffer.data()));
                }
            }
            break;
        }
        default: {
            // Lists, records and the rest: their JSON, taken when typing ends.
            std::vector<char>& buffer = TextBuffer(key, value.dump());
            ImGui::InputTextMultiline(label, buffer.data(), buffer.size(), ImVec2(-1.0f, 60.0f));
            if (ImGui::IsItemActivated()) {
                activeText_ = key;
            }
            if (ImGui::IsItemDeactivated()) {
                activeText_.clear();
                if (ImGui::IsItemDeactivatedAfterEdit()) {
                    // The arguments after the text mean no callback, no exceptions and comments
                    // allowed, so bad input comes back as a discarded value. The field then keeps
                    // its value, and the next refill of the buffer replaces the rejected text.
                    const nlohmann::json parsed = nlohmann::json::parse(buffer.data(), nullptr, false, true);
                    if (parsed.is_discarded()) {
                        notes_[key] = "not valid JSON";
                    } else {
                        Apply(index, field.name, parsed);
                    }
                }
            }
            break;
        }
    }
    // Refers to the last widget submitted, so nothing else may be drawn between the switch and
    // this test.
    if (ImGui::IsItemHovered()) {
        ImGui::SetTooltip("%s", field.typeName.c_str());
    }
    if (const auto note = notes_.find(key); note != notes_.end() && !note->second.empty()) {
        ImGui::TextColored(ImVec4(1.0f, 0.6f, 0.3f, 1.0f), "%s", note->second.c_str());
    }
    ImGui::PopID();
}

void InspectorPanel::DrawActivity() {
    std::vector<std::string> lines;
    model_.Routines(lines);
    // The fixed ID "routines" is separate from the label, so the node stays open when the count in
    // its title changes. TreePop() belongs only to an open node.
    if (ImGui::TreeNode("routines", "Routines (%d)", static_cast<int>(lines.size()))) {
        for (const std::string& line : lines) {
            ImGui::BulletText("%s", line.c_str());
        }
        ImGui::TreePop();
    }
    lines.clear();
    model_.Tweens(lines);
    if (ImGui::TreeNode("tweens", "Tweens (%d)", static_cast<int>(lines.size()))) {
        for (const std::string& line : lines) {
            ImGui::BulletText("%s", line.c_str());
        }
        ImGui::TreePop();
    }
    lines.clear();
    model_.Subscriptions(lines);
    if (ImGui::TreeNode("subscriptions", "Subscriptions (%d)", static_cast<int>(lines.size()))) {
        for (const std::string& line : lines) {
            ImGui::BulletText("%s", line.c_str());
        }
        ImGui::TreePop();
    }
}

void InspectorPanel::DrawEdits() {
    const std::vector<PendingEdit>& edits = model_.Edits();
    ImGui::Separator();
    ImGui::Text("Edits to save: %d", static_cast<int>(edits.size()));
    bool anyTemplate = false;
    for (const PendingEdit& edit : edits) {
        ImGui::BulletText("%s -> %s", edit.label.c_str(), edit.target.file.c_str());
        if (!edit.note.empty()) {
            ImGui::TextDisabled("   %s", edit.note.c_str());
        }
        anyTemplate = anyTemplate || edit.templateTarget.has_value();
    }
    // Offered only when a queued edit has a template to write to, as edits on a template's copy
    // do.
    if (anyTemplate) {
        ImGui::Checkbox("Write the template instead of the copy", &toTemplates_);
    }
    auto* content = world_.Find<engine::ContentDatabase>();
    // Besides greying out an empty queue, this keeps the button from being pressed without a
    // content database, which the save dereferences.
    ImGui::BeginDisabled(edits.empty() || content == nullptr);
    if (ImGui::Button("Save to content")) {
        lastSave_ = SaveEdits(*content, edits, toTemplates_, false);
        // The first attempt does not overwrite. If a file changed on disk, the question below
        // appears and stays until answered; any outcome but Saved keeps the edits queued for
        // another try.
        askOverwrite_ = lastSave_.outcome == SaveOutcome::ChangedOnDisk;
        if (lastSave_.outcome == SaveOutcome::Saved) {
            model_.ClearEdits();
        }
    }
    ImGui::EndDisabled();
    if (askOverwrite_) {
        ImGui::TextColored(ImVec4(1.0f, 0.5f, 0.3f, 1.0f), "%s", lastSave_.message.c_str());
        if (ImGui::Button("Overwrite")) {
            // Takes the queue as it is now, so edits made while the question was open are saved
            // too.
            lastSave_ = SaveEdits(*content, model_.Edits(), toTemplates_, true);
            askOverwrite_ = false;
            if (lastSave_.outcome == SaveOutcome::Saved) {
                model_.ClearEdits();
            }
        }
        ImGui::SameLine();
        if (ImGui::Button("Keep the file")) {
            askOverwrite_ = false;
            // Clears the message as well, or it would reappear as plain text below once the
            // question is gone. The edits stay queued.
            lastSave_ = SaveResult{};
        }
    } else if (!lastSave_.message.empty()) {
        ImGui::TextWrapped("%s", lastSave_.message.c_str());
    }
}

}  // namespace app
