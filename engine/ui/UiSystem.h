#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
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
class Component;
class Graphic;
class HorizontalLayoutGroup;
class Mask;
class Input;
class RectTransform;
class SceneObject;
class World;
struct FontBake;

// The world's UI: lays out every enabled canvas (FramePhase::Layout, and again before pointer handling in
// FramePhase::UiPointer so new elements can be hit at once), builds the draw list the renderer consumes,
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
    // Bumped whenever what graphics build from changes (an atlas rebuilt, a new font asked for), so
    // they build again.
    int GeometryVersion() const { return geometryVersion_; }

    // Lays out every canvas.
    void Layout();
    // Lays out and rebuilds the draw list; graphics that did not change keep their quads, and the list is
    // left as it was when nothing in it moved or changed.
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
    // What the draw list was made from, to tell whether it is still current.
    struct Drawn {
        const Graphic* graphic;
        std::uint64_t revision;
        glm::mat3 toScreen;
        UiRect clip;
    };

    // The components of an object the layout looks at (the first of each kind, as GetComponent finds).
    struct Parts {
        RectTransform* rect = nullptr;
        const Mask* mask = nullptr;
        const HorizontalLayoutGroup* group = nullptr;
        bool canvas = false;
        bool graphics = false;
    };

    Parts Classify(const SceneObject& object);
    std::uint8_t KindsOf(const Component& component);
    void Walk(SceneObject& object, const Parts& parts, const UiRect& ownRect, const glm::mat3& ownToScreen,
              UiRect clip);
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
    // Which UI kinds each component class is, found once by dynamic_cast: the layout classifies every
    // component of every element each frame, and a failed dynamic_cast is slow.
    std::vector<std::pair<const std::type_info*, std::uint8_t>> kinds_;
    std::vector<Drawn> drawn_;
    std::uint64_t lastRevision_ = 0;
    UiDrawList drawList_;
    // Keeps a font baked off this thread (or on it) and says in the log how it went.
    void TakeFont(FontBake bake);

    std::optional<std::filesystem::path> fontPath_;
    FontAtlas font_;
    bool fontTried_ = false;
    SpriteAtlas sprites_;
    bool spritesBuilt_ = false;
    std::set<std::string, std::less<>> reportedSprites_;
    int atlasVersion_ = 0;
    int geometryVersion_ = 0;
    Ref<SceneObject> pressed_;
    Ref<SceneObject> hovered_;
    glm::vec2 pressPosition_{0.0f};
    ScopedConnection pointerPhase_;
    ScopedConnection layoutPhase_;
};

}  // namespace engine
