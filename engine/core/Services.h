#pragma once
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace engine {

/// Owner of the process-wide single objects that are not scene components (the profile, the run
/// statistics, the managers). Each is created on first use and destroyed in reverse order of creation;
/// tests call `Reset()` between cases or `Install` their own instance.
class Services {
public:
    template <class T>
    static T& Get() {
        auto& r = Registry();
        auto it = r.index.find(typeid(T));
        if (it != r.index.end()) return *static_cast<T*>(it->second);
        auto owned = std::make_unique<Holder<T>>();
        T* p = &owned->value;
        owned->key = typeid(T);
        owned->instance = p;
        r.owned.push_back(std::move(owned));
        r.index[typeid(T)] = p;
        return *p;
    }
    template <class T>
    static T* Find() {
        auto& r = Registry();
        auto it = r.index.find(typeid(T));
        return it == r.index.end() ? nullptr : static_cast<T*>(it->second);
    }
    /// Replaces (or provides) the instance of T; the previous one is destroyed at `Reset`.
    template <class T>
    static T& Install(std::unique_ptr<T> instance) {
        auto& r = Registry();
        T* p = instance.get();
        auto owned = std::make_unique<Owned<T>>(std::move(instance));
        owned->key = typeid(T);
        owned->instance = p;
        r.owned.push_back(std::move(owned));
        r.index[typeid(T)] = p;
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
        std::type_index key = typeid(void);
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
        std::unordered_map<std::type_index, void*> index;
        ~Reg() { DestroyAll(); }
        void DestroyAll() {
            while (!owned.empty()) {
                // Out of the list before the destructor runs: it may create or find services.
                std::unique_ptr<Base> last = std::move(owned.back());
                owned.pop_back();
                auto it = index.find(last->key);
                if (it != index.end() && it->second == last->instance) index.erase(it);
                last.reset();
            }
            index.clear();
        }
    };
    static Reg& Registry() {
        static Reg r;
        return r;
    }
};

}  // namespace engine
