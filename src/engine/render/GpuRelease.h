// How CPU-side resources give back their GPU copies when they die: the graphics device installs
// these while a context is open; without one they stay null and nothing is freed.
#pragma once

namespace engine {

struct GpuTextureHandle;
struct GpuTargetHandle;
struct GpuMeshHandle;

struct GpuRelease {
    static inline void (*texture)(const GpuTextureHandle&) = nullptr;
    static inline void (*target)(const GpuTargetHandle&) = nullptr;
    static inline void (*mesh)(const GpuMeshHandle&) = nullptr;
};

}  // namespace engine
