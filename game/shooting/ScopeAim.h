#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace game {

// Keeps the scope picture square: as wide as the scope rectangle is high.
class ScopeAim : public engine::Component {
public:
    static constexpr const char* TypeName = "ScopeAim";

    engine::Ref<engine::RectTransform> renderTexture;

    void Reflect(engine::Fields& fields) override;

    bool IsSized() const { return _sized; }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    bool TrySize();

    bool _sized = false;
};

}  // namespace game
