// The verbs reach the player, the neighbour, the dialogs, the hints and the level scripts by the
// names of their members. Every such name must exist, with the kind the verbs use, on each of
// those classes that is built.
#include <gtest/gtest.h>

#include <string>

#include "../verbs/HookNames.h"
#include "platform/core/Reflection.h"

namespace {

nd::FieldKind fieldKind(ndtest::HookKind kind) {
    switch (kind) {
        case ndtest::HookKind::Bool: return nd::FieldKind::Bool;
        case ndtest::HookKind::Int: return nd::FieldKind::Int;
        case ndtest::HookKind::Float: return nd::FieldKind::Float;
        default: return nd::FieldKind::ObjectRef;
    }
}

TEST(VerbsHookNames, EveryMemberTheVerbsNameExistsOnTheClassesThatAreBuilt) {
    for (const ndtest::HookMember& m : ndtest::kHookMembers) {
        const nd::ClassInfo* info = nd::ClassRegistry::get().find(m.className);
        if (!info) continue;  // that class is not built yet: its hooks do nothing
        const std::string where = std::string(m.className) + "." + std::string(m.member);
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

}  // namespace
