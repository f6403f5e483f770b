#pragma once

#include <map>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

enum class CharacterPointName {
    Head = 0,
    Center = 1,
    LeftHand = 2,
    RightHand = 3,
    Answer = 4,
    Chest = 5,
    FinalLook = 6
};

struct CharacterPoint {
    CharacterPointName Name = CharacterPointName::Head;
    engine::Ref<engine::Transform> Transform;
    void Reflect(engine::Fields& fields);
};

// Named points of a character's body (its centre, where the last-shot camera looks).
class CharacterPoints : public engine::Component {
public:
    static constexpr const char* TypeName = "CharacterPoints";

    // Designer; each name at most once.
    std::vector<CharacterPoint> points;

    void Reflect(engine::Fields& fields) override;

    // Null when the name is not listed (or its transform is gone).
    engine::Transform* operator[](CharacterPointName name) const;

protected:
    void OnCreate() override;

private:
    std::map<CharacterPointName, engine::Ref<engine::Transform>> _pointsDictionary;
};

}  // namespace game

namespace engine {

template <>
struct EnumNames<game::CharacterPointName> {
    static constexpr std::pair<game::CharacterPointName, const char*> values[] = {
        {game::CharacterPointName::Head, "Head"},
        {game::CharacterPointName::Center, "Center"},
        {game::CharacterPointName::LeftHand, "LeftHand"},
        {game::CharacterPointName::RightHand, "RightHand"},
        {game::CharacterPointName::Answer, "Answer"},
        {game::CharacterPointName::Chest, "Chest"},
        {game::CharacterPointName::FinalLook, "FinalLook"},
    };
};

}  // namespace engine
