/*
 * Moves agents over the navmesh with a Detour crowd and holds obstacles in it as still members
 * that agents steer around. Registration and crowd membership are separate: a registered object
 * stays listed while off the mesh, and its crowdIndex_ is -1 until a placement succeeds. Each
 * update places whoever is waiting, passes on current settings, steps the crowd, then copies the
 * results back to the agents. Destinations are kept on the agent, so they survive a stop or a
 * change of mesh and are requested again afterwards. Members must be taken off before their mesh
 * or crowd goes.
 */
#include "engine/nav/NavCrowd.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavDetour.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshCache.h"
#include "engine/nav/NavMeshObstacle.h"

namespace engine {

// filterMasks_ mirrors the filters inside dtCrowd slot by slot, so both must have the same number
// of slots. A Detour build with another limit fails here at compile time.
static_assert(NavCrowd::FilterSlots == DT_CROWD_MAX_QUERY_FILTER_TYPE);

namespace {

// Closer than this to the goal counts as there, whatever the stopping distance.
constexpr float ArrivalSlack = 0.05f;
// Below this ground speed the direction of the velocity is mostly jitter, and following it would
// make a standing agent twitch.
constexpr float TurnSpeedThreshold = 0.1f;

// Half extents used to find the navmesh under an agent or its destination.
glm::vec3 AgentExtents(const NavMeshAgent& agent) {
    // The floors let a small agent still find ground a little way off: radius 0.3 gives 1.0 rather
    // than 0.6, while radius 0.8 gives 1.6.
    const float horizontal = std::max(1.0f, agent.radius * 2.0f);
    return glm::vec3(horizontal, std::max(2.0f, agent.height), horizontal);
}

// Members only ever look for the mesh while it is there (they leave the crowd before it goes), through
// the crowd's own Detour query.
bool Nearest(const dtCrowd& crowd, const glm::vec3& point, const glm::vec3& extents,
             const dtQueryFilter& filter, dtPolyRef& ref, glm::vec3& nearest) {
    return NearestPoly(*crowd.getNavMeshQuery(), point, extents, filter, ref, nearest);
}

// Rebuilt from the agent's public settings at placement and at each update, so changes to speed or
// radius take effect without placing the agent again. The ranges grow with the radius: 0.5 gives a
// neighbour query range of 6 and a path optimisation range of 15.
dtCrowdAgentParams ParamsOf(const NavMeshAgent& agent, int filterSlot) {
    dtCrowdAgentParams params{};
    params.radius = agent.radius;
    params.height = agent.height;
    params.maxAcceleration = agent.acceleration;
    params.maxSpeed = agent.speed;
    params.collisionQueryRange = agent.radius * 12.0f;
    params.pathOptimizationRange = agent.radius * 30.0f;
    params.separationWeight = 2.0f;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                         DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    params.obstacleAvoidanceType = 0;
    params.queryFilterType = static_cast<unsigned char>(filterSlot);
    return params;
}

// Along the member's corridor to its target.
float PathLeft(const dtCrowdAgent& member) {
    // Detour keeps only the next few corners of the path, so the sum may stop short of the target.
    // From (0,0,0) through corners (3,0,0) and (3,0,4) it is 3 + 4 = 7.
    glm::vec3 from = Vec(member.npos);
    float length = 0.0f;
    for (int i = 0; i < member.ncorners; ++i) {
        const glm::vec3 corner = Vec(&member.cornerVerts[i * 3]);
        length += glm::distance(from, corner);
        from = corner;
    }
    // Without the end flag on the last corner, the rest is taken as a straight line, which can
    // underestimate a winding path. In the example above, a target at (3,0,10) adds 6 and gives
    // 13. With no corners at all, the result is the straight distance to the target.
    const bool reachesEnd =
        member.ncorners > 0 && (member.cornerFlags[member.ncorners - 1] & DT_STRAIGHTPATH_END) != 0;
    if (!reachesEnd) {
        length += glm::distance(from, Vec(member.corridor.getTarget()));
    }
    return length;
}

// Turns `from` towards `to` by at most `maxDegrees`.
glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees) {
    // The dot product of two unit quaternions is the cosine of half the angle between them. The
    // absolute value is taken because q and -q are the same rotation, and the cap keeps rounding
    // from handing acos a value above 1, which would give NaN.
    const float cosine = std::min(1.0f, std::abs(glm::dot(from, to)));
    const float angle = glm::degrees(2.0f * std::acos(cosine));
    // The second test also keeps the division below away from a zero angle. With 90 degrees to go
    // and 30 allowed, slerp gets 1/3 and turns exactly 30.
    if (angle <= maxDegrees || angle < 1e-4f) {
        return to;
    }
    return glm::slerp(from, to, maxDegrees / angle);
}

}  // namespace

