#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/nav/NavBaker.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavSettings.h"

namespace engine {

// One bake handed to the queue: its input is a copy, so the scene may change while it runs.
struct NavBakeJob {
    enum class State { Queued, Running, Done };

    std::string key;
    NavGeometry geometry;
    NavBounds bounds;
    NavBakeSettings settings;
    // Written by whoever runs the job, read once it is Done.
    NavMeshData data;
    std::string error;
    bool ok = false;
    std::atomic<State> state{State::Queued};
    // Set when nobody wants the result any more; a running bake stops at its next step.
    std::atomic<bool> cancelled{false};
};

// Navmesh bakes off the main thread: a few workers take jobs in the order they came. Recast and the
// bake's input are the worker's alone, so nothing is shared but the queue. The owner collects results
// on its own thread; a job it needs at once and no worker has started yet is run by the caller instead
// of waited for.
class NavBakeQueue {
public:
    explicit NavBakeQueue(int maxWorkers);
    // Jobs not started are dropped; running ones are called off and waited for (one bake step at most).
    ~NavBakeQueue();
    NavBakeQueue(const NavBakeQueue&) = delete;
    NavBakeQueue& operator=(const NavBakeQueue&) = delete;

    std::shared_ptr<NavBakeJob> Submit(std::string key, NavGeometry geometry, const NavBounds& bounds,
                                       const NavBakeSettings& settings);
    // Returns once `job` is Done: runs it on this thread if it is still queued, else waits for its worker.
    void Finish(NavBakeJob& job);
    // Drops `job` if no worker has started it; a running one stops at its next step.
    void Cancel(const std::shared_ptr<NavBakeJob>& job);

    int Workers() const { return static_cast<int>(workers_.size()); }

private:
    void Run(NavBakeJob& job) const;
    void Work();
    // Removes `job` from the queue; false when a worker already has it.
    bool TakeQueued(const NavBakeJob& job);

    int maxWorkers_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::deque<std::shared_ptr<NavBakeJob>> queue_;
    std::vector<std::thread> workers_;
    int idle_ = 0;
    std::atomic<bool> stopping_{false};
};

}  // namespace engine
