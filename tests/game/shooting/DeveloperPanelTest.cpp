/*
 * Types text into the developer panel and checks which camera settings follow. Enabling the panel
 * fills its fields from the aim controller, and the ValueChanged methods carry text back into the
 * controllers.
 */
#include "game/shooting/DeveloperPanel.h"
#include "tests/game/shooting/AimControllerFixture.h"

namespace {

class DeveloperPanelTest : public aim_test::AimControllerFixture {
protected:
    DeveloperPanelTest() {
        StartAiming();
        auto& object = scene().CreateObject("Developer");
        object.SetActive(false);
        panel = object.AddComponent<game::DeveloperPanel>();
        panel->aimController = aim;
        panel->zoomController = zoom;
        // Set before the panel is switched on, because enabling is when the fields are filled.
        aim->SetSensitivity(0.25f);
        object.SetActive(true);
    }

    game::DeveloperPanel* panel = nullptr;
};

TEST_F(DeveloperPanelTest, EnablingFillsBothSensitivityFieldsAsPlainDecimals) {
    EXPECT_EQ(panel->sensitivityInputField, "0.25");
    EXPECT_EQ(panel->zoomSensitivityField, "0.02");
}

TEST_F(DeveloperPanelTest, NumbersChangeTheirSettingAndOtherTextChangesNothing) {
    panel->SensitivityValueChanged("0.5");
    panel->ZoomSensitivityValueChanged("-0.125");
    panel->ZoomValueChanged("30");
    EXPECT_FLOAT_EQ(aim->DefaultSensitivity(), 0.5f);
    EXPECT_FLOAT_EQ(aim->ZoomSensitivity(), -0.125f);
    EXPECT_FLOAT_EQ(zoomCamera->lens.fieldOfView, 30.0f);

    // These cover empty and non-numeric text, a number with a tail, a leading space, values that
    // parse but are not finite, one beyond the range of double, and a point without digits.
    for (const char* text : {"", "abc", "0.5x", " 1", "nan", "inf", "1e400", "."}) {
        panel->SensitivityValueChanged(text);
        panel->ZoomSensitivityValueChanged(text);
        panel->ZoomValueChanged(text);
        EXPECT_FLOAT_EQ(aim->DefaultSensitivity(), 0.5f) << '"' << text << '"';
        EXPECT_FLOAT_EQ(aim->ZoomSensitivity(), -0.125f) << '"' << text << '"';
        EXPECT_FLOAT_EQ(zoomCamera->lens.fieldOfView, 30.0f) << '"' << text << '"';
    }
}

TEST_F(DeveloperPanelTest, TheNewSensitivityDrivesTheNextDrag) {
    panel->SensitivityValueChanged("1");
    Press({500, 800});
    DragBy({0, -5});
    // With a sensitivity of 1 the drag of 5 counts in full, from 2 to 7.
    EXPECT_NEAR(defaultCamera->pov.vertical.value, 2.0f + 5.0f, 1e-4f);
}

}  // namespace
