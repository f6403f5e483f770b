#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/ui/FillGeometry.h"
#include "engine/ui/Graphic.h"

namespace engine {

struct SpriteRegion;

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

template <>
struct EnumNames<ImageType> {
    static constexpr std::pair<ImageType, const char*> values[] = {
        {ImageType::Simple, "Simple"}, {ImageType::Sliced, "Sliced"}, {ImageType::Filled, "Filled"}};
};
template <>
struct EnumNames<FillMethod> {
    static constexpr std::pair<FillMethod, const char*> values[] = {{FillMethod::Horizontal, "Horizontal"},
                                                                    {FillMethod::Vertical, "Vertical"},
                                                                    {FillMethod::Radial360, "Radial360"}};
};

// A sprite (or plain colour) stretched over its rectangle, tinted by the colour. Sliced keeps the sprite's
// border unstretched; Filled shows only `fillAmount` of it (see FillGeometry for the origins).
class Image : public Graphic {
public:
    // A sprite id ("sprites/Circle"); empty draws the plain colour.
    std::string sprite;
    // Read as "imageType" in content: "type" names the component itself.
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.0f;
    int fillOrigin = 0;
    bool fillClockwise = true;

    void Reflect(Fields& fields) override;

    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount);

protected:
    void Build(const UiBuildContext& context) override;
    bool FieldsChanged() const override;

private:
    void BuildSliced(const UiBuildContext& context, const SpriteRegion& region) const;

    // What the last build read, and its buffer (kept so a draining bar builds without allocating).
    std::string builtSprite_;
    ImageType builtType_ = ImageType::Simple;
    FillMethod builtFillMethod_ = FillMethod::Horizontal;
    float builtFillAmount_ = 0.0f;
    int builtFillOrigin_ = 0;
    bool builtFillClockwise_ = true;
    std::vector<UnitQuad> pieces_;
};

}  // namespace engine
