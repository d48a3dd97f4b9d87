#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
/// Shared between an event and its connections so either may die first.
struct EventLink {
    virtual ~EventLink() = default;
    virtual void Disconnect(std::uint64_t id) = 0;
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
    bool Connected() const { return id_ != 0 && !link_.expired(); }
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
/// listener may belong to an object that is already gone). Raising allocates nothing.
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
        for (auto& e : core_->entries) {
            e.id = 0;
            e.fn = nullptr;
        }
        core_->dirty = true;
        core_->Compact();
    }
    bool Empty() const {
        for (auto& e : core_->entries)
            if (e.id != 0) return false;
        return true;
    }
    std::size_t Count() const {
        std::size_t n = 0;
        for (auto& e : core_->entries) n += e.id != 0;
        return n;
    }

    /// Calls every listener in subscription order; answers the last listener's result (none without listeners).
    auto Raise(Args... args) {
        Core& c = *core_;
        auto keep = core_;  // a listener may destroy the owner of this event
        const std::size_t n = c.entries.size();
        ++c.raising;
        if constexpr (std::is_void_v<R>) {
            for (std::size_t i = 0; i < n; ++i)
                if (c.entries[i].id != 0) c.entries[i].fn(args...);
            --c.raising;
            c.Compact();
        } else {
            std::optional<R> last;
            for (std::size_t i = 0; i < n; ++i)
                if (c.entries[i].id != 0) last = c.entries[i].fn(args...);
            --c.raising;
            c.Compact();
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
        std::vector<Entry> entries;
        std::uint64_t nextId = 1;
        int raising = 0;
        bool dirty = false;
        std::uint64_t Add(Handler h) {
            std::uint64_t id = nextId++;
            entries.push_back(Entry{id, std::move(h)});
            return id;
        }
        void Disconnect(std::uint64_t id) override {
            for (auto& e : entries)
                if (e.id == id) {
                    e.id = 0;
                    dirty = true;
                }
            Compact();
        }
        void Compact() {
            if (raising > 0 || !dirty) return;
            std::erase_if(entries, [](const Entry& e) { return e.id == 0; });
            dirty = false;
        }
    };
    std::shared_ptr<Core> core_;
};

}  // namespace engine
