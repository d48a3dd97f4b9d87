#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
/// Shared between an event and its connections so either may die first.
struct EventLink {
    virtual ~EventLink() = default;
    virtual void Disconnect(std::uint64_t id) = 0;
    virtual bool Has(std::uint64_t id) const = 0;
};
}  // namespace detail

/// Ends one subscription when it is destroyed or reset. Safe to outlive the event.
class Connection {
public:
    Connection() = default;
    Connection(std::weak_ptr<detail::EventLink> link, std::uint64_t id) : link_(std::move(link)), id_(id) {}
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    Connection(Connection&& o) noexcept : link_(std::move(o.link_)), id_(std::exchange(o.id_, 0)) {}
    Connection& operator=(Connection&& o) noexcept {
        if (this != &o) {
            Reset();
            link_ = std::move(o.link_);
            id_ = std::exchange(o.id_, 0);
        }
        return *this;
    }
    ~Connection() { Reset(); }

    void Reset() {
        if (id_ != 0) {
            if (auto l = link_.lock()) l->Disconnect(id_);
        }
        id_ = 0;
        link_.reset();
    }
    /// Whether the listener is still subscribed (not removed, replaced or cleared, and the event lives).
    bool Connected() const {
        if (id_ == 0) return false;
        auto l = link_.lock();
        return l && l->Has(id_);
    }
    /// Leaves the listener subscribed for the event's whole life.
    void Release() {
        id_ = 0;
        link_.reset();
    }

private:
    std::weak_ptr<detail::EventLink> link_;
    std::uint64_t id_ = 0;
};

/// Owns any number of connections; all of them end with it.
class ConnectionSet {
public:
    void Add(Connection c) { items_.push_back(std::move(c)); }
    void Clear() { items_.clear(); }
    ConnectionSet& operator+=(Connection c) {
        Add(std::move(c));
        return *this;
    }

private:
    std::vector<Connection> items_;
};

template <class Signature>
class Event;

/// Typed multicast delegate.
///
/// Raising walks the listeners present when the raise began: a listener added during a raise is first
/// called by the next raise; a listener removed during a raise is not called after its removal (a removed
/// listener may belong to an object that is already gone). A listener may add, remove, replace or clear
/// listeners, raise the event again, or destroy the event's owner, from inside its own call. Raising
/// allocates nothing.
template <class R, class... Args>
class Event<R(Args...)> {
public:
    using Handler = std::function<R(Args...)>;

    Event() : core_(std::make_shared<Core>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// Subscribes; the returned connection ends the subscription when it is destroyed.
    [[nodiscard]] Connection Add(Handler h) { return Connection(core_, core_->Add(std::move(h))); }
    /// Subscribes for the life of the event (for listeners that live as long as it does).
    void AddForever(Handler h) { core_->Add(std::move(h)); }
    /// Removes the listener of that subscription.
    void Remove(Connection& c) { c.Reset(); }
    /// Replaces every listener with this one (assignment of a delegate).
    [[nodiscard]] Connection Replace(Handler h) {
        Clear();
        return Add(std::move(h));
    }
    void Clear() {
        // Only marked: a listener running now (one that clears its own event) must stay alive.
        for (auto& e : core_->entries)
            if (e->id != 0) {
                e->id = 0;
                core_->dirty = true;
            }
        core_->Compact();
    }
    bool Empty() const { return Count() == 0; }
    std::size_t Count() const {
        std::size_t n = 0;
        for (auto& e : core_->entries) n += e->id != 0;
        return n;
    }

    /// Calls every listener in subscription order; answers the last listener's result (none without listeners).
    auto Raise(Args... args) {
        auto keep = core_;  // a listener may destroy the owner of this event
        RaiseScope scope(*keep);  // also when a listener throws
        Core& c = *keep;
        const std::size_t n = c.entries.size();
        if constexpr (std::is_void_v<R>) {
            for (std::size_t i = 0; i < n; ++i) {
                // Entries live on the heap: adding during the call moves pointers, not the running listener.
                Entry& e = *c.entries[i];
                if (e.id != 0) e.fn(args...);
            }
        } else {
            std::optional<R> last;
            for (std::size_t i = 0; i < n; ++i) {
                Entry& e = *c.entries[i];
                if (e.id != 0) last = e.fn(args...);
            }
            return last;
        }
    }
    auto operator()(Args... args) { return Raise(args...); }

private:
    struct Entry {
        std::uint64_t id;
        Handler fn;
    };
    struct Core final : detail::EventLink {
        std::vector<std::unique_ptr<Entry>> entries;
        /// Removed entries, their listeners destroyed, kept for the next subscriptions: objects that
        /// subscribe at every lay and unsubscribe at every drop then ask nothing of the heap.
        std::vector<std::unique_ptr<Entry>> spare;
        std::uint64_t nextId = 1;
        int raising = 0;
        bool dirty = false;
        std::uint64_t Add(Handler h) {
            std::uint64_t id = nextId++;
            if (!spare.empty() && !spare.back()->fn) {  // one whose listener is gone (see Compact)
                std::unique_ptr<Entry> e = std::move(spare.back());
                spare.pop_back();
                e->id = id;
                e->fn = std::move(h);
                entries.push_back(std::move(e));
            } else {
                entries.push_back(std::make_unique<Entry>(Entry{id, std::move(h)}));
            }
            return id;
        }
        void Disconnect(std::uint64_t id) override {
            for (auto& e : entries)
                if (e->id == id) {
                    e->id = 0;
                    dirty = true;
                }
            Compact();
        }
        bool Has(std::uint64_t id) const override {
            for (auto& e : entries)
                if (e->id == id) return true;
            return false;
        }
        void Compact() {
            if (raising > 0 || !dirty) return;
            dirty = false;
            // Removed listeners are destroyed after the list is consistent again: their captures may
            // hold connections to this very event (and so come back here, or subscribe anew).
            const std::size_t firstRemoved = spare.size();
            std::size_t w = 0;
            for (std::size_t r = 0; r < entries.size(); ++r) {
                if (entries[r]->id == 0)
                    spare.push_back(std::move(entries[r]));
                else
                    entries[w++] = std::move(entries[r]);
            }
            entries.resize(w);
            for (std::size_t i = firstRemoved; i < spare.size(); ++i) {
                Handler gone = std::move(spare[i]->fn);
                spare[i]->fn = nullptr;
            }
        }
    };
    struct RaiseScope {
        explicit RaiseScope(Core& c) : core(c) { ++core.raising; }
        ~RaiseScope() {
            --core.raising;
            core.Compact();
        }
        RaiseScope(const RaiseScope&) = delete;
        RaiseScope& operator=(const RaiseScope&) = delete;
        Core& core;
    };
    std::shared_ptr<Core> core_;
};

}  // namespace engine
