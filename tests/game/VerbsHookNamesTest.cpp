// The verbs reach the player, the neighbour, the dialogs, the hints and the level scripts by the
// names of their members. Every such name must exist, with the kind the verbs use, on its class;
// a class that is not built yet must be named below as still to come, and leaves that list the
// moment it is built (so a hook can neither point at a misspelt class nor at one that was
// dropped).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "../verbs/HookNames.h"
#include "platform/core/Reflection.h"

namespace {

// The classes the verbs hook that are not built yet. Every level script is built (as a skeleton
// at least), so the list is empty; a hook on a class to come is named here until it lands.
constexpr std::array<std::string_view, 0> kStillToCome{};

bool stillToCome(std::string_view className) {
    return std::find(kStillToCome.begin(), kStillToCome.end(), className) != kStillToCome.end();
}

nd::FieldKind fieldKind(ndtest::HookKind kind) {
    switch (kind) {
        case ndtest::HookKind::Bool: return nd::FieldKind::Bool;
        case ndtest::HookKind::Int: return nd::FieldKind::Int;
        case ndtest::HookKind::Float: return nd::FieldKind::Float;
        default: return nd::FieldKind::ObjectRef;
    }
}

TEST(VerbsHookNames, EveryMemberTheVerbsNameExistsOrIsStillToCome) {
    for (const ndtest::HookMember& m : ndtest::kHookMembers) {
        const std::string where = std::string(m.className) + "." + std::string(m.member);
        const nd::ClassInfo* info = nd::ClassRegistry::get().find(m.className);
        if (!info) {
            EXPECT_TRUE(stillToCome(m.className))
                << where << ": no such class is built, and it is not listed as still to come";
            continue;
        }
        EXPECT_FALSE(stillToCome(m.className))
            << where << ": the class is built now; take it out of the list still to come";
        if (m.kind == ndtest::HookKind::Op) {
            const nd::OpInfo* op = info->op(m.member);
            ASSERT_TRUE(op) << where;
            EXPECT_FALSE(op->takesInt) << where;
            continue;
        }
        const nd::FieldInfo* field = info->field(m.member);
        ASSERT_TRUE(field) << where;
        EXPECT_EQ(field->type->kind, fieldKind(m.kind)) << where;
    }
}

// Every class still to come is one the verbs name: the list holds nothing else.
TEST(VerbsHookNames, TheListStillToComeNamesOnlyHookedClasses) {
    for (std::string_view name : kStillToCome) {
        const bool hooked = std::any_of(std::begin(ndtest::kHookMembers),
                                        std::end(ndtest::kHookMembers),
                                        [&](const ndtest::HookMember& m) {
                                            return m.className == name;
                                        });
        EXPECT_TRUE(hooked) << name;
    }
}

}  // namespace
