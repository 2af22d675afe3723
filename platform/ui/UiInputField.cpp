/*
 * Edits a single line of UTF-8 text, by typed bytes, paste or replacement, without splitting a
 * character. Typed bytes pass through typeByte, which gathers a multi-byte character in partial_
 * and appends it when missing_ reaches zero. A change refreshes the label and placeholder and then
 * raises onValueChanged. Focus is kept twice, in the field's flag and in the current UiSystem, and
 * the two call each other to keep it in step.
 */
#include "platform/ui/UiInputField.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiText.h"

namespace nd {

ND_COMPONENT(UiInputField) {
    r.field("text", &UiInputField::text)
        .field("characterLimit", &UiInputField::characterLimit)
        .field("interactable", &UiInputField::interactable)
        .field("placeholder", &UiInputField::placeholder)
        .field("textDisplay", &UiInputField::textDisplay)
        .field("onValueChanged", &UiInputField::onValueChanged)
        .field("onEndEdit", &UiInputField::onEndEdit)
        .op("focus", &UiInputField::focus)
        .op("endEdit", &UiInputField::endEdit)
        .op("backspace", &UiInputField::backspace);
}

namespace {

// UTF-8 bytes after the first have the form 10xxxxxx.
bool isContinuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

// Bytes of the character a lead byte starts, 0 for a byte that cannot start one.
std::size_t sequenceLength(unsigned char b) {
    if (b < 0x80) return 1;
    if ((b & 0xE0) == 0xC0) return 2;
    if ((b & 0xF0) == 0xE0) return 3;
    if ((b & 0xF8) == 0xF0) return 4;
    return 0;
}

std::size_t characterCount(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char b : s)
        if (!isContinuation(b)) ++n;
    return n;
}

// Byte length of the first `limit` characters of s.
std::size_t prefixBytes(const std::string& s, std::size_t limit) {
    std::size_t chars = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Counts at lead bytes only, so the cut falls between characters. For "aéb" and limit 2,
        // the bytes at 0 and 1 raise chars to 2, byte 2 is skipped, and byte 3 returns 3, keeping
        // "aé".
        if (!isContinuation(static_cast<unsigned char>(s[i])) && chars++ == limit) return i;
    }
    return s.size();
}

}  // namespace

bool UiInputField::canEdit() const {
    return interactable && enabled() && UiCanvas::shows(gameObject());
}

bool UiInputField::typeCharacter(char c) {
    if (!canEdit()) return false;
    focus();
    return typeByte(static_cast<unsigned char>(c));
}

// Example: é arrives as C3 A9. C3 announces two bytes, so it is stored with missing_ at 1; A9
// brings that to 0 and the pair is appended.
bool UiInputField::typeByte(unsigned char b) {
    if (missing_ > 0 && isContinuation(b)) {
        partial_.push_back(static_cast<char>(b));
        if (--missing_ > 0) return true;
        const std::string character = std::move(partial_);
        // A moved-from string has no guaranteed content, so it is cleared explicitly before append
        // runs the change handlers.
        partial_.clear();
        return append(character);
    }
    // Anything else abandons a half-typed character.
    partial_.clear();
    missing_ = 0;
    if (b == '\n' || b == '\r') {
        endEdit();
        return true;
    }
    if (b == '\b') {
        if (text.empty()) return false;
        eraseLastCharacter();
        changed();
        return true;
    }
    if (b < 0x20 || b == 0x7F) return false;
    const std::size_t length = sequenceLength(b);
    if (length == 0) return false;
    if (length == 1) return append(std::string(1, static_cast<char>(b)));
    partial_.push_back(static_cast<char>(b));
    missing_ = length - 1;
    return true;
}

bool UiInputField::backspace() {
    if (!canEdit()) return false;
    partial_.clear();
    missing_ = 0;
    return typeByte('\b');
}

bool UiInputField::append(const std::string& character) {
    if (characterLimit > 0 && characterCount(text) >= std::size_t(characterLimit)) return false;
    text += character;
    changed();
    return true;
}

void UiInputField::eraseLastCharacter() {
    std::size_t end = text.size();
    while (end > 0 && isContinuation(static_cast<unsigned char>(text[end - 1]))) --end;
    // Here end sits just past the lead byte. For "aé", three bytes, it stops at 2 and erasing from
    // 1 leaves "a".
    text.erase(end > 0 ? end - 1 : 0);
}

bool UiInputField::paste(std::string_view value) {
    if (!canEdit()) return false;
    focus();
    partial_.clear();
    missing_ = 0;
    std::size_t count = characterCount(text);
    bool added = false;
    for (std::size_t i = 0; i < value.size();) {
        const auto lead = static_cast<unsigned char>(value[i]);
        std::size_t length = sequenceLength(lead);
        // A lead byte without its full run of continuation bytes is skipped alone, and the scan
        // resumes at the next byte: C3 41 loses C3 but still adds A.
        bool whole = length > 0 && i + length <= value.size();
        for (std::size_t k = 1; whole && k < length; ++k)
            whole = isContinuation(static_cast<unsigned char>(value[i + k]));
        if (!whole || (length == 1 && (lead < 0x20 || lead == 0x7F))) {
            ++i;  // not a character that can be typed
            continue;
        }
        if (characterLimit > 0 && count >= std::size_t(characterLimit)) break;
        text.append(value.substr(i, length));
        ++count;
        added = true;
        i += length;
    }
    if (added) changed();
    return added;
}

void UiInputField::setText(std::string value) {
    partial_.clear();
    missing_ = 0;
    // prefixBytes never exceeds the size, so resize can only shorten the text.
    if (characterLimit > 0) value.resize(prefixBytes(value, std::size_t(characterLimit)));
    if (value == text) return;
    text = std::move(value);
    changed();
}

void UiInputField::focus() {
    if (focused_ || !canEdit()) return;
    if (UiSystem* ui = UiSystem::currentOrNull())
        ui->setFocus(this);  // ends the edit of the field that had focus
    else
        focused_ = true;
}

void UiInputField::endEdit() {
    if (!focused_) return;
    // Cleared first because setFocus(nullptr) calls endEdit on this field again; that inner call
    // returns at the check above, and onEndEdit is raised once.
    focused_ = false;
    partial_.clear();
    missing_ = 0;
    if (UiSystem* ui = UiSystem::currentOrNull(); ui && ui->focused() == this)
        ui->setFocus(nullptr);
    onEndEdit.invoke();
}

void UiInputField::onEnable() {
    refreshDisplay();
}

void UiInputField::onDisable() {
    if (!focused_) return;
    focused_ = false;
    // dropFocus forgets the field without calling endEdit, so no event is raised.
    if (UiSystem* ui = UiSystem::currentOrNull(); ui && ui->focused() == this) ui->dropFocus();
}

void UiInputField::changed() {
    refreshDisplay();
    onValueChanged.invoke();
}

void UiInputField::refreshDisplay() {
    if (UiText* label = textDisplay.tryGet()) label->text = text;
    if (GameObject* shown = placeholder.tryGet()) shown->setActive(text.empty());
}

}  // namespace nd
