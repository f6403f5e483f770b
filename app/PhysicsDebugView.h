#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/render/DebugLines.h"

namespace engine {
class World;
}

namespace app {

// The edges of the triangles of a Wavefront OBJ (as the navigation writes its navmesh), each shared edge
// once. Faces naming a vertex that does not exist are skipped.
std::vector<engine::DebugLine> ObjEdges(std::istream& obj, engine::Color color);

// --debug-physics: every frame, the wireframes of the scene's enabled box, sphere and capsule colliders
// (triggers in another colour) go into the world's DebugLines; the current navmesh's edges are kept as
// persistent lines, rebuilt whenever another navmesh is built.
class PhysicsDebugView {
public:
    explicit PhysicsDebugView(engine::World& world);
    PhysicsDebugView(const PhysicsDebugView&) = delete;
    PhysicsDebugView& operator=(const PhysicsDebugView&) = delete;

    // Adds this frame's lines (the frame calls it in FramePhase::Layout).
    void Update();

private:
    void AddColliders();
    void RefreshNavMesh();

    engine::World& world_;
    engine::DebugLines& lines_;
    std::string navKey_;
    int navBakes_ = -1;
    bool navShown_ = false;
    engine::ScopedConnection phase_;
};

}  // namespace app
