/*
 * Drives a text field byte by byte, by whole-string assignment and by screen taps, and checks the
 * text, label, placeholder, focus and event counts that follow. Each test builds its own
 * FieldScene, which wires one field to a label, a placeholder and two call counters. Input goes
 * either straight to the field or through the fixture's tap and typeCharacter, which reach the
 * field that has focus. The counters are not reset within a test, so an expected count is the
 * total since the scene was built.
 */
#include <string>

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/UiInputField.h"
#include "platform/ui/UiText.h"

namespace {

using ndtest::CallProbe;
using ndtest::UiFixture;

// A field with a placeholder and a label, counting its change and end-of-edit events.
struct FieldScene : UiFixture {
    // Members initialize in this order: makeField below binds both counters and needs the canvas,
    // and the placeholder and label need the field as parent.
    CallProbe& changes = probe("Changes");
    CallProbe& ends = probe("Ends");
    nd::GameObject* root = canvas("Canvas");
    nd::UiInputField* field = makeField("Name", {.position = {0, 100, 0}, .size = {300, 60, 0}});
    nd::GameObject* placeholder = world.createObject("Placeholder", &field->gameObject());
    nd::UiText* label = element("Label", &field->gameObject())->addComponent<nd::UiText>();

    FieldScene() {
        field->placeholder = placeholder;
        field->textDisplay = label;
        field->onEnable();  // wired after creation; a scene would set these before
    }
    nd::UiInputField* makeField(const std::string& name, const ndtest::Placement& p) {
        auto* f = image(name, root, p)->addComponent<nd::UiInputField>();
        // A second field made this way adds to the same totals.
        bind(f->onValueChanged, changes, "Count");
        bind(f->onEndEdit, ends, "Count");
        return f;
    }
    void type(const std::string& bytes) {
        // Results are dropped, so a refused byte does not stop the ones after it.
        for (char c : bytes) field->typeCharacter(c);
    }
};

TEST(InputField, TypingEditsTextAndRaisesItsEvents) {
    FieldScene s;
    s.field->characterLimit = 3;
    EXPECT_TRUE(s.placeholder->activeSelf());
    EXPECT_TRUE(s.field->typeCharacter('a'));
    EXPECT_TRUE(s.field->isFocused()) << "typing takes focus";
    s.type("bc");
    EXPECT_FALSE(s.field->typeCharacter('d')) << "limit reached";
    EXPECT_EQ(s.field->text, "abc");
    EXPECT_EQ(s.label->text, "abc");
    EXPECT_FALSE(s.placeholder->activeSelf());
    EXPECT_EQ(s.changes.calls, 3);

    EXPECT_FALSE(s.field->typeCharacter('\t')) << "control characters are not text";
    // Three erases raise three more changes, 3 + 3 = 6; the refused tab and the erase on empty
    // text raise none.
    s.type("\b\b\b");
    EXPECT_EQ(s.field->text, "");
    EXPECT_TRUE(s.placeholder->activeSelf());
    EXPECT_FALSE(s.field->typeCharacter('\b')) << "nothing left to erase";
    EXPECT_EQ(s.changes.calls, 6);
    EXPECT_EQ(s.ends.calls, 0);

    // The newline ends the edit and is not added to the text.
    s.type("x\n");
    EXPECT_FALSE(s.field->isFocused());
    EXPECT_EQ(s.ends.calls, 1);
    EXPECT_EQ(s.field->text, "x");
}

TEST(InputField, MultiByteCharactersCountOnceAndEraseWhole) {
    FieldScene s;
    s.field->characterLimit = 2;
    s.type("a\xC3");
    EXPECT_EQ(s.field->text, "a") << "half a character is not shown";
    EXPECT_EQ(s.changes.calls, 1);
    s.type("\xA9");
    EXPECT_EQ(s.field->text, "a\xC3\xA9");
    // The x is refused, and so is the three-byte character, whose bytes leave no fragment behind.
    s.type("x\xE2\x82\xAC");
    EXPECT_EQ(s.field->text, "a\xC3\xA9") << "two characters fill the limit of two";
    EXPECT_FALSE(s.field->typeCharacter('\xA9')) << "stray continuation byte";
    // One erase removes both bytes of the last character: changes go from 2 to 3.
    s.type("\b");
    EXPECT_EQ(s.field->text, "a");
    EXPECT_EQ(s.changes.calls, 3);

    // An on-screen erase key does what the keyboard's backspace does, without focus too, and
    // takes a half-typed character with it.
    s.type("\xC3");
    s.field->endEdit();
    EXPECT_TRUE(s.field->backspace());
    EXPECT_EQ(s.field->text, "");
    EXPECT_EQ(s.changes.calls, 4);
    EXPECT_FALSE(s.field->backspace()) << "nothing left to erase";
    s.type("b");
    s.field->interactable = false;
    EXPECT_FALSE(s.field->backspace());
    EXPECT_EQ(s.field->text, "b");
}

TEST(InputField, SetTextCutsToTheLimitAndRaisesOnlyOnChange) {
    FieldScene s;
    s.field->characterLimit = 4;
    // The limit counts characters, not bytes: the four kept here take five bytes.
    s.field->setText("Caf\xC3\xA9 au lait");
    EXPECT_EQ(s.field->text, "Caf\xC3\xA9");
    EXPECT_EQ(s.label->text, "Caf\xC3\xA9");
    s.field->setText("Caf\xC3\xA9");
    EXPECT_EQ(s.changes.calls, 1);
    s.field->setText("");
    EXPECT_TRUE(s.placeholder->activeSelf());
    EXPECT_EQ(s.changes.calls, 2);
    EXPECT_EQ(s.ends.calls, 0);
}

TEST(InputField, FocusFollowsTapsAndKeyboardGoesToTheFocusedField) {
    FieldScene s;
    nd::UiInputField* other = s.makeField("Code", {.position = {0, -100, 0}, .size = {300, 60, 0}});
    EXPECT_FALSE(s.ui.typeCharacter('z')) << "no field has focus";

    EXPECT_TRUE(s.ui.tap(s.ui.screenCenter(s.field->gameObject())));
    EXPECT_EQ(s.ui.focused(), s.field);
    s.ui.typeCharacter('q');
    EXPECT_EQ(s.field->text, "q");

    s.ui.tap(s.ui.screenCenter(other->gameObject()));
    EXPECT_FALSE(s.field->isFocused());
    EXPECT_TRUE(other->isFocused());
    EXPECT_EQ(s.ends.calls, 1) << "the first field's edit ended";
    s.ui.typeCharacter('r');
    EXPECT_EQ(other->text, "r");
    EXPECT_EQ(s.field->text, "q");

    // The miss still clears the focus and ends the second field's edit, taking the count from 1 to
    // 2.
    EXPECT_FALSE(s.ui.tap({5, 5})) << "a tap on nothing";
    EXPECT_EQ(s.ui.focused(), nullptr);
    EXPECT_EQ(s.ends.calls, 2);

    other->interactable = false;
    EXPECT_FALSE(s.ui.tap(s.ui.screenCenter(other->gameObject())));
    EXPECT_FALSE(other->typeCharacter('s'));
    EXPECT_EQ(other->text, "r");

    // Losing focus by being hidden raises no end-of-edit event, so the count stays at 2.
    s.field->focus();
    s.field->gameObject().setActive(false);
    EXPECT_EQ(s.ui.focused(), nullptr) << "hiding drops the focus";
    EXPECT_EQ(s.ends.calls, 2);
}

}  // namespace
