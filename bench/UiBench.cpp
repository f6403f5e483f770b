// Cost of the UI canvas rebuild in play: a canvas like the gameplay HUD with a few hundred graphics
// (sliced panels, filled health bars, plain images, texts with <size>/<color> tags, a row laid out by a
// HorizontalLayoutGroup, a masked panel). Per frame, health bars follow their targets, one bar drains and
// the score text counts up. `allocs` is heap allocations per frame after the warm-up; it should be zero.
// BM_UiStillFrame rebuilds the same canvas with nothing changing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "engine/EngineSystems.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace {

// Five rows of twelve, see BarPosition. Animate also uses the count as the period with which it
// goes round the fills.
constexpr int HealthBars = 60;
// Just the first row moves. The other 48 bars keep their place, so a frame mixes changed and
// unchanged elements. Must not exceed HealthBars, as Animate indexes `bars` with it.
constexpr int MovingBars = 12;

// Owns a world with one canvas in it. The constructor builds the whole tree and keeps pointers to
// the few parts that change; Animate then writes new values into those parts, and nothing is laid
// out or drawn into the list until the caller runs ui->Rebuild(). That split lets the still
// benchmark repeat the rebuild alone.
struct UiRig {
    UiRig() {
        world.GetLog().SetConsole(false);
        engine::BuildEngineSystems(world);
        ui = &world.Get<engine::UiSystem>();
        std::vector<engine::SpriteAtlas::Entry> sprites;
        sprites.push_back(
            {"sprites/Panel", {engine::SpriteShape::RoundedRect, {64, 64}, 12.0f, 8.0f, 16.0f}});
        sprites.push_back({"sprites/Circle", {engine::SpriteShape::Circle, {64, 64}, 8.0f, 8.0f, 0.0f}});
        sprites.push_back({"sprites/Mark", {engine::SpriteShape::Triangle, {48, 48}, 8.0f, 8.0f, 0.0f}});
        ui->BuildSprites(sprites);
        ui->Prepare();

        canvasObject = &world.ActiveScene().CreateObject("Canvas");
        canvasObject->AddComponent<engine::Canvas>();
        canvasObject->AddComponent<engine::RectTransform>();

        // Health bars over the heads of the crowd: a frame, a fill and a label each.
        for (int i = 0; i < HealthBars; ++i) {
            // Placed at time 0 with the same function Animate uses, so the moving bars start on
            // their path. The fill and the label are children of the bar and so travel with it.
            engine::RectTransform& bar = Element(*canvasObject, "HealthBar", BarPosition(i, 0.0f), {160, 40});
            Image(bar.Object(), "sprites/Panel", engine::ImageType::Sliced);
            engine::RectTransform& fillRect = Element(bar.Object(), "Fill", {0, 0}, {150, 30});
            engine::Image& fill = Image(fillRect.Object(), "", engine::ImageType::Filled);
            // Every bar starts at a different level, from 0.25 for the first to 0.9875 for the
            // last (0.25 + 0.0125 × 59).
            fill.fillAmount = 0.25f + 0.0125f * static_cast<float>(i);
            fill.color = engine::Color{0.9f, 0.2f, 0.2f, 1.0f};
            fills.push_back(&fill);
            engine::RectTransform& labelRect = Element(bar.Object(), "Label", {0, 34}, {160, 40});
            Label(labelRect.Object(),
                  "<size=24>" + std::to_string(100 - i) + "</size> <color=#FFCC00FF>HP</color>");
            bars.push_back(&bar);
        }
        // Direction marks around the scope.
        for (int i = 0; i < 60; ++i) {
            // 0.1047 rad is close to 6 degrees, so 60 marks go once round the circle.
            const float a = static_cast<float>(i) * 0.1047f;
            // The circle's centre, (540, 960), is the middle of a 1080 × 1920 canvas, and its
            // radius is 420. Element takes the minimum corner, so it is the marks' corners that
            // lie on the circle.
            engine::RectTransform& mark =
                Element(*canvasObject, "Mark", {540.0f + 420.0f * std::cos(a), 960.0f + 420.0f * std::sin(a)},
                        {32, 32});
            Image(mark.Object(), i % 2 == 0 ? "sprites/Mark" : "sprites/Circle", engine::ImageType::Simple);
        }
        // The HUD: a row of weapon icons, the score, a timer ring and a masked mission panel.
        engine::RectTransform& row = Element(*canvasObject, "Icons", {40, 1700}, {1000, 120});
        auto* group = row.Object().AddComponent<engine::HorizontalLayoutGroup>();
        // Ten icons of 88 and nine gaps of 12 take 988 units, which fits the row's width of 1000.
        // The icons are all created at (0, 0), as the group is what spreads them out.
        group->spacing = 12.0f;
        for (int i = 0; i < 10; ++i) {
            engine::RectTransform& icon = Element(row.Object(), "Icon", {0, 0}, {88, 88});
            Image(icon.Object(), "sprites/Panel", engine::ImageType::Sliced);
            engine::RectTransform& count = Element(icon.Object(), "Count", {0, 0}, {88, 40});
            Label(count.Object(), "<color=#FFFFFFFF>x" + std::to_string(i + 1) + "</color>");
        }
        engine::RectTransform& scoreRect = Element(*canvasObject, "Score", {40, 1820}, {600, 80});
        // Left empty here; Animate writes the text. Both benchmarks call it before they measure.
        score = &Label(scoreRect.Object(), "");
        engine::RectTransform& ringRect = Element(*canvasObject, "Timer", {900, 1780}, {120, 120});
        timer = &Image(ringRect.Object(), "sprites/Circle", engine::ImageType::Filled);
        timer->fillMethod = engine::FillMethod::Radial360;
        engine::RectTransform& panel = Element(*canvasObject, "Mission", {40, 200}, {1000, 400});
        panel.Object().AddComponent<engine::Mask>();
        Image(panel.Object(), "sprites/Panel", engine::ImageType::Sliced);
        // The lines go down in steps of 40 from y = 360, and the tenth sits at y = 0, the panel's
        // lower edge. The other ten (y = -40 to -400) lie wholly below the panel, which gives the
        // mask something to cut off.
        for (int i = 0; i < 20; ++i) {
            engine::RectTransform& line =
                Element(panel.Object(), "Objective", {20, 360.0f - 40.0f * static_cast<float>(i)}, {960, 36});
            Image(line.Object(), "sprites/Circle", engine::ImageType::Simple);
            Label(line.Object(),
                  "<size=28>Objective " + std::to_string(i + 1) + "</size>: <color=#80FF80FF>done</color>");
        }
        // The first rebuilds of a new canvas are done here, so that neither benchmark counts them.
        for (int i = 0; i < 4; ++i) {
            ui->Rebuild();
        }
    }