// Memory from dtAllocCrowd comes from Detour's own allocator, so it has to go back through
// dtFreeCrowd and not through delete.
void NavCrowd::CrowdFree::operator()(dtCrowd* crowd) const {
    dtFreeCrowd(crowd);
}

NavCrowd::NavCrowd(Log& log, const NavMeshCache& meshes) : log_(log), meshes_(meshes) {}

// Agents and obstacles may outlive the crowd, so their indices are cleared rather than left
// pointing into it. Removing them one by one is unnecessary, as the crowd is freed as a whole.
NavCrowd::~NavCrowd() {
    for (NavMeshAgent* agent : agents_) {
        agent->crowdIndex_ = -1;
    }
    for (NavMeshObstacle* obstacle : obstacles_) {
        obstacle->crowdIndex_ = -1;
    }
}

// On failure the previous crowd stays in place. On success it is freed, but members' indices into
// it are not touched here, so TakeEveryoneOff() has to come first. The crowd keeps a pointer to
// `mesh`, which must outlive it.
bool NavCrowd::SetUp(dtNavMesh& mesh, const NavSettings& settings) {
    std::unique_ptr<dtCrowd, CrowdFree> crowd(dtAllocCrowd());
    if (!crowd || !crowd->init(settings.maxAgents, settings.maxAgentRadius, &mesh)) {
        return false;
    }
    crowd_ = std::move(crowd);
    // Slot 0 admits every area. Obstacles use it for their mesh lookups, and FilterSlot() falls
    // back to it when it has no slot to give.
    filterMasks_[0] = AllNavAreas;
    *crowd_->getEditableFilter(0) = FilterFor(AllNavAreas);
    return true;
}

// Leaves both lists and the agents' destinations alone, so PlaceEveryone() can put the same
// objects on a new mesh and TryPlace() can ask for their paths again.
void NavCrowd::TakeEveryoneOff() {
    for (NavMeshAgent* agent : agents_) {
        RemoveFromCrowd(*agent);
    }
    for (NavMeshObstacle* obstacle : obstacles_) {
        if (obstacle->crowdIndex_ >= 0) {
            crowd_->removeAgent(obstacle->crowdIndex_);
            obstacle->crowdIndex_ = -1;
        }
    }
}

void NavCrowd::PlaceEveryone() {
    for (NavMeshAgent* agent : agents_) {
        // The warning flags are cleared so that an object that does not fit the new mesh is
        // reported once more.
        agent->warnedOffMesh_ = false;
        TryPlace(*agent);
    }
    for (NavMeshObstacle* obstacle : obstacles_) {
        obstacle->warnedOffMesh_ = false;
        TryPlace(*obstacle);
    }
}

void NavCrowd::Update(float dt) {
    if (!meshes_.HasNavMesh()) {
        return;
    }
    // Obstacles are pinned before the step so that agents avoid where they are now, and once more
    // after it because the crowd's collision handling may have pushed them.
    for (NavMeshObstacle* obstacle : obstacles_) {
        if (TryPlace(*obstacle)) {
            Pin(*obstacle);
        }
    }
    for (NavMeshAgent* agent : agents_) {
        if (TryPlace(*agent)) {
            // The mask can change while the agent is in the crowd. An agent that fell back to slot
            // 0 comes through here every frame, which is why FilterSlot() warns only once.
            if (filterMasks_[agent->filterSlot_] != agent->areaMask) {
                agent->filterSlot_ = FilterSlot(agent->areaMask);
            }
            const dtCrowdAgentParams params = ParamsOf(*agent, agent->filterSlot_);
            crowd_->updateAgentParameters(agent->crowdIndex_, &params);
        }
    }
    // With no time passed the simulation is skipped, yet the state below is still read back.
    if (dt > 0.0f) {
        crowd_->update(dt, nullptr);
    }
    for (NavMeshObstacle* obstacle : obstacles_) {
        if (obstacle->crowdIndex_ >= 0) {
            Pin(*obstacle);
        }
    }
    for (NavMeshAgent* agent : agents_) {
        if (agent->crowdIndex_ >= 0) {
            ReadBack(*agent, dt);
        }
    }
}

