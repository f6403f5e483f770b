/*
 * Keeps one pooled mark for each tracked target and decides in the late update which marks to
 * show. AddTarget takes a mark from the pool and stores it with its target in _targetsPairs;
 * RemoveTarget and Clear push marks back. For a target outside the padded view, ScreenPointOf
 * finds its pixel position, and Place turns that into an anchored position, runs it through the
 * clamp and rotates the arrow. OnCreate has to run first, since it fills in a missing camera and
 * initialises the clamp with the canvas.
 */
#include "game/ui/TargetsDirectionController.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "game/foundation/PoolManager.h"
#include "game/ui/UiScreenPosition.h"

namespace game {

void TargetsDirectionController::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, clamp);
    LONGSHOT_FIELD(fields, viewPaddingPercent);
    LONGSHOT_FIELD(fields, camera);
    LONGSHOT_FIELD(fields, container);
    LONGSHOT_FIELD(fields, canvas);
    LONGSHOT_FIELD(fields, targetMark);
}

void TargetsDirectionController::OnCreate() {
    if (!camera) {
        camera = engine::Camera::Main(GetWorld());
    }
    if (clamp && canvas) {
        clamp->Initialize(*canvas);
    }
}

// Compares addresses, but also needs the reference to be alive, so an entry left by a destroyed
// target does not answer for a new transform at the same address.
TargetDirectionMark* TargetsDirectionController::MarkOf(const engine::Transform& target) const {
    for (const Pair& pair : _targetsPairs) {
        if (pair.key == &target && pair.target) {
            return pair.mark.Get();
        }
    }
    return nullptr;
}

void TargetsDirectionController::AddTarget(engine::Transform& target) {
    // A destroyed target's entry may share the address of a new one: drop it first.
    std::erase_if(_targetsPairs, [&](const Pair& p) { return p.key == &target && !p.target; });
    // A target that already has a mark keeps it, so adding it twice does not take a second one
    // from the pool.
    if (MarkOf(target) != nullptr || !targetMark) {
        return;
    }
    PoolManager* pool = PoolManager::Instance(GetWorld());
    if (pool == nullptr) {
        GetWorld().GetLog().Error("[TargetsDirectionController] No pool for the target marks.");
        return;
    }
    TargetDirectionMark* mark = pool->PopOrCreate(*targetMark, container.Get());
    if (mark != nullptr) {
        // The target is stored twice on purpose: the raw address is only compared, while the
        // reference tells whether the object still exists.
        _targetsPairs.push_back(Pair{&target, &target, mark});
    }
}

void TargetsDirectionController::RemoveTarget(engine::Transform& target) {
    auto it = std::find_if(_targetsPairs.begin(), _targetsPairs.end(),
                           [&](const Pair& p) { return p.key == &target; });
    if (it == _targetsPairs.end()) {
        return;
    }
    // Pushed before the erase, which destroys the pair and makes `it` invalid.
    if (TargetDirectionMark* mark = it->mark.Get()) {
        mark->Push();
    }
    _targetsPairs.erase(it);
}

void TargetsDirectionController::Clear() {
    for (Pair& pair : _targetsPairs) {
        if (TargetDirectionMark* mark = pair.mark.Get()) {
            mark->Object().SetActive(true);
            mark->Push();
        }
    }
    _targetsPairs.clear();
}

bool TargetsDirectionController::IsVisible(const engine::Transform* target) const {
    const engine::Camera* view = camera.Get();
    if (target == nullptr || view == nullptr) {
        return false;
    }
    // Viewport coordinates run from 0 to 1 across the view. With Left and Right at 0.1, x must lie
    // in 0.1 to 0.9, so a target at 0.95 is on the screen and still gets a mark. The z test is
    // needed because a point behind the camera can project to x and y inside these limits.
    const glm::vec3 p = view->WorldToViewportPoint(target->Position());
    const ScreenBounds& pad = viewPaddingPercent;
    return p.x >= pad.Left && p.y >= pad.Bot && p.x <= 1.0f - pad.Right && p.y <= 1.0f - pad.Top &&
           p.z >= 0.0f;
}

