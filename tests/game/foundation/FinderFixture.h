#pragma once

#include <glm/glm.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/WorldFixture.h"

namespace game::test {

// The component the finders look for; its label names the object in failures.
struct Marker : engine::Component {
    std::string label;
};

// Known geometry, layers as the default project list gives them (0 Default) plus index 6 for enemies:
//   Ground   top at y = 0, no marker
//   Unit     (0, 1, 5): marker "unit" and a kinematic body; its child Torso is a 1 x 2 x 1 enemy box
//            without a marker, whose child Badge (no collider) carries the marker "badge"
//   Crate    (4, 0.5, 5): 1 m box with the marker "crate", tag "Enemy", static
//   Zone     (0, 1, -5): trigger ball of radius 1 with the marker "zone"
class FinderFixture : public testing_support::WorldFixture {
protected:
    static constexpr int EnemyLayer = 6;

    void SetUp() override {
        engine::SceneObject& ground = scene().CreateObject("Ground");
        ground.GetTransform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<engine::BoxCollider>()->size = {40, 1, 40};

        unit = &scene().CreateObject("Unit");
        unit->GetTransform().SetPosition({0, 1, 5});
        Mark(*unit, "unit");
        unit->AddComponent<engine::Rigidbody>()->isKinematic = true;
        torso = &scene().CreateObject("Torso", &unit->GetTransform());
        torso->SetLayer(EnemyLayer);
        torsoCollider = torso->AddComponent<engine::BoxCollider>();
        torsoCollider->size = {1, 2, 1};
        badge = &scene().CreateObject("Badge", &torso->GetTransform());
        Mark(*badge, "badge");

        crate = &Block("Crate", {4, 0.5f, 5}, {1, 1, 1});
        crate->SetTag("Enemy");
        crateCollider = crate->GetComponent<engine::BoxCollider>();
        Mark(*crate, "crate");

        zone = &scene().CreateObject("Zone");
        zone->GetTransform().SetPosition({0, 1, -5});
        auto* ball = zone->AddComponent<engine::SphereCollider>();
        ball->radius = 1.0f;
        ball->isTrigger = true;
        Mark(*zone, "zone");
        physics().SyncTransforms();
    }

    engine::Physics& physics() { return world.Get<engine::Physics>(); }

    engine::SceneObject& Block(const std::string& name, const glm::vec3& at, const glm::vec3& size) {
        engine::SceneObject& object = scene().CreateObject(name);
        object.GetTransform().SetPosition(at);
        object.AddComponent<engine::BoxCollider>()->size = size;
        return object;
    }
    static Marker& Mark(engine::SceneObject& object, const std::string& label) {
        Marker* marker = object.AddComponent<Marker>();
        marker->label = label;
        return *marker;
    }
    static std::string LabelOf(const Marker* marker) { return marker != nullptr ? marker->label : ""; }

    engine::SceneObject* unit = nullptr;
    engine::SceneObject* torso = nullptr;
    engine::SceneObject* badge = nullptr;
    engine::SceneObject* crate = nullptr;
    engine::SceneObject* zone = nullptr;
    engine::BoxCollider* torsoCollider = nullptr;
    engine::BoxCollider* crateCollider = nullptr;
};

}  // namespace game::test