    // Where bar `i` is at `t` seconds: its cell in a grid of 12 columns, 80 apart, and rows 200
    // apart, plus a sway of up to 30 across and 10 up and down. Bar 14 is in column 2 of row 1, so
    // it sways about (220, 700). Adding `i` to the sine's angle keeps neighbours from moving
    // sideways in step.
    static glm::vec2 BarPosition(int i, float t) {
        const float x = 60.0f + 80.0f * static_cast<float>(i % 12);
        const float y = 500.0f + 200.0f * static_cast<float>(i / 12);
        return {x + 30.0f * std::sin(t + static_cast<float>(i)), y + 10.0f * std::cos(t * 1.3f)};
    }

    // Adds a child whose minimum corner lies at `min` from its parent's minimum corner. With both
    // anchors and the pivot at zero, anchoredPosition is that offset and sizeDelta the full size,
    // whatever the parent's size.
    engine::RectTransform& Element(engine::SceneObject& parent, const std::string& name, glm::vec2 min,
                                   glm::vec2 size) {
        auto& object = world.ActiveScene().CreateObject(name, &parent.GetTransform());
        auto* rect = object.AddComponent<engine::RectTransform>();
        rect->anchorMin = rect->anchorMax = glm::vec2(0.0f);
        rect->pivot = glm::vec2(0.0f);
        rect->anchoredPosition = min;
        rect->sizeDelta = size;
        return *rect;
    }
    static engine::Image& Image(engine::SceneObject& object, const std::string& sprite,
                                engine::ImageType type) {
        auto* image = object.AddComponent<engine::Image>();
        image->sprite = sprite;
        image->type = type;
        return *image;
    }
    static engine::Text& Label(engine::SceneObject& object, const std::string& content) {
        auto* text = object.AddComponent<engine::Text>();
        text->text = content;
        text->fontSize = 32.0f;
        text->alignment = engine::TextAnchor::MiddleCenter;
        return *text;
    }

