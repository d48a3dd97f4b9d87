#pragma once
#include <algorithm>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

namespace engine {

/// Owner of the process-wide single objects that are not scene components (the profile, the run
/// statistics, the managers). Each is created on first use and destroyed in reverse order of creation;
/// tests call `Reset()` between cases or `Install` their own instance. Each type has a slot of its own,
/// numbered on its first use, so that a lookup (many a frame) is an index, not a hash of the type's name.
class Services {
public:
    template <class T>
    static T& Get() {
        auto& r = Registry();
        const std::size_t slot = SlotOf<T>();
        if (void* found = r.At(slot)) return *static_cast<T*>(found);
        auto owned = std::make_unique<Holder<T>>();
        T* p = &owned->value;
        owned->slot = slot;
        owned->instance = p;
        r.owned.push_back(std::move(owned));
        r.Set(slot, p);
        return *p;
    }
    template <class T>
    static T* Find() {
        return static_cast<T*>(Registry().At(SlotOf<T>()));
    }
    /// Replaces (or provides) the instance of T; the previous one is destroyed at `Reset`.
    template <class T>
    static T& Install(std::unique_ptr<T> instance) {
        auto& r = Registry();
        T* p = instance.get();
        auto owned = std::make_unique<Owned<T>>(std::move(instance));
        const std::size_t slot = SlotOf<T>();
        owned->slot = slot;
        owned->instance = p;
        r.owned.push_back(std::move(owned));
        r.Set(slot, p);
        return *p;
    }
    template <class T>
    static bool Has() {
        return Find<T>() != nullptr;
    }
    /// Destroys every instance, newest first. While one is destroyed the older ones are still found (a
    /// destructor may save through another service); it is no longer found itself.
    static void Reset() { Registry().DestroyAll(); }

private:
    struct Base {
        virtual ~Base() = default;
        std::size_t slot = 0;
        void* instance = nullptr;
    };
    template <class T>
    struct Holder final : Base {
        T value;
    };
    template <class T>
    struct Owned final : Base {
        explicit Owned(std::unique_ptr<T> p) : ptr(std::move(p)) {}
        std::unique_ptr<T> ptr;
    };
    struct Reg {
        std::vector<std::unique_ptr<Base>> owned;
        std::vector<void*> index;  // by slot; null where none is
        ~Reg() { DestroyAll(); }
        void* At(std::size_t slot) const { return slot < index.size() ? index[slot] : nullptr; }
        void Set(std::size_t slot, void* p) {
            if (slot >= index.size()) index.resize(slot + 1, nullptr);
            index[slot] = p;
        }
        void DestroyAll() {
            while (!owned.empty()) {
                // Out of the list before the destructor runs: it may create or find services.
                std::unique_ptr<Base> last = std::move(owned.back());
                owned.pop_back();
                if (At(last->slot) == last->instance) index[last->slot] = nullptr;
                last.reset();
            }
            std::fill(index.begin(), index.end(), nullptr);
        }
    };
    static std::size_t NextSlot() {
        static std::size_t next = 0;
        return next++;
    }
    /// The same for `T` and `const T`, as the type's identity was.
    template <class T>
    static std::size_t SlotOf() {
        if constexpr (!std::is_same_v<T, std::remove_cv_t<T>>) {
            return SlotOf<std::remove_cv_t<T>>();
        } else {
            static const std::size_t slot = NextSlot();
            return slot;
        }
    }
    static Reg& Registry() {
        static Reg r;
        return r;
    }
};

}  // namespace engine