void NavCrowd::Register(NavMeshAgent& agent) {
    // Registering twice leaves one entry. The list holds plain pointers, so an agent must be
    // unregistered before it is destroyed.
    if (std::find(agents_.begin(), agents_.end(), &agent) == agents_.end()) {
        agents_.push_back(&agent);
    }
    if (crowd_) {
        TryPlace(agent);
    }
}

void NavCrowd::Unregister(NavMeshAgent& agent) {
    if (crowd_) {
        RemoveFromCrowd(agent);
    }
    std::erase(agents_, &agent);
}

void NavCrowd::Register(NavMeshObstacle& obstacle) {
    if (std::find(obstacles_.begin(), obstacles_.end(), &obstacle) == obstacles_.end()) {
        obstacles_.push_back(&obstacle);
    }
    if (crowd_) {
        TryPlace(obstacle);
    }
}

void NavCrowd::Unregister(NavMeshObstacle& obstacle) {
    if (crowd_ && obstacle.crowdIndex_ >= 0) {
        crowd_->removeAgent(obstacle.crowdIndex_);
    }
    obstacle.crowdIndex_ = -1;
    std::erase(obstacles_, &obstacle);
}

bool NavCrowd::SetDestination(NavMeshAgent& agent, const glm::vec3& destination) {
    // A NaN or infinite goal also drops the destination the agent already had.
    if (!Finite(destination)) {
        log_.Warning("Agent '{}' was given a destination that is not a number", agent.Object().Name());
        StopHere(agent);
        return false;
    }
    agent.destination_ = destination;
    agent.hasDestination_ = true;
    agent.arrived_ = false;
    agent.warnedPathFailed_ = false;
    if (agent.crowdIndex_ < 0) {
        // Off the mesh for now: the request goes out once the agent is placed.
        agent.pathPending_ = true;
        // Infinity keeps a path not yet known from looking like a short one.
        agent.remainingDistance_ = std::numeric_limits<float>::infinity();
        return true;
    }
    // A stopped agent gets no path request now. The goal is only checked against the mesh, and
    // SetStopped(false) sends the request later.
    if (agent.stopped_) {
        dtPolyRef ref = 0;
        glm::vec3 nearest;
        const bool onMesh = Nearest(*crowd_, destination, AgentExtents(agent),
                                    *crowd_->getFilter(agent.filterSlot_), ref, nearest);
        if (!onMesh) {
            StopHere(agent);
            log_.Warning("Agent '{}': destination is off the navmesh; it stays", agent.Object().Name());
        }
        return onMesh;
    }
    // RequestMove() clears hasDestination_ when the goal is off the mesh, so the flag doubles as
    // the result.
    RequestMove(agent);
    return agent.hasDestination_;
}

void NavCrowd::SetStopped(NavMeshAgent& agent, bool stopped) {
    if (agent.stopped_ == stopped) {
        return;
    }
    agent.stopped_ = stopped;
    if (agent.crowdIndex_ < 0) {
        return;
    }
    // Only the crowd's target is dropped. hasDestination_ and destination_ stay, so resuming can
    // request the same goal again unless the agent had already arrived.
    if (stopped) {
        crowd_->resetMoveTarget(agent.crowdIndex_);
        agent.pathPending_ = false;
    } else if (agent.hasDestination_ && !agent.arrived_) {
        RequestMove(agent);
    }
}

