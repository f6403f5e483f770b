/*
 * Registers each UI component class and the vector sprite with the type registry it is given.
 */
#include "engine/ui/UiTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VectorSprite.h"

namespace engine {

void RegisterUiTypes(TypeRegistry& types) {
    types.Register<Canvas>();
    types.Register<RectTransform>();
    types.Register<Image>();
    types.Register<Text>();
    types.Register<RawImage>();
    types.Register<Mask>();
    types.Register<HorizontalLayoutGroup>();
    types.Register<PointerEvents>();
    // VectorSprite derives from Asset rather than Component, so it goes through RegisterAsset,
    // unlike the classes above it.
    types.RegisterAsset<VectorSprite>();
}

}  // namespace engine
