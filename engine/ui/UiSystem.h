#pragma once

#include <filesystem>
#include <glm/glm.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/FontAtlas.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Canvas;
class Graphic;
class Input;
class RectTransform;
class SceneObject;
class World;

// The world's UI: lays out every enabled canvas (FramePhase::Layout, and again before pointer handling in
// FramePhase::Input so new elements can be hit at once), builds the draw list the renderer consumes,
// sends pointer press, release, exit and click to elements, and holds the sprite and font atlases.
class UiSystem {
public:
    explicit UiSystem(World& world);
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);

    // The font file to bake (the --font option); without one the default DejaVuSans is looked up.
    // Setting it after the font was baked bakes the new one on next use.
    void SetFontPath(std::filesystem::path path);
    // Baked on first use; a font that does not load logs an error once and texts draw nothing.
    const FontAtlas& Font();
    // Built on first use from the content's VectorSprite assets, unless BuildSprites was called.
    const SpriteAtlas& Sprites();
    void BuildSprites(const std::vector<SpriteAtlas::Entry>& entries);
    // The region an image samples: its sprite, or white for none; an unknown id logs an error once.
    const SpriteRegion& SpriteFor(std::string_view id);
    // Bakes the font and the sprites now (start-up), rather than on first use.
    void Prepare();
    // Bumped whenever an atlas is rebuilt, so the renderer knows to upload again.
    int AtlasVersion() const { return atlasVersion_; }

    // Lays out every canvas.
    void Layout();
    // Lays out and rebuilds the draw list.
    void Rebuild();
    const UiDrawList& DrawList() const { return drawList_; }

    // The topmost raycast-target graphic under a screen point, after the last layout.
    Graphic* Raycast(glm::vec2 screen) const;
    // The object that received the press of the current gesture, if any.
    SceneObject* PressedObject() const { return pressed_.Get(); }

private:
    struct Element {
        Graphic* graphic;
        RectTransform* rect;
        UiRect clip;
    };

    void Walk(SceneObject& object, const UiRect& parentRect, const glm::mat3& parentToScreen, UiRect clip);
    void BuildDrawList();
    void HandlePointer();
    void Press(glm::vec2 position);
    void Track(glm::vec2 position);
    void Release(glm::vec2 position);
    SceneObject* HandlerAt(glm::vec2 position) const;
    template <class Method>
    void Send(SceneObject* object, Method method, glm::vec2 position);

    World& world_;
    Input& input_;
    std::vector<Ref<Canvas>> canvases_;
    std::vector<Element> elements_;
    UiDrawList drawList_;
    std::optional<std::filesystem::path> fontPath_;
    FontAtlas font_;
    bool fontTried_ = false;
    SpriteAtlas sprites_;
    bool spritesBuilt_ = false;
    std::set<std::string, std::less<>> reportedSprites_;
    int atlasVersion_ = 0;
    Ref<SceneObject> pressed_;
    Ref<SceneObject> hovered_;
    glm::vec2 pressPosition_{0.0f};
    ScopedConnection inputPhase_;
    ScopedConnection layoutPhase_;
};

}  // namespace engine