bool NavCrowd::Warp(NavMeshAgent& agent, const glm::vec3& position) {
    if (!meshes_.HasNavMesh()) {
        // Placed there once a navmesh exists.
        agent.GetTransform().SetPosition(position);
        StopHere(agent);
        return false;
    }
    dtPolyRef ref = 0;
    glm::vec3 nearest;
    const int slot = FilterSlot(agent.areaMask);
    // Checked before anything changes, so a refused warp leaves the agent's position, destination
    // and place in the crowd as they were.
    if (!Finite(position) ||
        !Nearest(*crowd_, position, AgentExtents(agent), *crowd_->getFilter(slot), ref, nearest)) {
        log_.Warning("Agent '{}' cannot be warped off the navmesh", agent.Object().Name());
        return false;
    }
    // The order matters: the agent leaves the crowd first, and the transform is set before
    // TryPlace(), which reads the position from it. StopHere() drops the old destination so that
    // TryPlace() does not request it again.
    RemoveFromCrowd(agent);
    StopHere(agent);
    agent.GetTransform().SetPosition(nearest);
    agent.warnedOffMesh_ = false;
    return TryPlace(agent);
}

int NavCrowd::FilterSlot(int areaMask) {
    // Agents with equal masks share a slot, so the limit counts different masks and not agents.
    for (int i = 0; i < filterSlotsUsed_; ++i) {
        if (filterMasks_[i] == areaMask) {
            return i;
        }
    }
    if (filterSlotsUsed_ == FilterSlots) {
        if (!warnedFilters_) {
            log_.Warning("More than {} different agent area masks; extra agents walk every area",
                         FilterSlots);
            warnedFilters_ = true;
        }
        return 0;
    }
    // Detour answers null for a slot out of its range; the count above keeps within it.
    dtQueryFilter* filter = crowd_->getEditableFilter(filterSlotsUsed_);
    if (filter == nullptr) {
        return 0;
    }
    // The slot is counted only once its filter is in hand, so a failed lookup uses none up.
    const int slot = filterSlotsUsed_++;
    filterMasks_[slot] = areaMask;
    *filter = FilterFor(areaMask);
    return slot;
}

// Returns whether the agent is in the crowd afterwards, so calling it for a placed agent is cheap
// and true. Update() retries a failed placement each frame, and warnedOffMesh_ keeps that from
// filling the log.
bool NavCrowd::TryPlace(NavMeshAgent& agent) {
    if (agent.crowdIndex_ >= 0 || !meshes_.HasNavMesh()) {
        return agent.crowdIndex_ >= 0;
    }
    agent.filterSlot_ = FilterSlot(agent.areaMask);
    dtPolyRef ref = 0;
    glm::vec3 nearest;
    const glm::vec3 position = agent.GetTransform().Position();
    if (!Nearest(*crowd_, position, AgentExtents(agent), *crowd_->getFilter(agent.filterSlot_), ref,
                 nearest)) {
        if (!agent.warnedOffMesh_) {
            log_.Warning("Agent '{}' at ({:.2f}, {:.2f}, {:.2f}) is not near the navmesh",
                         agent.Object().Name(), position.x, position.y, position.z);
            agent.warnedOffMesh_ = true;
        }
        return false;
    }
    const dtCrowdAgentParams params = ParamsOf(agent, agent.filterSlot_);
    const int index = crowd_->addAgent(Ptr(nearest), &params);
    if (index < 0) {
        if (!agent.warnedOffMesh_) {
            log_.Warning("The crowd is full; agent '{}' waits", agent.Object().Name());
            agent.warnedOffMesh_ = true;
        }
        return false;
    }
    agent.crowdIndex_ = index;
    agent.GetTransform().SetPosition(nearest);
    // Sends the request that SetDestination() held back while the agent was off the mesh, or
    // repeats one lost with the previous mesh.
    if (agent.hasDestination_ && !agent.stopped_ && !agent.arrived_) {
        RequestMove(agent);
    }
    return true;
}

