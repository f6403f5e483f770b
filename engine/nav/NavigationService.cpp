/*
 * Joins the mesh cache, the query and the crowd, and drives them from the world's navigation
 * phase. The cache calls back here when a mesh is made, so that query and crowd are bound to it,
 * and around tile changes, so that the crowd lets go and is placed again. Settings are looked up
 * on each use.
 */
#include "engine/nav/NavigationService.h"

#include "engine/assets/ContentDatabase.h"
#include "engine/core/World.h"

namespace engine {

NavigationService::NavigationService(World& world)
    : world_(world),
      meshes_(world.GetLog(), *this),
      query_(world.GetLog(), meshes_),
      crowd_(world.GetLog(), meshes_) {
    // Finished bakes are collected before the crowd steps. The connection is the last member, so
    // it is destroyed before the parts its callback uses.
    frame_ = world.Phase(FramePhase::Navigation).Connect([this] {
        meshes_.CollectFinished();
        crowd_.Update(world_.GetTime().DeltaTime());
    });
}

NavigationService::~NavigationService() = default;

const NavSettings& NavigationService::Settings() const {
    if (settings_ != nullptr) {
        return *settings_;
    }
    if (auto* content = world_.Find<ContentDatabase>()) {
        if (auto* fromContent = content->Get<NavSettings>(NavSettings::Id)) {
            return *fromContent;
        }
    }
    return defaults_;
}

void NavigationService::SetSettings(const NavSettings* settings) {
    settings_ = settings;
}

int NavigationService::AreaIndex(std::string_view name) const {
    const int index = Settings().AreaIndex(name);
    if (index < 0) {
        world_.GetLog().Warning("There is no navigation area named '{}'", name);
    }
    return index;
}

// Index 1 gives mask 2; an unknown name gives 0, which allows no area.
int NavigationService::AreaMask(std::string_view name) const {
    const int index = AreaIndex(name);
    return index < 0 ? 0 : 1 << index;
}

// The crowd is set up only if the query was; failure of either is reported as false.
bool NavigationService::MeshMade(dtNavMesh& mesh) {
    return query_.SetUp(mesh) && crowd_.SetUp(mesh, Settings());
}

void NavigationService::TileLeaving() {
    crowd_.TakeEveryoneOff();
}

void NavigationService::TileArrived() {
    crowd_.PlaceEveryone();
}

}  // namespace engine
