#include "platform/automation/UiCommands.h"

#include "platform/automation/Driver.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiInputField.h"
#include "platform/ui/UiSystem.h"

namespace nd {

namespace {

CommandResult tap(const ScriptLine& l, Driver& d) {
    if (l.words.size() != 2) return CommandResult::malformed("usage: tap PATH");
    std::string error;
    GameObject* o = d.resolve(l.words[1], error);
    if (!o) return CommandResult::failed(error);
    UiSystem* ui = UiSystem::currentOrNull();
    if (!ui) return CommandResult::failed("there is no UI");
    auto* button = o->getComponent<UiButton>();
    auto* field = o->getComponent<UiInputField>();
    if (!button && !field) return CommandResult::failed(l.words[1] + " is not a button");
    if (!o->activeInHierarchy()) return CommandResult::failed(l.words[1] + " is not shown");
    if (button && !button->canPress())
        return CommandResult::failed(l.words[1] + " is not interactable");
    const glm::vec2 at = UiSystem::screenCenter(*o);
    if (button && ui->buttonAt(at) != button) {
        GameObject* top = ui->hitTest(at);
        return CommandResult::failed(l.words[1] + " is covered by " +
                                     (top ? top->path() : std::string("nothing it can take")));
    }
    ui->tap(at);
    return CommandResult::ok();
}

CommandResult type(const ScriptLine& l, Driver& d) {
    if (l.words.size() < 3) return CommandResult::malformed("usage: type PATH TEXT");
    std::string error;
    GameObject* o = d.resolve(l.words[1], error);
    if (!o) return CommandResult::failed(error);
    auto* field = o->getComponent<UiInputField>();
    if (!field) return CommandResult::failed(l.words[1] + " is not an input field");
    if (!field->canEdit()) return CommandResult::failed(l.words[1] + " cannot be edited");
    const std::string text = l.rest(2);
    Ref<UiInputField> ref(field);
    for (char c : text) {
        UiInputField* f = ref.tryGet();
        if (!f || !f->canEdit())
            return CommandResult::failed(l.words[1] + " went away while typing");
        if (!f->isFocused()) f->focus();
        f->typeCharacter(c);
        d.frames(1);
    }
    return CommandResult::ok();
}

}  // namespace

void addUiCommands(Driver& driver) {
    driver.addCommand("tap", tap);
    driver.addCommand("type", type);
}

}  // namespace nd
