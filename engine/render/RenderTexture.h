#pragma once

#include <cstdint>

#include "engine/core/Asset.h"
#include "engine/core/Fields.h"

namespace engine {

// A picture a camera renders into instead of the screen (the scope view, the X-ray window); the UI shows
// it by its native texture once the renderer has made it.
class RenderTexture : public Asset {
public:
    static constexpr const char* TypeName = "RenderTexture";

    int width = 512;
    int height = 512;

    void Reflect(Fields& fields) override {
        LONGSHOT_FIELD(fields, width, {1, 8192});
        LONGSHOT_FIELD(fields, height, {1, 8192});
    }

    // The GL texture name, 0 until the renderer has drawn into it (and always 0 headless).
    std::uint32_t NativeTexture() const { return nativeTexture_; }
    void SetNativeTexture(std::uint32_t texture) { nativeTexture_ = texture; }

private:
    std::uint32_t nativeTexture_ = 0;
};

}  // namespace engine
