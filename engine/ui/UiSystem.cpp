/*
 * Turns the object trees of the active canvases into one flat list of screen-space quads, and
 * routes pointer gestures through the same layout. Layout fills elements_ in draw order;
 * BuildDrawList reads that list forwards and Raycast backwards, so what is drawn last is hit
 * first. Font and sprite atlases are baked when first asked for, and two counters record when they
 * change. A gesture lives in pressed_ and hovered_, from Press through Track to Release.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <array>
#include <future>

#include "engine/assets/ContentDatabase.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VectorSprite.h"

namespace engine {

// Input is looked up once and kept by reference, so it must be in the world before this system and
// outlive it.
UiSystem::UiSystem(World& world) : world_(world), input_(world.Get<Input>()) {
    // Pointer handling has a phase of its own after Input's, so it always sees this frame's pointer.
    pointerPhase_ = world.Phase(FramePhase::UiPointer).Connect([this] { HandlePointer(); });
    layoutPhase_ = world.Phase(FramePhase::Layout).Connect([this] { Rebuild(); });
}

void UiSystem::AddCanvas(Canvas& canvas) {
    // Removing first keeps a canvas added twice to one entry, and moves it behind others of equal
    // sortOrder.
    RemoveCanvas(canvas);
    canvases_.emplace_back(&canvas);
}

void UiSystem::RemoveCanvas(Canvas& canvas) {
    std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return c.Get() == nullptr || c.Get() == &canvas; });
}

void UiSystem::SetFontPath(std::filesystem::path path) {
    fontPath_ = std::move(path);
    // font_ keeps the old atlas until the next Font() call bakes the new path.
    fontTried_ = false;
    // Texts ask for the font when they build: make them build.
    ++geometryVersion_;
}

// A font read and baked, ready to be kept.
struct FontBake {
    std::filesystem::path path;
    FontAtlas atlas;
    std::string error;
    bool ok = false;
};

namespace {

// Works only from its argument and returns everything by value, so Prepare can run it on another
// thread without sharing any state of UiSystem.
FontBake BakeFont(const std::optional<std::filesystem::path>& chosen) {
    FontBake bake;
    bake.path = chosen.value_or(FontAtlas::FindDefaultFont());
    bake.ok = bake.atlas.Load(bake.path, bake.error);
    return bake;
}

}  // namespace

void UiSystem::TakeFont(FontBake bake) {
    // Set even when the load failed, so a missing font is tried and logged once, not on every
    // Font() call. SetFontPath clears it.
    fontTried_ = true;
    font_ = std::move(bake.atlas);
    if (bake.ok) {
        world_.GetLog().Info("font {} baked into a {}x{} atlas", bake.path.string(), font_.Width(),
                             font_.Height());
    } else {
        world_.GetLog().Error(
            "font: {}; texts will not be drawn (install fonts-dejavu-core or pass --font FILE)", bake.error);
    }
    ++atlasVersion_;
    ++geometryVersion_;
}

const FontAtlas& UiSystem::Font() {
    if (!fontTried_) {
        TakeFont(BakeFont(fontPath_));
    }
    return font_;
}

const SpriteAtlas& UiSystem::Sprites() {
    if (!spritesBuilt_) {
        std::vector<SpriteAtlas::Entry> entries;
        // Without a ContentDatabase the atlas is built from an empty list and still counts as
        // built; assets that turn up later need a call to BuildSprites.
        if (const ContentDatabase* content = world_.Find<ContentDatabase>()) {
            std::vector<VectorSprite*> shapes;
            content->FindAssets(shapes);
            for (const VectorSprite* shape : shapes) {
                SpriteAtlas::Entry entry;
                entry.id = shape->Id();
                entry.shape = shape->vector;
                entries.push_back(std::move(entry));
            }
        }
        BuildSprites(entries);
    }
    return sprites_;
}

void UiSystem::BuildSprites(const std::vector<SpriteAtlas::Entry>& entries) {
    sprites_.Build(entries);
    spritesBuilt_ = true;
    // An id still missing from the new atlas is reported once more.
    reportedSprites_.clear();
    ++atlasVersion_;
    ++geometryVersion_;
}

const SpriteRegion& UiSystem::SpriteFor(std::string_view id) {
    const SpriteAtlas& atlas = Sprites();
    if (id.empty()) {
        return atlas.White();
    }
    if (const SpriteRegion* region = atlas.Find(id)) {
        return *region;
    }
    // insert gives true only for an id not yet in the set, which limits the log to one line per id
    // between two builds.
    if (reportedSprites_.insert(std::string(id)).second) {
        world_.GetLog().Error("ui: no sprite '{}'; drawing a plain rectangle", id);
    }
    return atlas.White();
}

void UiSystem::Prepare() {
    if (fontTried_) {
        Sprites();
        return;
    }
    // The two bakes share nothing: the font (a file and its own atlas) bakes on a thread of its own
    // while the sprites are drawn here; the log and the versions are touched here only.
    std::future<FontBake> font = std::async(std::launch::async, BakeFont, fontPath_);
    Sprites();
    // get() waits for the baking thread, so the font is in place when Prepare returns.
    TakeFont(font.get());
}

void UiSystem::Layout() {
    elements_.clear();
    std::erase_if(canvases_, [](const Ref<Canvas>& c) { return c.Get() == nullptr; });
    // Stable, and unlike std::stable_sort it needs no buffer: this runs every frame on a handful of canvases.
    const auto order = [](const Ref<Canvas>& c) { return c.Get() != nullptr ? c.Get()->sortOrder : 0; };
    // Insertion sort, lowest sortOrder first, so higher canvases are drawn later and end on top.
    // Orders 2, 0, 1 become 0, 2, 1 and then 0, 1, 2. The strict < leaves equal orders as they
    // were.
    for (size_t i = 1; i < canvases_.size(); ++i) {
        for (size_t j = i; j > 0 && order(canvases_[j]) < order(canvases_[j - 1]); --j) {
            std::swap(canvases_[j], canvases_[j - 1]);
        }
    }
    const glm::vec2 screen(world_.Get<Screen>().Size());
    for (const Ref<Canvas>& ref : canvases_) {
        Canvas& canvas = *ref;
        if (!canvas.IsActiveAndEnabled()) {
            continue;
        }
        // With a 1920x1080 screen and a factor of 2 the canvas is 960x540 units, and toScreen maps
        // its far corner (960, 540) back to (1920, 1080).
        const float scale = canvas.ScaleFactor(screen);
        // The canvas covers the screen; its own space is reference units from the bottom-left corner.
        const UiRect canvasRect{glm::vec2(0.0f), screen / scale};
        const glm::mat3 toScreen(glm::vec3(scale, 0, 0), glm::vec3(0, scale, 0), glm::vec3(0, 0, 1));
        SceneObject& root = canvas.Object();
        const Parts parts = Classify(root);
        if (parts.rect != nullptr) {
            // The root is given the canvas rectangle outright; only descendants are resolved
            // against a parent.
            parts.rect->SetResolved(canvasRect, toScreen);
        }
        Walk(root, parts, canvasRect, toScreen, UiRect::Unbounded());
    }
}

namespace {

// Bits, since one component can be of several kinds: a graphic that is also a mask would be 2 + 16
// = 18.
enum Kind : std::uint8_t { IsRect = 1, IsMask = 2, IsGroup = 4, IsCanvas = 8, IsGraphic = 16 };

}  // namespace

std::uint8_t UiSystem::KindsOf(const Component& component) {
    const std::type_info* type = &typeid(component);
    // Matching by address is enough: a second type_info object for the same class would only add
    // another entry with the same answer.
    for (const auto& [known, kinds] : kinds_) {
        if (known == type) {
            return kinds;
        }
    }
    const Component* c = &component;
    const std::uint8_t kinds = (dynamic_cast<const RectTransform*>(c) != nullptr ? IsRect : 0) |
                               (dynamic_cast<const Mask*>(c) != nullptr ? IsMask : 0) |
                               (dynamic_cast<const HorizontalLayoutGroup*>(c) != nullptr ? IsGroup : 0) |
                               (dynamic_cast<const Canvas*>(c) != nullptr ? IsCanvas : 0) |
                               (dynamic_cast<const Graphic*>(c) != nullptr ? IsGraphic : 0);
    kinds_.emplace_back(type, kinds);
    return kinds;
}

UiSystem::Parts UiSystem::Classify(const SceneObject& object) {
    Parts parts;
    for (const auto& component : object.Components()) {
        if (component->IsDestroyed()) {
            continue;
        }
        Component* c = component.get();
        const std::uint8_t kinds = KindsOf(*c);
        if ((kinds & IsRect) != 0 && parts.rect == nullptr) {
            // The static_cast relies on KindsOf having confirmed the type by dynamic_cast for this
            // exact class.
            parts.rect = static_cast<RectTransform*>(c);
        }
        if ((kinds & IsMask) != 0 && parts.mask == nullptr) {
            parts.mask = static_cast<const Mask*>(c);
        }
        if ((kinds & IsGroup) != 0 && parts.group == nullptr) {
            parts.group = static_cast<const HorizontalLayoutGroup*>(c);
        }
        // A disabled canvas counts too. Walk passes a nested canvas by and Layout skips it while
        // disabled, so disabling it takes its whole subtree out of the UI.
        parts.canvas = parts.canvas || (kinds & IsCanvas) != 0;
        parts.graphics = parts.graphics || (kinds & IsGraphic) != 0;
    }
    return parts;
}

// Adds an object's graphics before going into its children, so children are drawn over their
// parent and later siblings over earlier ones. Rectangle, matrix and clip are handed down; nothing
// flows back up except the entries in elements_.
void UiSystem::Walk(SceneObject& object, const Parts& parts, const UiRect& ownRect,
                    const glm::mat3& ownToScreen, UiRect clip) {
    // `object` has been placed; now its graphics, then its children.
    RectTransform* rect = parts.rect;
    const Mask* mask = parts.mask;
    const bool masking = rect != nullptr && mask != nullptr && mask->Enabled();
    // A mask with showMaskGraphic off hides its own object's graphics but still clips the
    // children. A disabled mask does neither.
    if (rect != nullptr && parts.graphics && !(masking && !mask->showMaskGraphic)) {
        for (const auto& component : object.Components()) {
            if (!component->IsDestroyed() && (KindsOf(*component) & IsGraphic) != 0) {
                auto* graphic = static_cast<Graphic*>(component.get());
                if (graphic->Enabled()) {
                    // Takes the clip from above: a mask cuts its children, not the graphics on its
                    // own object.
                    elements_.push_back(Element{graphic, rect, clip});
                }
            }
        }
    }
    UiRect childClip = clip;
    if (masking) {
        // Intersecting means a nested mask can only narrow the area: a clip of 0..100 and a mask
        // of 50..150 leave 50..100.
        childClip = clip.Intersect(rect->ScreenRect());
    }
    // Must come before the loop resolves the children, so that what the group sets on them counts
    // in this same pass.
    if (parts.group != nullptr && parts.group->Enabled()) {
        parts.group->Arrange(ownRect);
    }
    for (Transform* childTransform : object.GetTransform().Children()) {
        SceneObject& child = childTransform->Object();
        // The object's own flag is enough, as inactive ancestors already ended the walk higher up.
        if (!child.ActiveSelf() || child.IsDestroyed()) {
            continue;
        }
        const Parts childParts = Classify(child);
        // A nested canvas lays itself out.
        if (childParts.canvas) {
            continue;
        }
        if (RectTransform* childRect = childParts.rect) {
            // Resolve comes first because the recursive call reads the rectangle and matrix it
            // works out.
            childRect->Resolve(ownRect, ownToScreen);
            Walk(child, childParts, childRect->Rect(), childRect->LocalToScreen(), childClip);
        } else {
            // Plain objects pass their parent's rectangle through.
            Walk(child, childParts, ownRect, ownToScreen, childClip);
        }
    }
}

void UiSystem::Rebuild() {
    Layout();
    BuildDrawList();
}

// Works in two passes. The first refreshes every graphic and compares the elements with those last
// drawn; the second runs only on a difference and rewrites the whole list. The first loop must not
// stop at the first difference, or later graphics would miss their Refresh and be copied with old
// quads.
void UiSystem::BuildDrawList() {
    bool current = elements_.size() == drawn_.size();
    for (size_t i = 0; i < elements_.size(); ++i) {
        const Element& element = elements_[i];
        Graphic& graphic = *element.graphic;
        if (graphic.Refresh(*this, element.rect->Rect())) {
            // Numbered by the system, so a new graphic in a freed one's place never looks unchanged.
            graphic.revision_ = ++lastRevision_;
        }
        // `current` starts true only when both lists have the same length, which keeps the index
        // into drawn_ in range. The stored graphic pointer is compared, not followed, as that
        // graphic may be gone.
        if (current) {
            const Drawn& drawn = drawn_[i];
            current = drawn.graphic == &graphic && drawn.revision == graphic.revision_ &&
                      drawn.toScreen == element.rect->LocalToScreen() && drawn.clip == element.clip;
        }
    }
    if (current) {
        return;
    }
    drawList_.Clear();
    drawn_.clear();
    for (const Element& element : elements_) {
        const glm::mat3& toScreen = element.rect->LocalToScreen();
        for (const UiQuad& local : element.graphic->LocalQuads()) {
            // The copy keeps uvs, colour and texture; only positions and clip are replaced. The
            // third coordinate of 1 lets the matrix's translation apply.
            UiQuad& quad = drawList_.quads.emplace_back(local);
            for (size_t i = 0; i < 4; ++i) {
                quad.positions[i] = glm::vec2(toScreen * glm::vec3(local.positions[i], 1.0f));
            }
            quad.clip = element.clip;
        }
        drawn_.push_back(Drawn{element.graphic, element.graphic->revision_, toScreen, element.clip});
    }
}

Graphic* UiSystem::Raycast(glm::vec2 screen) const {
    for (auto it = elements_.rbegin(); it != elements_.rend(); ++it) {
        // The list dates from the last Layout, so graphics destroyed since then are passed over.
        // Testing the clip keeps parts cut away by a mask from being hit.
        if (it->graphic->raycastTarget && !it->graphic->IsDestroyed() && it->clip.Contains(screen) &&
            it->rect->ContainsScreenPoint(screen)) {
            return it->graphic;
        }
    }
    return nullptr;
}

// Looks up from the topmost hit graphic to the nearest object with an enabled handler. Graphics
// beneath are not tried, so a raycast target without a handler blocks what it covers.
SceneObject* UiSystem::HandlerAt(glm::vec2 position) const {
    Graphic* hit = Raycast(position);
    if (hit == nullptr) {
        return nullptr;
    }
    for (Transform* t = &hit->GetTransform(); t != nullptr; t = t->Parent()) {
        for (const auto& component : t->Object().Components()) {
            if (!component->IsDestroyed() && component->IsActiveAndEnabled() &&
                dynamic_cast<PointerHandler*>(component.get()) != nullptr) {
                return &t->Object();
            }
        }
        // Checked after the object's components, so a handler on the canvas object itself still
        // gets events.
        if (t->Object().GetComponent<Canvas>() != nullptr) {
            break;  // events do not leave the canvas
        }
    }
    return nullptr;
}

template <class Method>
void UiSystem::Send(SceneObject* object, Method method, glm::vec2 position) {
    if (object == nullptr || object->IsDestroyed()) {
        return;
    }
    const PointerEventData data{position, pressPosition_};
    // Collected first: a handler may add or remove components. On the stack, as a press must not allocate;
    // the list is for an object with more handlers than that.
    constexpr std::size_t OnStack = 8;
    std::array<PointerHandler*, OnStack> handlers{};
    std::size_t count = 0;
    std::vector<PointerHandler*> more;
    for (const auto& component : object->Components()) {
        if (!component->IsDestroyed() && component->IsActiveAndEnabled()) {
            if (auto* handler = dynamic_cast<PointerHandler*>(component.get())) {
                // With nine handlers, eight go into the array and the ninth into `more`; calling
                // the array first keeps component order.
                if (count < OnStack) {
                    handlers[count++] = handler;
                } else {
                    more.push_back(handler);
                }
            }
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        (handlers[i]->*method)(data);
    }
    for (PointerHandler* handler : more) {
        (handler->*method)(data);
    }
}

void UiSystem::HandlePointer() {
    const bool down = input_.PointerWentDown();
    const bool held = input_.PointerHeld();
    const bool up = input_.PointerWentUp();
    // Frames without pointer activity skip the extra layout.
    if (!down && !held && !up) {
        return;
    }
    Layout();
    const glm::vec2 position = input_.PointerPosition();
    if (down && up && held) {
        // Released and pressed again within the frame: finish the old gesture first.
        Release(position);
        Press(position);
        return;
    }
    // A tap that begins and ends within one frame has down and up without held, and runs through
    // Press, Track and Release in turn.
    if (down) {
        Press(position);
    }
    // Also runs on the release frame, so a pointer that left the object in that last frame gives
    // an exit and no click.
    if (held || up) {
        Track(position);
    }
    if (up) {
        Release(position);
    }
}

void UiSystem::Press(glm::vec2 position) {
    pressPosition_ = position;
    SceneObject* target = HandlerAt(position);
    // Both are set before the event goes out, so a handler that asks for PressedObject() already
    // sees this gesture.
    pressed_.Reset(target);
    hovered_.Reset(target);
    Send(target, &PointerHandler::OnPointerDown, position);
}

// Follows the object under the pointer, telling the old one it was left; the new one gets no
// event. Press on A and slide to B: A gets the exit and B becomes hovered. Releasing there sends
// up to A and exit to B, without a click; sliding back to A first makes the click possible again.
void UiSystem::Track(glm::vec2 position) {
    SceneObject* over = HandlerAt(position);
    if (over != hovered_.Get()) {
        Send(hovered_.Get(), &PointerHandler::OnPointerExit, position);
        hovered_.Reset(over);
    }
}

void UiSystem::Release(glm::vec2 position) {
    SceneObject* pressed = pressed_.Get();
    SceneObject* hovered = hovered_.Get();
    // Cleared before the events, so handlers find no gesture in progress.
    pressed_.Reset();
    hovered_.Reset();
    Send(pressed, &PointerHandler::OnPointerUp, position);
    // The null test matters: a press and release over empty space leaves both null, and equal.
    if (pressed != nullptr && pressed == hovered) {
        Send(pressed, &PointerHandler::OnPointerClick, position);
    }
    Send(hovered, &PointerHandler::OnPointerExit, position);
}

}  // namespace engine
