/*
 * Pairs material property names with integer ids computed from them at compile time, so code that
 * uses an id does not hash the string again at run time.
 */
#pragma once

#include "game/foundation/NameHash.h"

namespace game {

// Material properties the game recolours at run time: the name as content spells it and its id.
struct MaterialHashes {
    static constexpr const char* _frontColorName = "_FrontColor";
    static constexpr const char* _topColorName = "_TopColor";
    static constexpr const char* _bottomColorName = "_BottomColor";
    static constexpr const char* _rightColorName = "_RightColor";
    static constexpr const char* _rimColorName = "_RimColor";
    static constexpr const char* _alphaName = "_Alpha";
    static constexpr const char* _fogColorName = "_FogColor";

    // Each id is built from its name constant, so editing the name changes the id with it.
    // StringToHash must stay constexpr for these to compile.
    static constexpr int _frontColor = StringToHash(_frontColorName);
    static constexpr int _topColor = StringToHash(_topColorName);
    static constexpr int _bottomColor = StringToHash(_bottomColorName);
    static constexpr int _rightColor = StringToHash(_rightColorName);
    static constexpr int _rimColor = StringToHash(_rimColorName);
    static constexpr int _alpha = StringToHash(_alphaName);
    static constexpr int _fogColor = StringToHash(_fogColorName);
};

}  // namespace game