    // One frame of play: bars follow their targets, one drains, the score and timer count.
    void Animate(std::int64_t frame) {
        // Time comes from the frame number at 60 frames a second, not from a clock, so the same
        // frame gives the same canvas on a slow machine and a fast one.
        const float t = static_cast<float>(frame) / 60.0f;
        for (int i = 0; i < MovingBars; ++i) {
            bars[static_cast<std::size_t>(i)]->anchoredPosition = BarPosition(i, t);
        }
        // One fill changes per frame, in turn: frame 61 sets bar 1. Half plus half a sine stays
        // within 0 to 1.
        fills[static_cast<std::size_t>(frame % HealthBars)]->fillAmount =
            0.5f + 0.5f * std::sin(t + static_cast<float>(frame % 7));
        // A full turn takes 10 s, or 600 frames, and then starts again from 0.
        timer->fillAmount = std::fmod(t * 0.1f, 1.0f);
        // assign and push_back reuse the string's buffer, so composing the text does not allocate.
        scoreText.assign("<color=#FFFFFFFF>Score</color> <size=48>");
        // Digits by hand: std::to_string would allocate for the figure itself.
        char digits[24];
        int length = 0;
        // Seven points a frame. The loop stores the lowest digit first: frame 120 gives 1840, kept
        // as 0, 4, 8, 1, and the loop after it takes them from the back to restore the order. An
        // int64 has at most 19 digits, so 24 places are enough.
        std::int64_t value = 1000 + frame * 7;
        do {
            digits[length++] = static_cast<char>('0' + value % 10);
            value /= 10;
        } while (value > 0);
        while (length > 0) {
            scoreText.push_back(digits[--length]);
        }
        scoreText.append("</size>");
        // Copied into the component's own string, which keeps its capacity from frame to frame;
        // moving scoreText in would give its buffer away.
        score->text.assign(scoreText);
    }

    // Builds a vector, so call it outside the measured part. The constructor adds 303 images and
    // texts: 180 for the bars, 60 marks, 20 in the icon row, the score, the timer and 41 in the
    // mission panel.
    std::size_t GraphicCount() const {
        std::vector<engine::Graphic*> graphics;
        canvasObject->GetComponentsInChildren(graphics);
        return graphics.size();
    }

    // Owns everything the pointers below refer to; they are valid as long as the rig is.
    engine::World world;
    engine::UiSystem* ui = nullptr;
    engine::SceneObject* canvasObject = nullptr;
    std::vector<engine::RectTransform*> bars;
    std::vector<engine::Image*> fills;
    engine::Text* score = nullptr;
    engine::Image* timer = nullptr;
    // Filled with 128 characters to get the capacity up front. The score's markup takes 47 and the
    // number at most 19.
    std::string scoreText = std::string(128, ' ');
};

// Takes the allocation figure as already worked out, because GraphicCount and the counters
// allocate themselves. A frame count of 0 is taken as 1 to keep the division defined.
void Report(benchmark::State& state, const UiRig& rig, std::uint64_t allocations, std::int64_t frames) {
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocations) /
                                                  static_cast<double>(std::max<std::int64_t>(frames, 1)));
    state.counters["graphics"] = static_cast<double>(rig.GraphicCount());
    state.counters["quads"] = static_cast<double>(rig.ui->DrawList().quads.size());
}

void BM_UiCanvasFrame(benchmark::State& state) {
    UiRig rig;
    // Text is a large part of this canvas, so without a font the run is skipped instead of
    // reporting a time for less work.
    if (!rig.ui->Font().Ok()) {
        state.SkipWithError("no font (fonts-dejavu-core)");
        return;
    }
    std::int64_t frame = 0;
    // Warm-up: every fill and the score have changed at least once.
    for (; frame < 2 * HealthBars; ++frame) {
        rig.Animate(frame);
        rig.ui->Rebuild();
    }
    const std::uint64_t before = longshot_bench::AllocationCount();
    // The frame number carries on from the warm-up, so the motion does not jump; subtracting
    // `first` leaves the measured frames.
    const std::int64_t first = frame;
    for (auto _ : state) {
        rig.Animate(frame++);
        rig.ui->Rebuild();
    }
    Report(state, rig, longshot_bench::AllocationCount() - before, frame - first);
}
BENCHMARK(BM_UiCanvasFrame)->Unit(benchmark::kMicrosecond);

void BM_UiStillFrame(benchmark::State& state) {
    UiRig rig;
    if (!rig.ui->Font().Ok()) {
        state.SkipWithError("no font (fonts-dejavu-core)");
        return;
    }
    // One animated frame gives the score its text and the timer its value. From then on nothing is
    // written to the canvas, and the loop times Rebuild alone.
    rig.Animate(0);
    rig.ui->Rebuild();
    const std::uint64_t before = longshot_bench::AllocationCount();
    for (auto _ : state) {
        rig.ui->Rebuild();
    }
    Report(state, rig, longshot_bench::AllocationCount() - before, state.iterations());
}
BENCHMARK(BM_UiStillFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