// Dereferences the camera without a test; Place checks it before calling.
glm::vec2 TargetsDirectionController::ScreenPointOf(const engine::Transform& target) const {
    const glm::vec3 screen = camera->WorldToScreenPoint(target.Position());
    if (screen.z >= 0.0f) {
        return glm::vec2(screen);
    }
    // Behind the camera the projection is mirrored through the centre: flip it back and push it past
    // the border, so the clamp puts the mark on the target's side. Straight behind points down.
    const glm::vec2 center = GetWorld().Get<engine::Screen>().Center();
    glm::vec2 away = center - glm::vec2(screen);
    away = glm::dot(away, away) > 1e-6f ? glm::normalize(away) : glm::vec2(0.0f, -1.0f);
    const glm::vec2 size(GetWorld().Get<engine::Screen>().Size());
    // Width plus height is longer than the way from the centre to a corner, so the point is off
    // the screen in whichever direction it lies. On a 1920x1080 screen, a point behind the camera
    // that projects to (1160, 540) gives the direction (-1, 0) and ends at (-2040, 540).
    return center + away * (size.x + size.y);
}

void TargetsDirectionController::Place(const engine::Transform& target, TargetDirectionMark& mark) {
    engine::RectTransform* rect = mark.RectTransform();
    if (rect == nullptr || !clamp || !camera) {
        return;
    }
    const glm::vec2 s = ScreenPointOf(target);
    // The mark first goes to the raw target point, so that the clamp is asked about that position
    // and `shift` measures how far it wants to move the mark.
    UiScreenPosition::Set(*rect, s);
    const glm::vec2 center = GetWorld().Get<engine::Screen>().Center();
    const glm::vec2 anchored = rect->anchoredPosition;
    const glm::vec2 clamped(clamp->Clamp(*rect));
    const glm::vec2 shift = clamped - anchored;
    glm::vec2 d(0.0f);
    // The clamp hardly moves a target near the border, and the mark would cover it. If anchored
    // units equal pixels on a 1920x1080 screen, a target at (1900, 540) with no shift puts the
    // mark at (1700, 540), and d = (200, 0) points back at the target.
    if (glm::dot(shift, shift) < MinClampShift * MinClampShift) {
        // Toward the screen centre, measured in the mark's own anchored space.
        const glm::vec2 toCenter = UiScreenPosition::AnchoredFor(*rect, center) - anchored;
        if (glm::dot(toCenter, toCenter) > 1e-6f) {
            rect->anchoredPosition = anchored + glm::normalize(toCenter) * MinClampShift;
        }
        d = s - UiScreenPosition::Of(*rect);
    } else {
        rect->anchoredPosition = clamped;
        // Here the arrow follows the line from the screen centre to the clamped mark, not the line
        // from the mark to the target.
        d = UiScreenPosition::Of(*rect) - center;
    }
    // With no usable direction the mark keeps its last rotation, since a zero vector cannot be
    // normalized.
    if (glm::dot(d, d) > 1e-12f) {
        d = glm::normalize(d);
        // The arrow graphic points along local -x.
        const float theta = std::atan2(-d.y, -d.x);
        // For d = (0, 1) the angle is -90 degrees, which turns local -x to point up.
        mark.GetTransform().SetLocalRotation(glm::angleAxis(theta, glm::vec3(0.0f, 0.0f, 1.0f)));
    }
}

void TargetsDirectionController::OnLateUpdate() {
    for (const Pair& pair : _targetsPairs) {
        engine::Transform* target = pair.target.Get();
        TargetDirectionMark* mark = pair.mark.Get();
        if (IsVisible(target)) {
            if (mark != nullptr) {
                mark->Object().SetActive(false);
            }
            continue;
        }
        if (target != nullptr && mark != nullptr) {
            mark->Object().SetActive(true);
            Place(*target, *mark);
        }
    }
}

}  // namespace game
