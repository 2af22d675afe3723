/*
 * Lists class and member names as compile-time constants, each marked as an operation or an
 * object, and gathers them in one array that a check can loop over. A misspelt constant fails to
 * compile, whereas a misspelt string inside one shows up only when the name is looked up.
 */
#pragma once
// Every member of a level script that the player's rows reach by name: objects and operations.
// The rows use these constants, never a bare string, and a test checks each against its class's
// reflection table once that level's script is built.
#include <string_view>

namespace nd::hooks {

// Tells a reader of the table whether the name stands for something to call or for an object to
// fetch.
enum class Kind { Operation, Object };

// The views own no text. The constants below point at string literals, which live as long as the
// program; a Member built from a temporary string would be left dangling.
struct Member {
    std::string_view className;
    std::string_view name;
    Kind kind;
};

// Level scripts.
inline constexpr Member L1_fireAlarm_FootStep{"Level1_Cutscene1", "fireAlarm_FootStep", Kind::Object};
inline constexpr Member L1_CutScene2On{"Level1_Cutscene1", "CutScene2On", Kind::Operation};
inline constexpr Member L1_lockDoor{"Level1_Cutscene1", "lockDoor", Kind::Object};
// Class names must match letter for letter: level 1 spells "Cutscene1" with a small s, while the
// names from here on that carry the suffix use "CutScene1".
inline constexpr Member L2_waterGun_FootStep{"Level2_CutScene1", "waterGun_FootStep", Kind::Object};
inline constexpr Member L2_waterGun{"Level2_CutScene1", "waterGun", Kind::Object};
inline constexpr Member L3_napkin_FootStep{"Level3_CutScene1", "napkin_FootStep", Kind::Object};
inline constexpr Member L3_napkin{"Level3_CutScene1", "napkin", Kind::Object};
inline constexpr Member L3_water_FootStep{"Level3_CutScene1", "water_FootStep", Kind::Object};
inline constexpr Member L3_throwWater_FootStep{"Level3_CutScene1", "throwWater_FootStep", Kind::Object};
inline constexpr Member L3_WaterBottle{"Level3_CutScene1", "WaterBottle", Kind::Object};
inline constexpr Member L4_LightMagicEura{"Level4_CutScene1", "LightMagicEura", Kind::Object};
inline constexpr Member L4_map_FootStep{"Level4_CutScene1", "map_FootStep", Kind::Object};
inline constexpr Member L5_torch_FootStep{"Level5_CutScene1", "torch_FootStep", Kind::Object};
inline constexpr Member L5_LevelCompleteMagicEura{"Level5_CutScene1", "LevelCompleteMagicEura", Kind::Object};
inline constexpr Member L5_footStep{"Level5_CutScene1", "footStep", Kind::Object};
inline constexpr Member L6_MagicEuraForOil{"Level6_CutScene1", "MagicEuraForOil", Kind::Object};
inline constexpr Member L6_OilSteps{"Level6_CutScene1", "OilSteps", Kind::Object};
// Some level classes, such as this one, have no cutscene suffix, so a class name cannot be built
// from the level number alone.
inline constexpr Member L10_Kids{"Level10", "Kids", Kind::Object};
inline constexpr Member L12_LevelCompleteMagicEura{"Level12", "LevelCompleteMagicEura", Kind::Object};
inline constexpr Member L14_MagicEuraLight{"Level14_CutScene1", "MagicEuraLight", Kind::Object};
inline constexpr Member L17_FryPan{"Level17", "FryPan", Kind::Object};
// Level 6 has a member of the same name; the level prefix keeps the two constants apart.
inline constexpr Member L18_MagicEuraForOil{"Level18_CutScene1", "MagicEuraForOil", Kind::Object};
inline constexpr Member L19_MagicEuraForPowder{"Level19_CutScene1", "MagicEuraForPowder", Kind::Object};
inline constexpr Member L23_CutScene2{"Level23", "CutScene2", Kind::Operation};
inline constexpr Member L23_OffMeshLink{"Level23", "OffMeshLink", Kind::Object};
inline constexpr Member L23_MagicEura{"Level23", "MagicEura", Kind::Object};
inline constexpr Member L24_LevelCompleteMagicEura{"Level24_CutScene1", "LevelCompleteMagicEura", Kind::Object};

// Kept by hand: a constant added above but not here still compiles, yet a loop over this array
// misses it. The array's length follows from the list.
inline constexpr Member kAll[] = {
    L1_fireAlarm_FootStep, L1_CutScene2On, L1_lockDoor, L2_waterGun_FootStep, L2_waterGun,
    L3_napkin_FootStep, L3_napkin, L3_water_FootStep, L3_throwWater_FootStep, L3_WaterBottle,
    L4_LightMagicEura, L4_map_FootStep, L5_torch_FootStep, L5_LevelCompleteMagicEura, L5_footStep,
    L6_MagicEuraForOil, L6_OilSteps, L10_Kids, L12_LevelCompleteMagicEura, L14_MagicEuraLight,
    L17_FryPan, L18_MagicEuraForOil, L19_MagicEuraForPowder, L23_CutScene2, L23_OffMeshLink,
    L23_MagicEura, L24_LevelCompleteMagicEura,
};

}  // namespace nd::hooks
