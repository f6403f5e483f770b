/*
 * Draws the developer windows over the game with ImGui and passes what is typed or clicked on to
 * components found in the active scene. Frame drives it all: it opens an overlay frame, finds
 * components again if their references have gone empty, draws one window for each one found, and
 * closes the overlay frame. Text fields are edited in fixed buffers owned by the panels, and a
 * value reaches its component only when editing ends. If the overlay could not be created, Frame
 * does nothing.
 */
#include "app/DevPanels.h"

#include <imgui.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "app/HotReload.h"
#include "app/inspector/InspectorPanel.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/DevOverlay.h"
#include "game/flow/DebugPanel.h"
#include "game/flow/LevelSelect.h"
#include "game/shooting/DeveloperPanel.h"
#include "game/shooting/ZoomController.h"

namespace app {
namespace {

constexpr float Margin = 8.0f;
constexpr float LevelSelectWidth = 260.0f;
constexpr float AimTuningWidth = 320.0f;

// Copies at most 15 characters and ends them with a zero, so longer text is cut and ImGui gets a
// terminated string. An empty text leaves an empty field.
void CopyInto(std::array<char, 16>& buffer, const std::string& text) {
    const std::size_t length = std::min(text.size(), buffer.size() - 1);
    std::copy_n(text.data(), length, buffer.data());
    buffer[length] = '\0';
}

}  // namespace

DevPanels::DevPanels(engine::World& world, engine::Window& window, bool shown, std::ostream& err)
    : world_(world) {
    std::string error;
    overlay_ = engine::DevOverlay::Create(window, error);
    if (!overlay_) {
        err << "longshot: no developer panels: " << error << "\n";
        // Leaves overlay_ and inspector_ null; Frame tests overlay_ first, so it never reaches the
        // inspector.
        return;
    }
    inspector_ = std::make_unique<InspectorPanel>(world_);
    SetShown(shown);
}

// Defined here because the header only forward-declares the overlay and inspector types, and
// unique_ptr needs the complete types to delete them.
DevPanels::~DevPanels() = default;

void DevPanels::Frame() {
    if (!overlay_) {
        return;
    }
    // Read before the drawing below, so a press takes effect in this same frame.
    if (world_.Get<engine::Input>().KeyWentDown(engine::Key::F1)) {
        SetShown(!shown_);
    }
    // Every frame, shown or not: the overlay judges what it captures from the frame it last saw.
    overlay_->BeginFrame();
    if (shown_) {
        // Runs on each shown frame because a scene change can empty the references at any time; a
        // component that is absent just has no window.
        FindComponents();
        if (game::LevelSelect* levelSelect = levelSelect_.Get()) {
            DrawLevelSelect(*levelSelect);
        }
        if (game::DebugPanel* debugPanel = debugPanel_.Get()) {
            DrawDebug(*debugPanel);
        }
        if (game::DeveloperPanel* developerPanel = developerPanel_.Get()) {
            DrawAimTuning(*developerPanel);
        }
        // The path is kept until the pick succeeds, so an object that appears later is still
        // picked. It is tried only while the windows are shown.
        if (!inspectPath_.empty() && inspector_->PickPath(inspectPath_)) {
            inspectPath_.clear();
        }
        inspector_->Draw();
    }
    // Outside the shown_ test, so content errors appear even with the other windows hidden.
    if (hotReload_ != nullptr && (!hotReload_->Failing().empty() || !hotReload_->NeedsRestart().empty())) {
        DrawReloadErrors();
    }
    overlay_->EndFrame();
}

// shown_ is set first because FindComponents reads it to switch on the objects it finds. Hiding
// does no lookup and only switches off components found earlier.
void DevPanels::SetShown(bool shown) {
    shown_ = shown;
    if (shown_) {
        FindComponents();
    }
    ActivateComponents(shown_);
}

void DevPanels::FindComponents() {
    // Looked up again whenever the scene they sat in has gone.
    engine::Scene& scene = world_.ActiveScene();
    // A reference that still resolves is left alone, so the scene is searched only for what is
    // missing. The level number needs no copy here, since DrawLevelSelect refreshes it whenever it
    // is not being typed.
    if (levelSelect_.Get() == nullptr) {
        levelSelect_ = scene.FindComponent<game::LevelSelect>(true);
        if (game::LevelSelect* found = levelSelect_.Get()) {
            found->Object().SetActive(shown_);
        }
    }
    if (debugPanel_.Get() == nullptr) {
        debugPanel_ = scene.FindComponent<game::DebugPanel>(true);
        if (game::DebugPanel* found = debugPanel_.Get()) {
            found->Object().SetActive(shown_);
        }
    }
    if (developerPanel_.Get() == nullptr) {
        developerPanel_ = scene.FindComponent<game::DeveloperPanel>(true);
        if (game::DeveloperPanel* found = developerPanel_.Get()) {
            found->Object().SetActive(shown_);
            // Copied after SetActive, because enabling the object is what fills these texts.
            CopyFields(*found);
        }
    }
}

void DevPanels::ActivateComponents(bool active) {
    // Opening the level select starts it from the player's level.
    if (game::LevelSelect* levelSelect = levelSelect_.Get()) {
        levelSelect->Object().SetActive(active);
        CopyInto(levelInput_, levelSelect->LevelNumberInput());
    }
    if (game::DebugPanel* debugPanel = debugPanel_.Get()) {
        debugPanel->Object().SetActive(active);
    }
    // Enabling fills the sensitivity fields from the aim controller.
    if (game::DeveloperPanel* developerPanel = developerPanel_.Get()) {
        developerPanel->Object().SetActive(active);
        CopyFields(*developerPanel);
    }
}

// Runs only when the component is found or activated, not on each frame, so it does not overwrite
// text that is being typed.
void DevPanels::CopyFields(const game::DeveloperPanel& developerPanel) {
    CopyInto(sensitivityInput_, developerPanel.sensitivityInputField);
    CopyInto(zoomSensitivityInput_, developerPanel.zoomSensitivityField);
    CopyInto(zoomInput_, developerPanel.zoomDistance);
}

void DevPanels::DrawLevelSelect(game::LevelSelect& levelSelect) {
    ImGui::SetNextWindowPos(ImVec2(Margin, Margin), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(LevelSelectWidth, 0.0f), ImGuiCond_FirstUseEver);
    if (ImGui::Begin("Level select")) {
        ImGui::TextUnformatted(levelSelect.LevelNumber().c_str());
        ImGui::TextUnformatted(levelSelect.LevelName().c_str());
        if (ImGui::ArrowButton("##previous", ImGuiDir_Left)) {
            levelSelect.Previous();
        }
        ImGui::SameLine();
        if (ImGui::ArrowButton("##next", ImGuiDir_Right)) {
            levelSelect.Next();
        }
        ImGui::SameLine();
        ImGui::SetNextItemWidth(80.0f);
        // ImGui shows nothing of a label after "##" but still uses it as the widget's identity, so
        // it must stay unique within the window.
        ImGui::InputText("##level", levelInput_.data(), levelInput_.size());
        // A number is taken when typing ends (Enter or a click elsewhere), not at every key.
        if (ImGui::IsItemDeactivatedAfterEdit()) {
            levelSelect.LevelNumberChanged(levelInput_.data());
        }
        // Must be asked right after the input field: ImGui answers for the last item submitted,
        // which after the next call would be the Load button.
        const bool typing = ImGui::IsItemActive();
        ImGui::SameLine();
        if (ImGui::Button("Load")) {
            levelSelect.Load();
        }
        // While the field is active its buffer belongs to the typist. Otherwise the component's
        // text is copied back, which shows the effect of the arrows and of a number just entered.
        if (!typing) {
            CopyInto(levelInput_, levelSelect.LevelNumberInput());
        }
    }
    // ImGui requires End after each Begin, even when Begin returns false for a collapsed window.
    ImGui::End();
}

void DevPanels::DrawDebug(game::DebugPanel& debugPanel) {
    const ImGuiViewport* viewport = ImGui::GetMainViewport();
    // The pivot (1, 0) puts the window's top right corner at this point, so it sits a margin in
    // from the right edge whatever its width. The position applies only on first use, so a window
    // the user has moved stays put.
    ImGui::SetNextWindowPos(ImVec2(viewport->WorkPos.x + viewport->WorkSize.x - Margin, Margin),
                            ImGuiCond_FirstUseEver, ImVec2(1.0f, 0.0f));
    if (ImGui::Begin("Debug", nullptr, ImGuiWindowFlags_AlwaysAutoResize)) {
        ImGui::Text("Level %s", debugPanel.LevelNumberText().c_str());
        if (ImGui::Button("Previous level")) {
            debugPanel.PreviousLevel();
        }
        ImGui::SameLine();
        if (ImGui::Button("Next level")) {
            debugPanel.NextLevel();
        }
        // Asked once, so that BeginDisabled and the note below agree even if the button's action
        // changes the answer within this frame.
        const bool canKill = debugPanel.CanKillAllEnemies();
        ImGui::BeginDisabled(!canKill);
        if (ImGui::Button("Kill all enemies")) {
            debugPanel.KillAllEnemies();
        }
        ImGui::EndDisabled();
        if (!canKill) {
            ImGui::TextDisabled("(during play only)");
        }
    }
    ImGui::End();
}

void DevPanels::DrawAimTuning(game::DeveloperPanel& developerPanel) {
    const ImGuiViewport* viewport = ImGui::GetMainViewport();
    // The pivot (0, 1) anchors the bottom left corner, so the window's height does not push it off
    // the lower edge.
    ImGui::SetNextWindowPos(ImVec2(Margin, viewport->WorkPos.y + viewport->WorkSize.y - Margin),
                            ImGuiCond_FirstUseEver, ImVec2(0.0f, 1.0f));
    ImGui::SetNextWindowSize(ImVec2(AimTuningWidth, 0.0f), ImGuiCond_FirstUseEver);
    if (ImGui::Begin("Aim tuning")) {
        // Each number is taken when typing ends (Enter or a click elsewhere); text that is not a number
        // changes nothing.
        ImGui::InputText("Sensitivity", sensitivityInput_.data(), sensitivityInput_.size(),
                         ImGuiInputTextFlags_CharsDecimal);
        if (ImGui::IsItemDeactivatedAfterEdit()) {
            // The component's own text is updated before its handler runs, so both hold the same
            // value. The buffer is not read back afterwards and keeps what was typed.
            developerPanel.sensitivityInputField = sensitivityInput_.data();
            developerPanel.SensitivityValueChanged(developerPanel.sensitivityInputField);
        }
        ImGui::InputText("Zoomed", zoomSensitivityInput_.data(), zoomSensitivityInput_.size(),
                         ImGuiInputTextFlags_CharsDecimal);
        if (ImGui::IsItemDeactivatedAfterEdit()) {
            developerPanel.zoomSensitivityField = zoomSensitivityInput_.data();
            developerPanel.ZoomSensitivityValueChanged(developerPanel.zoomSensitivityField);
        }
        const game::ZoomController* zoom = developerPanel.zoomController.Get();
        // An empty field shows the zoom now in use as a grey hint, or "no scope" when the
        // controller reference is empty.
        const std::string hint =
            zoom != nullptr ? game::DeveloperPanel::FormatNumber(zoom->ZoomValue()) : std::string("no scope");
        ImGui::InputTextWithHint("Zoom FOV", hint.c_str(), zoomInput_.data(), zoomInput_.size(),
                                 ImGuiInputTextFlags_CharsDecimal);
        if (ImGui::IsItemDeactivatedAfterEdit()) {
            developerPanel.zoomDistance = zoomInput_.data();
            developerPanel.ZoomValueChanged(developerPanel.zoomDistance);
        }
    }
    ImGui::End();
}

void DevPanels::Inspect(std::string path) {
    inspectPath_ = std::move(path);
}

void DevPanels::DrawReloadErrors() {
    const ImGuiViewport* viewport = ImGui::GetMainViewport();
    // Placed anew on each frame with its bottom centre anchored, so the window stays centred and
    // grows upwards as errors are added.
    ImGui::SetNextWindowPos(ImVec2(viewport->WorkPos.x + viewport->WorkSize.x * 0.5f,
                                   viewport->WorkPos.y + viewport->WorkSize.y - Margin),
                            ImGuiCond_Always, ImVec2(0.5f, 1.0f));
    ImGui::SetNextWindowBgAlpha(0.85f);
    if (ImGui::Begin("Content changes", nullptr,
                     ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoCollapse)) {
        if (!hotReload_->Failing().empty()) {
            ImGui::TextColored(ImVec4(1.0f, 0.45f, 0.35f, 1.0f),
                               "Not taken; the game plays the last good version:");
            for (const auto& [file, errors] : hotReload_->Failing()) {
                for (const auto& error : errors) {
                    // The message goes through "%s" because a percent sign in it would otherwise
                    // be read as a format.
                    ImGui::BulletText("%s", error.ToString().c_str());
                }
            }
        }
        if (!hotReload_->NeedsRestart().empty()) {
            ImGui::TextColored(ImVec4(1.0f, 0.8f, 0.3f, 1.0f), "Taken only when the game starts again:");
            for (const auto& [file, reasons] : hotReload_->NeedsRestart()) {
                for (const auto& reason : reasons) {
                    ImGui::BulletText("%s", reason.ToString().c_str());
                }
            }
        }
    }
    ImGui::End();
}

}  // namespace app
