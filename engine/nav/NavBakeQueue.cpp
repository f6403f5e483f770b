/*
 * Runs navmesh bakes on worker threads that are started on demand and take jobs in submission
 * order. Taking a job out of the queue under the mutex decides who bakes it, a worker or the
 * thread calling Finish, so the two can't both run it. The bake itself runs unlocked, and atomic
 * flags let a running one be stopped.
 */
#include "engine/nav/NavBakeQueue.h"

#include <algorithm>
#include <utility>

namespace engine {

NavBakeQueue::NavBakeQueue(int maxWorkers) : maxWorkers_(std::max(1, maxWorkers)) {}

NavBakeQueue::~NavBakeQueue() {
    {
        // Setting the flag under the lock keeps a worker from missing the wake between its check
        // and its wait. The lock is released before the joins, since workers need it to leave.
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    for (std::thread& worker : workers_) {
        worker.join();
    }
}

std::shared_ptr<NavBakeJob> NavBakeQueue::Submit(std::string key, NavGeometry geometry,
                                                 const NavBounds& bounds, const NavBakeSettings& settings) {
    auto job = std::make_shared<NavBakeJob>();
    job->key = std::move(key);
    job->geometry = std::move(geometry);
    job->bounds = bounds;
    job->settings = settings;
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(job);
        // Workers are started only as the queue needs them, so a world that never bakes ahead has none.
        if (idle_ < static_cast<int>(queue_.size()) && static_cast<int>(workers_.size()) < maxWorkers_) {
            workers_.emplace_back([this] { Work(); });
        }
    }
    wake_.notify_one();
    return job;
}

void NavBakeQueue::Run(NavBakeJob& job) const {
    job.ok = BakeNavMesh(job.geometry, job.bounds, job.settings, job.data, job.error,
                         [&] { return stopping_ || job.cancelled; });
    // The input is emptied after the bake, so a job can be run only once.
    job.geometry.Clear();
}

void NavBakeQueue::Work() {
    std::unique_lock lock(mutex_);
    while (true) {
        ++idle_;
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        --idle_;
        // Checked before the queue is touched, because the destructor has emptied it and front()
        // would be undefined.
        if (stopping_) {
            return;
        }
        std::shared_ptr<NavBakeJob> job = std::move(queue_.front());
        queue_.pop_front();
        job->state = NavBakeJob::State::Running;
        lock.unlock();
        Run(*job);
        lock.lock();
        // Set under the lock so that a Finish about to wait can't miss the notify.
        job->state = NavBakeJob::State::Done;
        done_.notify_all();
    }
}

bool NavBakeQueue::TakeQueued(const NavBakeJob& job) {
    std::lock_guard lock(mutex_);
    auto it = std::find_if(queue_.begin(), queue_.end(),
                           [&](const std::shared_ptr<NavBakeJob>& queued) { return queued.get() == &job; });
    if (it == queue_.end()) {
        return false;
    }
    queue_.erase(it);
    return true;
}

void NavBakeQueue::Finish(NavBakeJob& job) {
    if (job.state == NavBakeJob::State::Done) {
        return;
    }
    // The caller must hold its own shared_ptr, since this erases the queue's.
    if (TakeQueued(job)) {
        job.state = NavBakeJob::State::Running;
        Run(job);
        job.state = NavBakeJob::State::Done;
        return;
    }
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return job.state == NavBakeJob::State::Done; });
}

void NavBakeQueue::Cancel(const std::shared_ptr<NavBakeJob>& job) {
    if (job == nullptr) {
        return;
    }
    // Set first, so a bake already running sees it at its next check.
    job->cancelled = true;
    if (TakeQueued(*job)) {
        job->ok = false;
        job->error = "the bake was called off";
        job->state = NavBakeJob::State::Done;
    }
}

}  // namespace engine
