#pragma once
// A one-line text field. Typed characters arrive one byte at a time (UTF-8); a character made
// of several bytes is added whole once its last byte arrives. characterLimit counts characters,
// not bytes (0: no limit). Enter ends the edit, backspace removes the last character.
// onValueChanged is raised after every change of the text, onEndEdit when the field loses
// focus (Enter, a tap elsewhere, another field taking focus, endEdit()). Hiding the field drops
// its focus without raising onEndEdit.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/EventList.h"
#include "platform/core/Ref.h"

namespace nd {

class GameObject;
class UiText;

class UiInputField : public Component {
public:
    std::string text;
    std::int32_t characterLimit = 0;
    bool interactable = true;
    Ref<GameObject> placeholder;  // shown while the text is empty
    Ref<UiText> textDisplay;      // the label that shows the text
    EventList onValueChanged;
    EventList onEndEdit;

    bool canEdit() const;

    // Takes focus if needed and types one byte. False when the field cannot be edited or the
    // byte was refused (control character, limit reached, stray continuation byte).
    bool typeCharacter(char c);
    // A paste: appends the whole characters of `value` that fit under characterLimit (control
    // characters and broken UTF-8 are left out) and raises onValueChanged once. False when the
    // field cannot be edited or nothing was added.
    bool paste(std::string_view value);
    // Replaces the text, cut to characterLimit; raises onValueChanged if it changed.
    void setText(std::string value);

    void focus();
    void endEdit();
    // What the keyboard's backspace does, for an on-screen erase key: the last character goes
    // (a half-typed one with it). False when the field cannot be edited or is empty.
    bool backspace();
    bool isFocused() const { return focused_; }

    void onEnable() override;
    void onDisable() override;

private:
    friend class UiSystem;
    bool typeByte(unsigned char byte);
    bool append(const std::string& character);
    void eraseLastCharacter();
    void changed();
    void refreshDisplay();

    bool focused_ = false;
    std::string partial_;      // leading bytes of a character still being typed
    std::size_t missing_ = 0;  // bytes partial_ still waits for
};

}  // namespace nd
