/*
 * Builds a full-screen advert from scene objects and runs its countdown. Create lays out the texts
 * and an inactive close control and fills in the AdPanel component; OnUpdate then takes real time
 * off the countdown, whose end reveals the control and raises Finished. Close, reached by a click
 * or by auto-close, raises Closed and destroys the whole panel.
 */
#include "engine/sdk/AdPanel.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/sdk/AdNetworkSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

RectTransform& Stretch(SceneObject& object) {
    auto* rect = object.AddComponent<RectTransform>();
    rect->anchorMin = glm::vec2(0.0f);
    rect->anchorMax = glm::vec2(1.0f);
    rect->sizeDelta = glm::vec2(0.0f);
    return *rect;
}

Text& AddText(SceneObject& parent, const char* name, glm::vec2 anchor, glm::vec2 size, float fontSize) {
    SceneObject& object = parent.GetScene().CreateObject(name, &parent.GetTransform());
    auto* rect = object.AddComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = anchor;
    rect->sizeDelta = size;
    auto* text = object.AddComponent<Text>();
    text->fontSize = fontSize;
    text->alignment = TextAnchor::MiddleCenter;
    // Labels let presses through, so a press on the X reaches the close control beneath it.
    text->raycastTarget = false;
    return *text;
}

}  // namespace

AdPanel& AdPanel::Create(World& world, const AdNetworkConfig& config, const std::string& advert) {
    Scene& scene = world.ActiveScene();
    SceneObject& root = scene.CreateObject("HouseAdvert");
    auto* canvas = root.AddComponent<Canvas>();
    canvas->sortOrder = SortOrder;
    Stretch(root);
    // The background takes every press, so nothing under the advert can be touched.
    root.AddComponent<Image>()->color = config.panelColor;

    AddText(root, "Title", {0.5f, 0.62f}, {1000, 400}, 72).SetText(advert.empty() ? "Advertisement" : advert);
    AddText(root, "Label", {0.5f, 0.92f}, {600, 80}, 36).SetText("Advertisement");
    Text& countdown = AddText(root, "Countdown", {0.5f, 0.3f}, {800, 120}, 56);

    SceneObject& close = scene.CreateObject("Close", &root.GetTransform());
    auto* closeRect = close.AddComponent<RectTransform>();
    // Anchor and pivot are both the top right corner, so the control covers 40 to 200 units in
    // from the right and top edges.
    closeRect->anchorMin = closeRect->anchorMax = glm::vec2(1.0f);
    closeRect->pivot = glm::vec2(1.0f);
    closeRect->anchoredPosition = {-40.0f, -40.0f};
    closeRect->sizeDelta = {160.0f, 160.0f};  // well above the 48 dp minimum at phone densities
    close.AddComponent<Image>()->color = config.closeColor;
    auto* clicks = close.AddComponent<PointerEvents>();
    AddText(close, "X", {0.5f, 0.5f}, {160, 160}, 96).SetText("X");
    close.SetActive(false);

    auto* panel = root.AddComponent<AdPanel>();
    panel->remaining_ = config.countdown;
    panel->autoClose_ = config.autoClose;
    panel->countdownText_ = &countdown;
    panel->closeControl_ = &close;
    panel->closeClick_ = clicks->Click().Connect([panel](PointerEventData) { panel->Close(); });
    // Fills in the text now, since it would otherwise be blank until the first OnUpdate.
    panel->ShowCountdown();
    return *panel;
}

// Rounds up, so 4.2 seconds left reads 5 and 0.3 reads 1; the text is emptied once finished.
void AdPanel::ShowCountdown() {
    if (Text* text = countdownText_.Get()) {
        text->SetText(finished_ ? "" : "Close in " + std::to_string(static_cast<int>(std::ceil(remaining_))));
    }
}

void AdPanel::OnUpdate() {
    if (finished_ || closed_) {
        return;
    }
    remaining_ -= GetWorld().GetTime().UnscaledDeltaTime();
    if (remaining_ <= 0.0f) {
        remaining_ = 0.0f;
        // Set before Finished is raised, so a listener may call Close; the auto-close that follows
        // then does nothing.
        finished_ = true;
        if (SceneObject* close = closeControl_.Get()) {
            close->SetActive(true);
        }
        ShowCountdown();
        finishedSignal_.Raise();
        if (autoClose_) {
            Close();
        }
        return;
    }
    ShowCountdown();
}

// closed_ is set first so that a listener calling Close again cannot raise Closed twice, and the
// object is destroyed last so that listeners still find the panel alive.
void AdPanel::Close() {
    if (!finished_ || closed_) {
        return;
    }
    closed_ = true;
    closedSignal_.Raise();
    Object().Destroy();
}

}  // namespace engine