bool NavCrowd::TryPlace(NavMeshObstacle& obstacle) {
    if (obstacle.crowdIndex_ >= 0 || !meshes_.HasNavMesh()) {
        return obstacle.crowdIndex_ >= 0;
    }
    const glm::vec3 position = obstacle.WorldCenter();
    const float radius = obstacle.AvoidanceRadius();
    const float height = std::max(0.1f, obstacle.AvoidanceHeight());
    const glm::vec3 extents(std::max(1.0f, radius), std::max(2.0f, height), std::max(1.0f, radius));
    dtPolyRef ref = 0;
    glm::vec3 nearest;
    if (!Nearest(*crowd_, position, extents, *crowd_->getFilter(0), ref, nearest)) {
        if (!obstacle.warnedOffMesh_) {
            log_.Warning("Obstacle '{}' is not near the navmesh; agents will not avoid it",
                         obstacle.Object().Name());
            obstacle.warnedOffMesh_ = true;
        }
        return false;
    }
    // A still crowd member: others avoid and push off it, it never steers.
    dtCrowdAgentParams params{};
    params.radius = std::max(0.01f, radius);
    params.height = height;
    params.collisionQueryRange = params.radius;
    params.pathOptimizationRange = params.radius;
    params.updateFlags = 0;
    const int index = crowd_->addAgent(Ptr(nearest), &params);
    if (index < 0) {
        return false;
    }
    obstacle.crowdIndex_ = index;
    // placed_ is the point on the mesh and placedFor_ the obstacle's centre that led to it. Pin()
    // needs both.
    obstacle.placed_ = nearest;
    obstacle.placedFor_ = position;
    return true;
}

void NavCrowd::RemoveFromCrowd(NavMeshAgent& agent) {
    if (agent.crowdIndex_ >= 0) {
        crowd_->removeAgent(agent.crowdIndex_);
        agent.crowdIndex_ = -1;
    }
    agent.velocity_ = glm::vec3(0.0f);
}

void NavCrowd::Pin(NavMeshObstacle& obstacle) {
    dtCrowdAgent* member = crowd_->getEditableAgent(obstacle.crowdIndex_);
    const glm::vec3 wanted = obstacle.WorldCenter();
    // Measured from the centre last used, not from placed_: a centre lying above the mesh would
    // otherwise look moved on every call. The limit is a squared length, so 0.01 units: a shift of
    // 0.02 gives 0.0004 and counts, 0.005 does not. Small shifts add up until they pass it.
    const glm::vec3 offset = wanted - obstacle.placedFor_;
    if (glm::dot(offset, offset) > 1e-4f) {
        dtPolyRef ref = 0;
        glm::vec3 nearest;
        // If no mesh is near the new centre, the obstacle keeps its old spot, and since placedFor_
        // is unchanged the search is repeated on the next call.
        if (Nearest(*crowd_, wanted, glm::vec3(1.0f, 2.0f, 1.0f), *crowd_->getFilter(0), ref, nearest)) {
            obstacle.placed_ = nearest;
            obstacle.placedFor_ = wanted;
            member->corridor.reset(ref, Ptr(nearest));
        }
    }
    dtVcopy(member->npos, Ptr(obstacle.placed_));
    dtVset(member->vel, 0.0f, 0.0f, 0.0f);
    dtVset(member->nvel, 0.0f, 0.0f, 0.0f);
    dtVset(member->dvel, 0.0f, 0.0f, 0.0f);
}

// The agent must already be in the crowd, since its index is used unchecked.
void NavCrowd::RequestMove(NavMeshAgent& agent) {
    const dtCrowdAgent* member = crowd_->getAgent(agent.crowdIndex_);
    dtPolyRef ref = 0;
    glm::vec3 nearest;
    const dtQueryFilter& filter = *crowd_->getFilter(member->params.queryFilterType);
    if (Nearest(*crowd_, agent.destination_, AgentExtents(agent), filter, ref, nearest)) {
        // The corridor's last polygon is compared as well because a partial path ends short of the
        // target's polygon and needs a fresh search.
        if (member->targetState == DT_CROWDAGENT_TARGET_VALID && member->targetRef == ref &&
            member->corridor.getLastPoly() == ref) {
            // The path already ends on the destination's polygon (a target that moves a little each frame):
            // the path stands, only its end point moves.
            dtCrowdAgent* editable = crowd_->getEditableAgent(agent.crowdIndex_);
            dtVcopy(editable->targetPos, Ptr(nearest));
            // The corridor asks for a mutable query but only reads through it.
            auto* query = const_cast<dtNavMeshQuery*>(crowd_->getNavMeshQuery());
            editable->corridor.moveTargetPosition(Ptr(nearest), query, &filter);
            return;
        }
        // This only queues the search. The path is found during later crowd updates, and
        // ReadBack() follows its state.
        crowd_->requestMoveTarget(agent.crowdIndex_, ref, Ptr(nearest));
        agent.pathPending_ = true;
        agent.remainingDistance_ = std::numeric_limits<float>::infinity();
    } else {
        StopHere(agent);
        log_.Warning("Agent '{}': destination ({:.2f}, {:.2f}, {:.2f}) is off the navmesh; it stays",
                     agent.Object().Name(), agent.destination_.x, agent.destination_.y, agent.destination_.z);
    }
}

