#pragma once
#include <memory>
#include <typeindex>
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
        r.owned.push_back(std::make_unique<Owned<T>>(std::move(instance)));
        r.index[typeid(T)] = p;
        return *p;
    }
    template <class T>
    static bool Has() {
        return Find<T>() != nullptr;
    }
    /// Destroys every instance, newest first.
    static void Reset() {
        auto& r = Registry();
        r.index.clear();
        while (!r.owned.empty()) r.owned.pop_back();
    }

private:
    struct Base {
        virtual ~Base() = default;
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
        ~Reg() {
            index.clear();
            while (!owned.empty()) owned.pop_back();
        }
    };
    static Reg& Registry() {
        static Reg r;
        return r;
    }
};

}  // namespace engine
