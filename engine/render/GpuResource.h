#pragma once

namespace engine {

/// Renderer-side copy of a mesh or texture (buffer and texture names). Its owner drops it when it is
/// destroyed; the renderer replaces it when the owner's data changes or when it belongs to another context.
class GpuResource {
public:
    virtual ~GpuResource() = default;
};

}  // namespace engine
