#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/inspector/ContentSaver.h"
#include "app/inspector/InspectorModel.h"

namespace engine {
class World;
}

namespace app {

// The "Inspector" developer window: draws the inspector model with ImGui and turns what is done with the
// widgets into the model's calls. Everything it knows about the game goes through the model.
class InspectorPanel {
public:
    explicit InspectorPanel(engine::World& world);

    void Draw();
    // Picks the object at a scene path; false while there is none.
    bool PickPath(const std::string& path);

private:
    void DrawHierarchy();
    void DrawPicked();
    void DrawTransform();
    void DrawComponent(std::size_t index, const InspectorComponent& component);
    void DrawField(std::size_t index, const InspectorField& field);
    void DrawActivity();
    void DrawEdits();
    // Takes a clicked point of the 3D view while picking is on.
    void PickFromView();
    void Apply(std::size_t component, const std::string& field, const nlohmann::json& value);
    // The text being typed into a field's box, filled from `value` while the box is not being typed in.
    std::vector<char>& TextBuffer(const std::string& key, const std::string& value);

    engine::World& world_;
    InspectorModel model_;
    std::vector<char> search_ = std::vector<char>(64, '\0');
    bool picking_ = false;
    bool toTemplates_ = false;
    // The latest edit's outcome (a clamp, a refusal), by field.
    std::map<std::string, std::string> notes_;
    std::map<std::string, std::vector<char>> texts_;
    std::string activeText_;
    SaveResult lastSave_;
    bool askOverwrite_ = false;
};

}  // namespace app
