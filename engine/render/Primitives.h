#pragma once
#include <memory>
#include <string>

#include "engine/render/Mesh.h"

namespace engine {

class GameObject;
class Material;
class Scene;
class Transform;

enum class PrimitiveType { Cube, Sphere, Capsule, Cylinder, Quad, Plane };

/// The built-in meshes, in local units: a 1-unit cube centred on the origin; a sphere of radius 0.5;
/// a capsule and a cylinder of radius 0.5 and height 2 along y; a 1-unit quad in the xy plane facing
/// -z (towards a camera that looks along +z); a 10 x 10 plane in xz facing +y.
class Primitives {
public:
    /// One shared mesh per type, built on first use.
    static std::shared_ptr<Mesh> Get(PrimitiveType type);
    /// A new mesh of the type that the caller may change.
    static std::shared_ptr<Mesh> Build(PrimitiveType type);
    /// A new object carrying a mesh renderer with the shared mesh and `material` (the default lit
    /// material when none is given).
    static GameObject& CreateObject(Scene& scene, PrimitiveType type, std::string name = {},
                                    std::shared_ptr<Material> material = nullptr, Transform* parent = nullptr);
};

}  // namespace engine
