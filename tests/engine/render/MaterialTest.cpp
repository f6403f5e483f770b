/*
 * Follows materials from JSON content to what a renderer draws. The first test writes a small
 * project to a temporary folder, loads it through the content database and builds a scene from it,
 * then loads it again with a faulty file added. The second works on materials in memory and shows
 * when a renderer stops sharing one.
 */
#include <gtest/gtest.h>

#include "engine/assets/ContentDatabase.h"
#include "engine/assets/ProjectSettings.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTypes.h"
#include "support/TempDir.h"
#include "support/WorldFixture.h"

namespace {

using engine::Color;
using engine::Material;

class MaterialTest : public testing_support::WorldFixture {
protected:
    // The content database knows asset and component types only through this registry, so they are
    // registered before any test loads the folder.
    MaterialTest() {
        engine::RegisterRenderTypes(types);
        types.RegisterAsset<engine::ProjectSettings>();
        dir.Write("ProjectSettings.json", R"({"asset": "ProjectSettings"})");
    }
    engine::TypeRegistry types;
    testing_support::TempDir dir;
};

TEST_F(MaterialTest, ContentReadsNamedColoursAndEffectsAndRefusesAnUnknownColourName) {
    dir.Write(
        "materials/Boss.json",
        R"({"asset": "Material", "color": "#FF0000", "colors": {"_TopColor": "#00FF00", "_RimColor": [1, 1, 1, 0.5]}})");
    dir.Write("materials/Sky.json", R"({"asset": "Material", "shader": "GradientSky"})");
    dir.Write("scenes/Look.json", R"({"scene": "Look", "objects": [
        {"name": "Env", "components": [{"type": "SceneEnvironment", "fog": true, "fogStartDistance": 5,
                                         "fogEndDistance": 50, "skybox": "materials/Sky"}]},
        {"name": "Fx", "components": [{"type": "ParticleSystem", "startSize": {"min": 0.5, "max": 2},
                                        "startColor": {"min": "#FF0000", "max": "#0000FF"}, "startSpeed": 3}]}
    ]})");
    {
        // This database lives in its own block, so it is gone before the second one loads the same
        // folder.
        engine::ContentDatabase content(world, types);
        ASSERT_TRUE(content.Load(dir.Path()));
        const Material* boss = content.Get<Material>("materials/Boss");
        ASSERT_NE(boss, nullptr);
        EXPECT_EQ(boss->GetColor("_TopColor"), (Color{0, 1, 0, 1}));
        EXPECT_FLOAT_EQ(boss->GetColor("_RimColor").a, 0.5f);
        EXPECT_FALSE(boss->HasColor("_FrontColor"));
        // The lifecycle is held back while the scene is built and resumed once its components have
        // their values. The environment's fog and sky are looked up in RenderSettings only after
        // that.
        scene().SuspendLifecycle();
        ASSERT_TRUE(content.BuildScene("scenes/Look", scene()));
        scene().ResumeLifecycle();
        const auto& settings = world.Get<engine::RenderSettings>();
        EXPECT_TRUE(settings.fog);
        EXPECT_FLOAT_EQ(settings.fogEndDistance, 50.0f);
        // Comparing pointers shows that the scene's reference and a lookup by path give the same
        // material object.
        EXPECT_EQ(settings.skybox, content.Get<Material>("materials/Sky"));
        auto* fx = scene().Find("Fx")->GetComponent<engine::ParticleSystem>();
        EXPECT_FLOAT_EQ(fx->startSize.max, 2.0f);
        EXPECT_EQ(fx->startColor.mode, engine::MinMaxGradient::Mode::TwoColors);
        // A single number in the content stands for a range, so 3 becomes its minimum. Two colours
        // given as min and max select the two-colour mode in the same way.
        EXPECT_FLOAT_EQ(fx->startSpeed.min, 3.0f);
    }

    // The name differs from the known _FrontColor by one letter. It has to fail the load and not
    // be ignored, and the message must give the file and the place within it.
    dir.Write("materials/Bad.json", R"({"asset": "Material", "colors": {"_FrontColour": "#FFFFFF"}})");
    engine::ContentDatabase broken(world, types);
    EXPECT_FALSE(broken.Load(dir.Path()));
    ASSERT_FALSE(broken.Errors().empty());
    const std::string error = broken.Errors().front().ToString();
    EXPECT_NE(error.find("materials/Bad.json: /colors/_FrontColour: unknown colour name '_FrontColour'"),
              std::string::npos)
        << error;
}

TEST_F(MaterialTest, RuntimeColoursAndARenderersOwnCopy) {
    Material shared;
    shared.color = Color::Red();
    EXPECT_TRUE(shared.SetColor("_FrontColor", Color::White()));
    EXPECT_FALSE(shared.SetColor("_Bogus", Color::White())) << "no shader knows it";
    EXPECT_FALSE(shared.HasColor("_Bogus"));
    EXPECT_TRUE(shared.SetFloat("_Alpha", 0.25f));
    EXPECT_TRUE(shared.IsTransparent());
    // The alpha of 0.25 made the material transparent, so it is put back to 1 before the renderers
    // share it. The later comparisons with plain red need this, as they include alpha.
    shared.SetAlpha(1.0f);

    engine::SceneObject& a = scene().CreateObject("A");
    engine::SceneObject& b = scene().CreateObject("B");
    auto* first = a.AddComponent<engine::MeshRenderer>();
    auto* second = b.AddComponent<engine::MeshRenderer>();
    first->material = &shared;
    second->material = &shared;
    // GetMaterial gives the renderer a copy of its own, so the change to black stays with the
    // first one. SharedMaterial then returns that copy, which still has the _FrontColor set before
    // the two parted.
    first->GetMaterial().SetColor("_Color", Color::Black());
    EXPECT_EQ(first->DrawColor(), Color::Black());
    EXPECT_EQ(second->DrawColor(), Color::Red()) << "the other renderer keeps the shared material";
    EXPECT_EQ(shared.color, Color::Red());
    EXPECT_TRUE(first->SharedMaterial()->HasColor("_FrontColor")) << "the copy keeps the named colours";
}

}  // namespace
