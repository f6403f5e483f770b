#pragma once

#include <vector>

namespace engine {

class Trackable;
class EventDirectory;

// The part of every event the developer tools can see without knowing its arguments: its name and the
// trackables listening to it. An event joins the directory of its first trackable listener's world; the
// links live in the event itself, so joining allocates nothing and nothing of it runs in a frame.
class ListedEvent {
public:
    ListedEvent(const ListedEvent&) = delete;
    ListedEvent& operator=(const ListedEvent&) = delete;

    // "GameResult.Won"; null for an event nobody named.
    const char* Name() const { return name_; }
    // Appends the live trackables whose handlers this event calls (one entry per subscription).
    void Listeners(std::vector<const Trackable*>& out) const { listeners_(*this, out); }

protected:
    using ListenersOf = void (*)(const ListedEvent&, std::vector<const Trackable*>&);
    ListedEvent(const char* name, ListenersOf listeners) : name_(name), listeners_(listeners) {}
    inline ~ListedEvent();
    // Called on each subscription by a trackable; joins once.
    inline void Join(EventDirectory& directory);

private:
    friend class EventDirectory;
    const char* name_ = nullptr;
    ListenersOf listeners_ = nullptr;
    EventDirectory* directory_ = nullptr;
    ListedEvent* previous_ = nullptr;
    ListedEvent* next_ = nullptr;
};

// The events that one world's trackables listen to, for the developer inspector to walk.
class EventDirectory {
public:
    EventDirectory() = default;
    EventDirectory(const EventDirectory&) = delete;
    EventDirectory& operator=(const EventDirectory&) = delete;
    // Events that outlive the directory simply leave it.
    ~EventDirectory() {
        while (first_ != nullptr) {
            Remove(*first_);
        }
    }

    template <class Visit>
    void ForEach(Visit&& visit) const {
        for (const ListedEvent* event = first_; event != nullptr; event = event->next_) {
            visit(*event);
        }
    }

private:
    friend class ListedEvent;
    void Add(ListedEvent& event) {
        event.directory_ = this;
        event.previous_ = nullptr;
        event.next_ = first_;
        if (first_ != nullptr) {
            first_->previous_ = &event;
        }
        first_ = &event;
    }
    void Remove(ListedEvent& event) {
        (event.previous_ != nullptr ? event.previous_->next_ : first_) = event.next_;
        if (event.next_ != nullptr) {
            event.next_->previous_ = event.previous_;
        }
        event.directory_ = nullptr;
        event.previous_ = nullptr;
        event.next_ = nullptr;
    }

    ListedEvent* first_ = nullptr;
};

ListedEvent::~ListedEvent() {
    if (directory_ != nullptr) {
        directory_->Remove(*this);
    }
}

void ListedEvent::Join(EventDirectory& directory) {
    // An event heard in two worlds stays listed in the first.
    if (directory_ == nullptr) {
        directory.Add(*this);
    }
}

}  // namespace engine
