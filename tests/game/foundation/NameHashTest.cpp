/*
 * Pins the numeric ids derived from animator and material property names. The hash function is
 * checked against known values first, then the named constants are checked against that function,
 * and finally each group is tested for collisions.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/foundation/AnimatorHash.h"
#include "game/foundation/MaterialHashes.h"
#include "game/foundation/NameHash.h"

namespace {

using game::AnimatorHash;
using game::MaterialHashes;
using game::StringToHash;

TEST(NameHashTest, IsThe32BitFnv1aOfTheName) {
    // Published test vectors of the hash, so ids stay the same in every build.
    EXPECT_EQ(static_cast<unsigned>(StringToHash("")), 0x811c9dc5u);
    // Both this value and the next have the top bit set and would be negative as an int, hence the
    // cast to unsigned.
    EXPECT_EQ(static_cast<unsigned>(StringToHash("a")), 0xe40c292cu);
    EXPECT_EQ(static_cast<unsigned>(StringToHash("foobar")), 0xbf9cf968u);
}

TEST(NameHashTest, AnimatorParametersHashTheirNames) {
    EXPECT_EQ(AnimatorHash::Idle, StringToHash(AnimatorHash::IdleName));
    // The line above would hold for any text, so the spelling itself is pinned too.
    EXPECT_STREQ(AnimatorHash::IdleName, "Idle");
    EXPECT_EQ(AnimatorHash::MoveSpeed, StringToHash("MoveSpeed"));
    EXPECT_EQ(AnimatorHash::Shoot, StringToHash("Shoot"));
    const std::set<int> ids{AnimatorHash::Idle,   AnimatorHash::Run,     AnimatorHash::Victory,
                            AnimatorHash::Lose,   AnimatorHash::Die,     AnimatorHash::Reset,
                            AnimatorHash::Attack, AnimatorHash::Jump,    AnimatorHash::Walk,
                            AnimatorHash::Moving, AnimatorHash::Pursuit, AnimatorHash::MoveSpeed,
                            AnimatorHash::Shoot};
    // The set drops duplicates, so two names sharing an id would leave fewer than 13.
    EXPECT_EQ(ids.size(), 13u);
}

TEST(NameHashTest, MaterialPropertiesHashTheirNames) {
    // The constant starts with a lower-case letter but the hashed name does not. Case changes the
    // hash, so the string's spelling is what counts.
    EXPECT_EQ(MaterialHashes::_frontColor, StringToHash("_FrontColor"));
    EXPECT_EQ(MaterialHashes::_fogColor, StringToHash("_FogColor"));
    const std::set<int> ids{MaterialHashes::_frontColor,  MaterialHashes::_topColor,
                            MaterialHashes::_bottomColor, MaterialHashes::_rightColor,
                            MaterialHashes::_rimColor,    MaterialHashes::_alpha,
                            MaterialHashes::_fogColor};
    EXPECT_EQ(ids.size(), 7u);
}

}  // namespace
