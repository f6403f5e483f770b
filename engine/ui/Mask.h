#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace engine {

// Clips everything below this element to its rectangle (the screen box around it when rotated), for
// drawing and for pointer hits. The element's own graphic is drawn unless showMaskGraphic is off.
class Mask : public Component {
public:
    bool showMaskGraphic = true;

    void Reflect(Fields& fields) override { LONGSHOT_FIELD(fields, showMaskGraphic); }
};

}  // namespace engine
