/*
 * Checks the generated clips as plain sample data: first each one against a table of accepted
 * lengths and common loudness limits, then that generation is repeatable and agrees with the
 * copies kept per sample rate.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/SynthesizedClips.h"

namespace {

TEST(SynthesizedClipsTest, EverySoundIsAudibleWithinRangeAndAsLongAsItsUse) {
    struct Expect {
        const char* name;
        float minLength;
        float maxLength;
    };
    const Expect expected[] = {
        {"shot", 0.2f, 0.6f},
        {"shotCarbine", 0.15f, 0.6f},
        {"shotMarksman", 0.3f, 1.0f},
        {"reload", 0.3f, 0.8f},
        {"hit", 0.1f, 0.4f},
        {"headshot", 0.2f, 0.6f},
        {"kill", 0.3f, 0.8f},
        {"coin", 0.15f, 0.5f},
        {"rockThrow", 0.2f, 0.7f},
        {"rockImpact", 0.2f, 0.6f},
        {"explosion", 0.8f, 2.0f},
        {"click", 0.02f, 0.1f},
        // Stings end a level; loops run under it for seconds before they repeat.
        {"victory", 0.8f, 2.5f},
        {"defeat", 0.8f, 2.5f},
        {"ambienceVillage", 4.0f, 12.0f},
        {"ambienceWinter", 4.0f, 12.0f},
        {"ambienceTumbleweed", 4.0f, 12.0f},
        {"ambienceMarsh", 4.0f, 12.0f},
        {"ambienceCinder", 4.0f, 12.0f},
        {"musicMenu", 6.0f, 20.0f},
        {"musicPlay", 6.0f, 20.0f},
    };
    const auto clips = engine::SynthesizeClips(44100);
    // Together with the lookup by name below, equal counts mean that a clip added without a row in
    // the table fails here.
    ASSERT_EQ(clips.size(), std::size(expected));
    for (const Expect& e : expected) {
        const auto it =
            std::find_if(clips.begin(), clips.end(), [&](const auto& c) { return c.name == e.name; });
        ASSERT_NE(it, clips.end()) << e.name;
        EXPECT_EQ(it->sampleRate, 44100);
        EXPECT_GE(it->Length(), e.minLength) << e.name;
        EXPECT_LE(it->Length(), e.maxLength) << e.name;
        // The peak bounds rule out clipping and faint clips, while the RMS floor rules out one
        // that is silent but for a brief spike. Energy is summed in double because a long loop
        // adds up hundreds of thousands of small squares.
        float peak = 0.0f;
        double energy = 0.0;
        for (float s : it->samples) {
            ASSERT_TRUE(std::isfinite(s)) << e.name;
            peak = std::max(peak, std::abs(s));
            energy += static_cast<double>(s) * s;
        }
        const double rms = std::sqrt(energy / static_cast<double>(it->samples.size()));
        EXPECT_LE(peak, 1.0f) << e.name;
        EXPECT_GT(peak, 0.5f) << e.name;
        EXPECT_GT(rms, 0.01) << e.name;
        // Faded out, so the clip does not end in a click.
        EXPECT_LT(std::abs(it->samples.back()), 0.01f) << e.name;
    }
}

TEST(SynthesizedClipsTest, TheSameRateGivesTheSameSoundAndOtherRatesScaleTheLength) {
    const auto a = engine::SynthesizeClips(44100);
    const auto b = engine::SynthesizeClips(44100);
    const auto half = engine::SynthesizeClips(22050);
    // The process keeps one made copy per rate, the same sound: the effects at once, the loops from
    // their worker.
    const auto& effects = engine::SynthesizedEffects(44100);
    // Addresses are compared, not contents: a second request must return the same stored object.
    EXPECT_EQ(&effects, &engine::SynthesizedEffects(44100));
    // This call comes first because it returns the finished loops; after it,
    // SynthesizedLoopsIfMade must have the same object to point to.
    const auto& loops = engine::SynthesizedLoops(44100);
    EXPECT_EQ(engine::SynthesizedLoopsIfMade(44100), &loops);
    ASSERT_EQ(effects.size() + loops.size(), a.size());
    // The full set lists effects first and loops last, so its two ends can be matched against the
    // two kept sets.
    EXPECT_EQ(effects.front().samples, a.front().samples);
    EXPECT_EQ(loops.back().samples, a.back().samples);
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].samples, b[i].samples) << a[i].name;
        // Length is in seconds, so half the rate means about half the samples but the same
        // duration, within a millisecond.
        EXPECT_NEAR(a[i].Length(), half[i].Length(), 1e-3f) << a[i].name;
    }
}

}  // namespace