void NavCrowd::StopHere(NavMeshAgent& agent) {
    if (agent.crowdIndex_ >= 0) {
        crowd_->resetMoveTarget(agent.crowdIndex_);
    }
    agent.hasDestination_ = false;
    agent.pathPending_ = false;
    agent.arrived_ = false;
    agent.remainingDistance_ = 0.0f;
}

void NavCrowd::ReadBack(NavMeshAgent& agent, float dt) {
    const dtCrowdAgent* member = crowd_->getAgent(agent.crowdIndex_);
    const glm::vec3 position = Vec(member->npos);
    agent.velocity_ = Vec(member->vel);
    Transform& transform = agent.GetTransform();
    transform.SetPosition(position);
    const glm::vec2 flat(agent.velocity_.x, agent.velocity_.z);
    if (agent.updateRotation && glm::length(flat) > TurnSpeedThreshold && dt > 0.0f) {
        // The angle is taken as atan2(x, z), so zero yaw faces +Z: a velocity along +X gives
        // atan2(1, 0), or 90 degrees about Y.
        const glm::quat facing = glm::angleAxis(std::atan2(flat.x, flat.y), glm::vec3(0.0f, 1.0f, 0.0f));
        transform.SetRotation(RotateTowards(transform.Rotation(), facing, agent.angularSpeed * dt));
    }
    if (!agent.hasDestination_) {
        agent.pathPending_ = false;
        agent.remainingDistance_ = 0.0f;
        return;
    }
    // Both cases have had their crowd target reset, so they must leave before the switch, whose
    // default branch would report a failed path. An arrived agent can still be pushed by its
    // neighbours, hence the fresh distance.
    if (agent.arrived_ || agent.stopped_) {
        agent.pathPending_ = false;
        if (agent.arrived_) {
            agent.remainingDistance_ = glm::distance(position, agent.goal_);
        }
        return;
    }
    switch (member->targetState) {
        case DT_CROWDAGENT_TARGET_REQUESTING:
        case DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE:
        case DT_CROWDAGENT_TARGET_WAITING_FOR_PATH:
            agent.pathPending_ = true;
            agent.remainingDistance_ = std::numeric_limits<float>::infinity();
            return;
        case DT_CROWDAGENT_TARGET_VALID:
            break;
        default:
            if (!agent.warnedPathFailed_) {
                log_.Warning("Agent '{}' found no path to its destination", agent.Object().Name());
                agent.warnedPathFailed_ = true;
            }
            // Clears hasDestination_, so the next frame returns early instead of failing again.
            StopHere(agent);
            return;
    }
    agent.pathPending_ = false;
    agent.remainingDistance_ = PathLeft(*member);
    // The slack gives a stopping distance of 0 a reachable goal: the agent arrives within 0.05
    // instead of having to hit the point exactly.
    if (agent.remainingDistance_ <= std::max(agent.stoppingDistance, ArrivalSlack)) {
        agent.arrived_ = true;
        // Saved before the reset from the corridor's own target, the point on the mesh being
        // walked to, which can differ from destination_.
        agent.goal_ = Vec(member->corridor.getTarget());
        crowd_->resetMoveTarget(agent.crowdIndex_);
    }
}

}  // namespace engine
