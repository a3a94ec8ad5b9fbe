#include "platform/base/Event.h"

#include "platform/base/ScopeExit.h"

#include <algorithm>

namespace zephyrant {

namespace {
thread_local std::size_t liveHandlers = 0;
}

struct EventBase::List {
    struct Entry {
        std::uint64_t Serial;
        /// Null once freed. Gaps are closed in bulk, so that leaving a long list is cheap.
        std::unique_ptr<Handler> Held;

        bool IsConnected() const { return Held && Held->IsConnected; }
    };

    /// In the order of their serials.
    std::vector<Entry> Entries;
    std::uint64_t LastSerial = 0;
    std::size_t Connected = 0;
    /// Disconnected during a notification, when any handler may be running, and to be freed after it.
    std::vector<std::uint64_t> Leaving;
    int NotificationDepth = 0;
    /// A cleared list is about to die whole.
    bool IsCleared = false;

    Entry& EntryOf(std::uint64_t serial) { return *std::ranges::lower_bound(Entries, serial, {}, &Entry::Serial); }

    void Remove(std::uint64_t serial) {
        if (IsCleared)
            return;
        Entry& entry = EntryOf(serial);
        entry.Held->IsConnected = false;
        --Connected;
        if (NotificationDepth > 0)
            return Leaving.push_back(serial);
        // What a handler captured may end other subscriptions as it dies, so the list is made whole first.
        const auto dying = std::move(entry.Held);
        CloseGaps();
    }

    void FreeThoseLeaving() {
        if (NotificationDepth > 0 || IsCleared || Leaving.empty())
            return;
        std::ranges::sort(Leaving);
        std::vector<std::unique_ptr<Handler>> dying;
        for (const std::uint64_t serial : Leaving)
            dying.push_back(std::move(EntryOf(serial).Held));
        Leaving.clear();
        CloseGaps();
    }

    void CloseGaps() {
        if (Entries.size() > 2 * Connected)
            std::erase_if(Entries, [](const Entry& entry) { return !entry.Held; });
    }
};

EventBase::Handler::Handler() {
    ++liveHandlers;
}

EventBase::Handler::~Handler() {
    --liveHandlers;
}

EventBase& EventBase::operator=(EventBase&& other) noexcept {
    Clear();
    list_ = std::move(other.list_);
    return *this;
}

void EventBase::Clear() {
    if (const auto list = std::exchange(list_, nullptr))
        list->IsCleared = true;
}

std::size_t EventBase::SubscriberCount() const {
    return list_ ? list_->Connected : 0;
}

std::size_t EventBase::LiveHandlerCount() {
    return liveHandlers;
}

Subscription EventBase::Connect(std::unique_ptr<Handler> handler) {
    if (!list_)
        list_ = std::make_shared<List>();
    list_->Entries.push_back({++list_->LastSerial, std::move(handler)});
    ++list_->Connected;
    // Only this subscription, or the death of the whole list, frees the handler.
    return Subscription([weakList = std::weak_ptr(list_), serial = list_->LastSerial] {
        if (const auto list = weakList.lock())
            list->Remove(serial);
    });
}

void EventBase::Notify(void (*call)(Handler&, void*), void* context) const {
    const auto list = list_;
    ++list->NotificationDepth;
    const ScopeExit leave([&] {
        --list->NotificationDepth;
        list->FreeThoseLeaving();
    });
    for (std::size_t i = 0, count = list->Entries.size(); i < count && !list->IsCleared; ++i)
        if (list->Entries[i].IsConnected())
            call(*list->Entries[i].Held, context);
}

} // namespace zephyrant
