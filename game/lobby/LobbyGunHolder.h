#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/common/GunData.h"
#include "game/lobby/GunPart.h"

namespace game {

class DataSaver;
class LobbyGun;

// The gun being assembled in the lobby: the attached parts and the index chosen for each kind. The
// record becomes stored progress only through SaveData.
class LobbyGunHolder : public engine::Component {
public:
    static constexpr const char* TypeName = "LobbyGunHolder";
    // Where an attached gun body sits under the holder.
    static constexpr glm::vec3 GunSeat{0.5f, 0.0f, 0.0f};

    GunData gunData;

    void Inject(engine::Container& container) override;

    int GetPartId(LobbyGunPartType type) const { return gunData.GetPartId(type); }
    void SetIdByType(LobbyGunPartType type, int id) { gunData.SetIdByType(type, id); }
    // Aims go to the attached body's aim point, powers to its centre, anything else to the holder.
    engine::Transform& GetPlacePoint(LobbyGunPartType type);
    // After the attach animation: records the index and seats the part for good.
    void SetPart(GunPart& part);
    void SaveData();
    void Clear();

    engine::SceneObject* AttachedGun() const { return _gun.Get(); }
    LobbyGun* AttachedLobbyGun() const;
    const std::vector<engine::Ref<GunPart>>& Parts() const { return _parts; }

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    DataSaver* _saver = nullptr;
    engine::Ref<engine::SceneObject> _gun;
    std::vector<engine::Ref<GunPart>> _parts;
    engine::Ref<engine::Animator> _animator;
};

}  // namespace game
